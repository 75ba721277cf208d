# Runs the string table generator on requests it must refuse and checks what it says.
function(expect_refusal ids expected)
  file(REMOVE ${OUTPUT})
  execute_process(COMMAND ${GENERATOR} --table ${TABLE} --output ${OUTPUT} --ids ${ids} --resource-section
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0 OR EXISTS ${OUTPUT})
    message(FATAL_ERROR "--ids ${ids} was accepted")
  endif()
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--ids ${ids}: expected \"${expected}\", got: ${errors}")
  endif()
endfunction()

expect_refusal(615-679 "string ID 679 is missing")
expect_refusal(615-639,641-677 "string ID 678 does not belong in this table")
expect_refusal(615-640 "string ID 640 is missing")

execute_process(COMMAND ${GENERATOR} --table ${TABLE} --output ${OUTPUT} --ids 615-639,641-678 --resource-section
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "the complete table was refused")
endif()
