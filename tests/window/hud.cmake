# The level's HUD in a real window: the bars, counters and pause button over a fight, the pause
# panel Esc brings up over the same fight, and the results screen of a won level. Each picture
# differs from the others, and the won run says so.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

function(picture name frames)
  window_shot(${name} ${OUT}/${name}.png SAVED ${OUT}/saved_${name} COLOURS 500
              --seed 3 --level 1 --autoplay --frames ${frames} ${ARGN})
  set(${name}_out "${${name}_out}" PARENT_SCOPE)
  set(${name}_hash ${${name}_hash} PARENT_SCOPE)
endfunction()

# Level 1 opens on its intro: the fight starts some 600 frames in, and the built-in player,
# which shows every move on its three enemies, wins it some 3000 frames later.
picture(hud_fight 960)
picture(hud_paused 960 --press escape@930)
picture(hud_results 3900)
if(hud_fight_hash STREQUAL hud_paused_hash)
  message(FATAL_ERROR "Esc in the fight changed nothing on screen")
endif()
if(NOT hud_results_out MATCHES "level 1: won after")
  message(FATAL_ERROR "the results picture is not of a won level\n${hud_results_out}")
endif()
if(hud_results_hash STREQUAL hud_fight_hash OR hud_results_hash STREQUAL hud_paused_hash)
  message(FATAL_ERROR "the results screen looks like the fight")
endif()
