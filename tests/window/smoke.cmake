# Three picture runs of the training yard, stepped frame by frame with the same seed: two
# alike, and one with J (punch) pressed through the window's key events at frame 20.
# The GL driver keeps memory until the process ends; sanitized builds check errors, not leaks.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

function(picture name)
  # Each run starts from a fresh install (the controls card shows on the first one only).
  file(REMOVE_RECURSE ${OUT}/saved)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --scene training --seed 3 --frames 32 --screenshot ${OUT}/${name}.png
            --data-dir ${OUT}/saved ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  string(REGEX MATCH "([0-9]+) colours" found "${out}")
  if(NOT found)
    message(FATAL_ERROR "${name}: no screenshot line\n${out}\n${err}")
  endif()
  if(CMAKE_MATCH_1 LESS 500)
    message(FATAL_ERROR "${name}: the frame is nearly blank (${CMAKE_MATCH_1} colours)")
  endif()
  file(SHA256 ${OUT}/${name}.png hash)
  set(${name}_hash ${hash} PARENT_SCOPE)
  message(STATUS "${name}: ${CMAKE_MATCH_1} colours")
endfunction()

picture(still)
picture(still_again)
picture(punch --press j@20)
if(NOT still_hash STREQUAL still_again_hash)
  message(FATAL_ERROR "two identical runs drew different pictures: the comparison means nothing")
endif()
if(still_hash STREQUAL punch_hash)
  message(FATAL_ERROR "the punch pressed at frame 20 changed nothing on screen")
endif()
