# Plays each level with the built-in player over a few seeds and requires most of them won:
# the levels are winnable by a fair player and their enemies beatable.
#   -DKESTRAVA=<program> -DWORK=<scratch folder> -DLEVELS=<a;b;...> -DSEEDS=<a;b;...>
#   -DMOST=<wins each level needs>
# A level that falls short prints its runs' lines, the why of each loss included.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(short)
foreach(level IN LISTS LEVELS)
  set(wins 0)
  set(lines)
  foreach(seed IN LISTS SEEDS)
    execute_process(
      COMMAND ${KESTRAVA} --headless --level ${level} --autoplay --seed ${seed}
              --data-dir ${WORK}/saved-${level}-${seed}
      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "level ${level}, seed ${seed}: exit code ${code}\n${out}${err}")
    endif()
    if(out MATCHES "(^|\n)level ${level}: won after [0-9]+ s, [0-9]+ enem")
      math(EXPR wins "${wins} + 1")
    else()
      string(REGEX MATCHALL "autoplay: level ${level} lost[^\n]*" why "${out}${err}")
      list(JOIN why "\n  " why)
      string(APPEND lines "  seed ${seed}:\n  ${why}\n")
    endif()
  endforeach()
  if(wins LESS MOST)
    string(APPEND short "level ${level}: won ${wins} of the seeds ${SEEDS}\n${lines}")
  endif()
endforeach()
if(short)
  message(FATAL_ERROR "${short}")
endif()
