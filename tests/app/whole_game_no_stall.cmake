# Plays the whole game from a fresh install for each seed and requires that no level runs out
# of time: levels are won or lost in a minute or two, so a level still going at the built-in
# player's limit has stalled (a wave that never opened, an enemy nobody can reach). Each run
# must also win at least MIN_WON levels, so the walked-by-areas street levels are played.
#   -DKESTRAVA=<program> -DWORK=<scratch folder> -DSEEDS=<a;b;...> -DSECONDS=<game seconds>
#   -DMIN_WON=<levels>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults)
foreach(seed IN LISTS SEEDS)
  execute_process(
    COMMAND ${KESTRAVA} --headless --autoplay --seconds ${SECONDS} --seed ${seed}
            --data-dir ${WORK}/saved-${seed}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 280)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: exit code ${code}\n${out}${err}")
  endif()
  if(err MATCHES "autoplay: the level did not end within")
    string(REGEX MATCHALL "autoplay: level [0-9]+ lost[^\n]*" why "${err}")
    list(JOIN why "\n  " why)
    string(APPEND faults "seed ${seed}: a level ran out of time:\n  ${why}\n")
  endif()
  string(REGEX MATCHALL "(^|\n)level [0-9]+: won after" won "${out}")
  list(LENGTH won wins)
  if(wins LESS MIN_WON)
    string(APPEND faults "seed ${seed}: won ${wins} levels, fewer than ${MIN_WON}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
