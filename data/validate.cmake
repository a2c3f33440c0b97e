# Runs TOOL on FILE; fails on a non-zero exit or on any message.
execute_process(COMMAND ${TOOL} ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "${TOOL} ${FILE} (exit ${rc}):\n${out}")
endif()
