# The main menu in each of the nine languages, drawn in a real window: nine full pictures, no
# two alike (every button changed language), and no letter fell back to an empty box.
cmake_minimum_required(VERSION 3.25)
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

set(hashes "")
foreach(language RANGE 1 9)
  file(REMOVE_RECURSE ${OUT}/main_menu_languages_saved)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --scene main_menu --seed 3 --frames 60 --language ${language}
            --screenshot ${OUT}/main_menu_language_${language}.png
            --data-dir ${OUT}/main_menu_languages_saved
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "language ${language}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  if("${out}${err}" MATCHES "Fonts: no installed font has [^\n]*")
    message(FATAL_ERROR "language ${language}: ${CMAKE_MATCH_0}")
  endif()
  # A label that names a word the tables lack, or lacks an own text, says so in the log.
  if("${out}${err}" MATCHES "Languages: [^\n]*")
    message(FATAL_ERROR "language ${language}: ${CMAKE_MATCH_0}")
  endif()
  string(REGEX MATCH "([0-9]+) colours" found "${out}")
  if(NOT found OR CMAKE_MATCH_1 LESS 1500)
    message(FATAL_ERROR "language ${language}: no menu drawn or a nearly blank one\n${out}\n${err}")
  endif()
  file(SHA256 ${OUT}/main_menu_language_${language}.png hash)
  if(hash IN_LIST hashes)
    message(FATAL_ERROR "language ${language} draws the same menu as an earlier language")
  endif()
  list(APPEND hashes ${hash})
  message(STATUS "language ${language}: ${CMAKE_MATCH_1} colours")
endforeach()
