# Each level scenery drawn in the training yard's developer view: the picture is full (many
# colours, not a blank or a single flat backdrop) and no two sceneries draw the same picture.
# The GL driver keeps memory until the process ends; sanitized builds check errors, not leaks.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
set(sceneries BoxingGym StreetAtNight RooftopAtDusk HarbourWarehouse FinalArena)
set(hashes "")
foreach(name IN LISTS sceneries)
  file(REMOVE_RECURSE ${OUT}/saved)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${KESTRAVA} --scene training:${name} --seed 3 --frames 20
            --screenshot ${OUT}/${name}.png --data-dir ${OUT}/saved
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  if("${out}${err}" MATCHES "no scenery")
    message(FATAL_ERROR "${name}: the gym stood in for a missing scenery\n${out}\n${err}")
  endif()
  string(REGEX MATCH "([0-9]+) colours" found "${out}")
  if(NOT found)
    message(FATAL_ERROR "${name}: no screenshot line\n${out}\n${err}")
  endif()
  if(CMAKE_MATCH_1 LESS 1500)
    message(FATAL_ERROR "${name}: the picture is nearly empty (${CMAKE_MATCH_1} colours)")
  endif()
  file(SHA256 ${OUT}/${name}.png hash)
  if(hash IN_LIST hashes)
    message(FATAL_ERROR "${name} draws the same picture as another scenery")
  endif()
  list(APPEND hashes ${hash})
  message(STATUS "${name}: ${CMAKE_MATCH_1} colours")
endforeach()
