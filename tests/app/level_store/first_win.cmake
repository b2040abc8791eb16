# The built-in player wins level 1 on a fresh install; a second run then reads the store file
# it left and finds the next level unlocked, the rank points and the coins of a first win.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${KESTRAVA} --headless --seed 1 --level 1 --autoplay --data-dir ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
if(NOT code EQUAL 0 OR NOT out MATCHES "level 1: won after")
  message(FATAL_ERROR "the autoplay did not win level 1 (exit ${code})\n${out}\n${err}")
endif()
execute_process(COMMAND ${KESTRAVA} --headless --scenario ${CHECK} --data-dir ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the store after the win:\n${out}\n${err}")
endif()
