# Runs kestrava on a scenario and requires an exact exit code and a line in its output.
execute_process(COMMAND ${KESTRAVA} --headless --scenario ${SCENARIO}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL ${EXPECTED_CODE})
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}:\n${out}${err}")
endif()
string(FIND "${out}" "${EXPECTED_TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "output lacks \"${EXPECTED_TEXT}\":\n${out}")
endif()
