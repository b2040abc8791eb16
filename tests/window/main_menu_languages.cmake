# The main menu in each of the nine languages, drawn in a real window: nine full pictures, no
# two alike (every button changed language), and no letter fell back to an empty box.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

set(hashes "")
foreach(language RANGE 1 9)
  set(name "language ${language}")
  window_shot(menu_${language} ${OUT}/main_menu_language_${language}.png
              SAVED ${OUT}/main_menu_languages_saved COLOURS 1500
              --scene main_menu --seed 3 --frames 60 --language ${language})
  set(log "${menu_${language}_out}${menu_${language}_err}")
  window_all_letters("${name}" "${log}")
  # A label that names a word the tables lack, or lacks an own text, says so in the log.
  if(log MATCHES "Languages: [^\n]*")
    message(FATAL_ERROR "${name}: ${CMAKE_MATCH_0}")
  endif()
  window_unseen(hashes ${menu_${language}_hash}
                "${name} draws the same menu as an earlier language")
endforeach()
