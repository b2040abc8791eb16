# Plays one level with the built-in player and requires its end line to show every move
# landed at least once: "moves: punch 31, kick 12, ..., fire 1, meteor 1".
#   -DKESTRAVA=<program> -DWORK=<scratch folder> -DLEVEL=<n> -DSEED=<n>
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${KESTRAVA} --headless --level ${LEVEL} --autoplay --seed ${SEED} --data-dir ${WORK}/saved
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: exit code ${code}\n${out}${err}")
endif()
if(NOT out MATCHES "(^|\n)(moves:[^\n]*)")
  message(FATAL_ERROR "no moves line in the run:\n${out}")
endif()
set(line "${CMAKE_MATCH_2}")
set(missing)
foreach(move IN ITEMS "punch" "kick" "boxing" "grab" "grab combo" "magic kick" "running punch"
                      "running kick" "power strike" "fire" "meteor")
  if(NOT line MATCHES "(: |, )${move} [1-9][0-9]*(,|$)")
    list(APPEND missing "${move}")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: not landed: ${missing}\n${line}")
endif()
