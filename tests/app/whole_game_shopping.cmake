# Plays the whole game from a fresh install (which holds no power kill) for a few levels and
# requires each level's line to be followed by its moves line, a power kill bought in the
# level's store with the coins of the first wins, and the power strike made with it.
#   -DKESTRAVA=<program> -DWORK=<scratch folder> -DSECONDS=<game seconds> -DSEED=<n>
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${KESTRAVA} --headless --autoplay --seconds ${SECONDS} --seed ${SEED}
          --data-dir ${WORK}/saved
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${out}${err}")
endif()
string(REGEX MATCHALL "level [0-9]+: [^\n]*\n[^\n]*" pairs "${out}")
list(LENGTH pairs levels)
if(levels LESS 2)
  message(FATAL_ERROR "fewer than two levels played:\n${out}")
endif()
set(struck FALSE)
foreach(pair IN LISTS pairs)
  if(NOT pair MATCHES "\nmoves: punch [0-9]+, ")
    message(FATAL_ERROR "a level's line without its moves line:\n${pair}\n\n${out}")
  endif()
  if(pair MATCHES "power strike [1-9]")
    set(struck TRUE)
  endif()
endforeach()
if(NOT err MATCHES "autoplay: bought 1 power kill for 20 coins, [0-9]+ left")
  message(FATAL_ERROR "no power kill bought in a level's store:\n${out}")
endif()
if(NOT struck)
  message(FATAL_ERROR "no power strike made in any level:\n${out}")
endif()
