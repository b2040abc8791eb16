# Two levels in a real window: each opens on its start panel, and after the built-in player's
# tap a fight is on screen. The start panels of the two levels differ (their sceneries and
# titles), and each fight differs from its own start panel.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

function(picture name frames)
  file(REMOVE_RECURSE ${OUT}/saved_${name})
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --seed 3 --frames ${frames} --screenshot ${OUT}/${name}.png
            --data-dir ${OUT}/saved_${name} ${ARGN}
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
