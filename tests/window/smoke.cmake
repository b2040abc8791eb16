# Three picture runs of the training yard, stepped frame by frame with the same seed: two
# alike, and one with J (punch) pressed through the window's key events at frame 20.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

function(picture name)
  # Each run starts from a fresh install (the controls card shows on the first one only).
  window_shot(${name} ${OUT}/${name}.png SAVED ${OUT}/saved COLOURS 500
              --scene training --seed 3 --frames 32 ${ARGN})
  set(${name}_hash ${${name}_hash} PARENT_SCOPE)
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
