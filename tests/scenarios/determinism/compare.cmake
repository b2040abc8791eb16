# Runs the same seeded headless run twice and compares the printed state digests: either a
# scenario file (SCENARIO) or a plain run with the arguments in RUN_ARGS.
if(DEFINED SCENARIO)
  set(args --seed 7 --scenario ${SCENARIO})
else()
  separate_arguments(args UNIX_COMMAND "${RUN_ARGS}")
endif()
# FRESH_DATA_DIR: saved settings live there, emptied before each run, so both start from a
# fresh install.
foreach(run 1 2)
  if(DEFINED FRESH_DATA_DIR)
    file(REMOVE_RECURSE ${FRESH_DATA_DIR})
    set(data --data-dir ${FRESH_DATA_DIR})
  endif()
  execute_process(COMMAND ${KESTRAVA} --headless ${args} ${data} --print-digest
                  OUTPUT_VARIABLE out${run} RESULT_VARIABLE code${run})
  if(NOT code${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${code${run}}):\n${out${run}}")
  endif()
  string(REGEX MATCH "digest [0-9a-f]+\n$" digest${run} "${out${run}}")
  if(digest${run} STREQUAL "")
    message(FATAL_ERROR "run ${run} printed no digest:\n${out${run}}")
  endif()
endforeach()
if(NOT digest1 STREQUAL digest2)
  message(FATAL_ERROR "same seed, different end states: ${digest1} vs ${digest2}")
endif()
message(STATUS "both runs ended in ${digest1}")
