# Key to first changed picture: the frame that takes a key already shows what it asked for.
# Picture runs of the training yard, stepped frame by frame with the same seed: two alike
# without a key, then one each with a step (D), a jump (space) and a punch (J) pressed through
# the window's key events at frame 20, each pictured at the very next frame.
# The GL driver keeps memory until the process ends; sanitized builds check errors, not leaks.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

function(picture name)
  file(REMOVE_RECURSE ${OUT}/press-saved)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --scene training --seed 3 --frames 21 --screenshot ${OUT}/press-${name}.png
            --data-dir ${OUT}/press-saved ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "screenshot .* after 21 frames")
    message(FATAL_ERROR "${name}: no screenshot of frame 21\n${out}\n${err}")
  endif()
  file(SHA256 ${OUT}/press-${name}.png hash)
  set(${name}_hash ${hash} PARENT_SCOPE)
endfunction()

picture(still)
picture(still_again)
if(NOT still_hash STREQUAL still_again_hash)
  message(FATAL_ERROR "two identical runs drew different pictures: the comparison means nothing")
endif()
foreach(action IN ITEMS step:d jump:space punch:j)
  string(REPLACE ":" ";" parts ${action})
  list(GET parts 0 what)
  list(GET parts 1 key)
  picture(${what} --press ${key}@20)
  if(still_hash STREQUAL ${what}_hash)
    message(FATAL_ERROR "the ${what} (${key}) pressed at frame 20 did not show in the next frame")
  endif()
  message(STATUS "${what}: shows in the next frame")
endforeach()
