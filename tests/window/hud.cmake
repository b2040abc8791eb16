# The level's HUD in a real window: the bars, counters and pause button over a fight, the pause
# panel Esc brings up over the same fight, and the results screen of a won level. Each picture
# differs from the others, and the won run says so.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

function(picture name frames)
  file(REMOVE_RECURSE ${OUT}/saved_${name})
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --seed 3 --level 1 --autoplay --frames ${frames}
            --screenshot ${OUT}/${name}.png --data-dir ${OUT}/saved_${name} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  string(REGEX MATCH "([0-9]+) colours" found "${out}")
  if(NOT found OR CMAKE_MATCH_1 LESS 500)
    message(FATAL_ERROR "${name}: no picture or a nearly blank one\n${out}\n${err}")
  endif()
  set(${name}_out "${out}" PARENT_SCOPE)
  file(SHA256 ${OUT}/${name}.png hash)
  set(${name}_hash ${hash} PARENT_SCOPE)
  message(STATUS "${name}: ${CMAKE_MATCH_1} colours")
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
