# The front door in a real window, one saved-settings folder for the whole walk: the
# start-up's consent question on a fresh install, the language panel after the built-in
# player's answer, the main menu of the next launch, and level selection after its PLAY.
# Each is a full picture, and no two are the same.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
set(saved ${OUT}/saved_menus)
file(REMOVE_RECURSE ${saved})

function(picture name frames)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --seed 3 --frames ${frames} --screenshot ${OUT}/menu_${name}.png
            --data-dir ${saved} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  string(REGEX MATCH "([0-9]+) colours" found "${out}")
  if(NOT found OR CMAKE_MATCH_1 LESS 1500)
    message(FATAL_ERROR "${name}: no picture or a nearly blank one\n${out}\n${err}")
  endif()
  set(${name}_out "${out}${err}" PARENT_SCOPE)
  file(SHA256 ${OUT}/menu_${name}.png hash)
  set(${name}_hash ${hash} PARENT_SCOPE)
  message(STATUS "${name}: ${CMAKE_MATCH_1} colours")
endfunction()

picture(consent 60)
# The built-in player answers the consent; the language panel comes once the bar is full.
picture(languages 430 --autoplay)
if(NOT languages_out MATCHES "tapped ConsentAccept")
  message(FATAL_ERROR "the consent question was not answered\n${languages_out}")
endif()
# A second launch: the consent is stored and the first visit wrote the language, so the bar
# leads straight to the main menu.
picture(main 440)
picture(levels 412 --autoplay)
if(NOT levels_out MATCHES "tapped MenuPlayButton")
  message(FATAL_ERROR "PLAY was not reached\n${levels_out}")
endif()
set(seen "")
foreach(name consent languages main levels)
  list(FIND seen ${${name}_hash} at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} looks like an earlier screen")
  endif()
  list(APPEND seen ${${name}_hash})
endforeach()
