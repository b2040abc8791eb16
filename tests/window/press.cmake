# Key to first changed picture: the frame that takes a key already shows what it asked for.
# Picture runs of the training yard, stepped frame by frame with the same seed: two alike
# without a key, then one each with a step (D), a jump (space), a punch (J) and the magic kick
# (O) pressed through the window's key events at frame 20, each pictured at the very next frame.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

function(picture name)
  window_shot(${name} ${OUT}/press-${name}.png SAVED ${OUT}/press-saved
              --scene training --seed 3 --frames 21 ${ARGN})
  if(NOT ${name}_out MATCHES "screenshot .* after 21 frames")
    message(FATAL_ERROR "${name}: no screenshot of frame 21\n${${name}_out}\n${${name}_err}")
  endif()
  set(${name}_hash ${${name}_hash} PARENT_SCOPE)
endfunction()

picture(still)
picture(still_again)
if(NOT still_hash STREQUAL still_again_hash)
  message(FATAL_ERROR "two identical runs drew different pictures: the comparison means nothing")
endif()
foreach(action IN ITEMS step:d jump:space punch:j magic_kick:o)
  string(REPLACE ":" ";" parts ${action})
  list(GET parts 0 what)
  list(GET parts 1 key)
  picture(${what} --press ${key}@20)
  if(still_hash STREQUAL ${what}_hash)
    message(FATAL_ERROR "the ${what} (${key}) pressed at frame 20 did not show in the next frame")
  endif()
  message(STATUS "${what}: shows in the next frame")
endforeach()
