# Runs kestrava and requires an exact exit code and a piece of text in what it printed.
#   -DKESTRAVA=<program> -DARGS=<arguments separated by |> -DCODE=<exit code> -DTEXT=<text>
#   -DWORK=<a scratch folder of this test's own>
# Optionally on a copy of the data folder with one file changed (KESTRAVA_DATA_DIR points at it):
#   -DDATA=<data folder> -DFILE=<name in it> and one of
#     -DREPLACE=<text> -DWITH=<text>       every occurrence replaced
#     -DCONTENT=<text> [-DREPEAT=<n> -DTAIL=<text>]   the whole file: CONTENT n times, then TAIL
#     -DREMOVE=ON                           the file deleted
# "@WORK@" in ARGS stands for the scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(DEFINED DATA)
  file(COPY ${DATA}/ DESTINATION ${WORK}/data)
  set(target ${WORK}/data/${FILE})
  if(DEFINED REPLACE)
    file(READ ${target} text)
    string(FIND "${text}" "${REPLACE}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${FILE} lacks \"${REPLACE}\"")
    endif()
    string(REPLACE "${REPLACE}" "${WITH}" text "${text}")
    file(WRITE ${target} "${text}")
  elseif(DEFINED CONTENT)
    if(NOT DEFINED REPEAT)
      set(REPEAT 1)
    endif()
    string(REPEAT "${CONTENT}" ${REPEAT} text)
    file(WRITE ${target} "${text}${TAIL}")
  elseif(REMOVE)
    file(REMOVE ${target})
  endif()
  set(ENV{KESTRAVA_DATA_DIR} ${WORK}/data)
endif()
string(REPLACE "@WORK@" "${WORK}" ARGS "${ARGS}")
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${KESTRAVA} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE code TIMEOUT 120)
if(NOT "${code}" STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "output lacks \"${TEXT}\":\n${out}${err}")
endif()
