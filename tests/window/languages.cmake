# The training yard in each of the nine languages, drawn in a real window: every picture is
# its own (the labels changed language), and no letter fell back to an empty box.
cmake_minimum_required(VERSION 3.25)
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

set(hashes "")
foreach(language RANGE 1 9)
  # A fresh install each time, so the controls card comes up with its words.
  file(REMOVE_RECURSE ${OUT}/languages_saved)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --scene training --seed 3 --frames 12 --language ${language}
            --screenshot ${OUT}/language_${language}.png --data-dir ${OUT}/languages_saved
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "language ${language}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  if("${out}${err}" MATCHES "Fonts: no installed font has [^\n]*")
    message(FATAL_ERROR "language ${language}: ${CMAKE_MATCH_0}")
  endif()
  file(SHA256 ${OUT}/language_${language}.png hash)
  if(hash IN_LIST hashes)
    message(FATAL_ERROR "language ${language} draws the same picture as an earlier language")
  endif()
  list(APPEND hashes ${hash})
  message(STATUS "language ${language}: drawn")
endforeach()
