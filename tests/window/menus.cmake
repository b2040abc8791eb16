# The front door in a real window, one saved-settings folder for the whole walk: the
# start-up's consent question on a fresh install, the language panel after the built-in
# player's answer, the main menu of the next launch, and level selection after its PLAY.
# Each is a full picture, and no two are the same.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)
set(saved ${OUT}/saved_menus)
file(REMOVE_RECURSE ${saved})

function(picture name frames)
  window_shot(${name} ${OUT}/menu_${name}.png SAVED ${saved} KEEP_SAVED COLOURS 1500
              --seed 3 --frames ${frames} ${ARGN})
  set(${name}_out "${${name}_out}${${name}_err}" PARENT_SCOPE)
  set(${name}_hash ${${name}_hash} PARENT_SCOPE)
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
  window_unseen(seen ${${name}_hash} "${name} looks like an earlier screen")
endforeach()
