# Two levels in a real window: each opens on its start panel, and after the built-in player's
# tap a fight is on screen. The start panels of the two levels differ (their sceneries and
# titles), and each fight differs from its own start panel.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

function(picture name frames)
  window_shot(${name} ${OUT}/${name}.png SAVED ${OUT}/saved_${name} COLOURS 500
              --seed 3 --frames ${frames} ${ARGN})
  set(${name}_out "${${name}_out}" PARENT_SCOPE)
  set(${name}_hash ${${name}_hash} PARENT_SCOPE)
endfunction()

foreach(level 2 4)
  picture(start${level} 20 --scene 1 --level ${level})
  picture(fight${level} 420 --level ${level} --autoplay)
  if(NOT fight${level}_out MATCHES "level ${level}: (won|lost|still playing) after")
    message(FATAL_ERROR "level ${level}: the built-in player did not report\n${fight${level}_out}")
  endif()
  if(start${level}_hash STREQUAL fight${level}_hash)
    message(FATAL_ERROR "level ${level}: the tap on the start panel changed nothing on screen")
  endif()
endforeach()
if(start2_hash STREQUAL start4_hash)
  message(FATAL_ERROR "levels 2 and 4 open on the same picture")
endif()
