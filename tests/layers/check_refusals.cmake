# Runs the layer check on a tree and a list of links that break the layer table and compares what
# it reports, fault by fault, with what they hold.
execute_process(COMMAND ${CHECK} ${TABLE} ${TREE} ${LINKS} RESULT_VARIABLE result OUTPUT_VARIABLE output)
file(READ ${EXPECTED} expected)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "The check exited with ${result} instead of 1 and reported:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "The check reported:\n${output}\ninstead of:\n${expected}")
endif()
