# velorim --ads FILE: the ads stand-in plays the file's script; a file that cannot be read, or is
# not a valid script, stops the program with exit code 2.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(WRITE "${DATA}/../ads_script_test.json" "{\"initDelay\": 7.5, \"rewarded\": {\"loads\": [\"fail\", \"ok\"]}}")
execute_process(COMMAND "${VELORIM}" --headless --frames 60 --data-dir "${DATA}" --ads "${DATA}/../ads_script_test.json"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" MATCHES "the SDK starts after 7.5 s")
  message(FATAL_ERROR "velorim with an ads script exited with ${rc}: ${out}${err}")
endif()
file(WRITE "${DATA}/../ads_script_bad.json" "{\"rewarded\": {\"shows\": [\"sometimes\"]}}")
foreach(f missing.json ../ads_script_bad.json)
  execute_process(COMMAND "${VELORIM}" --headless --frames 1 --data-dir "${DATA}" --ads "${DATA}/${f}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "--ads")
    message(FATAL_ERROR "the ads script ${f} gave ${rc}: ${err}")
  endif()
endforeach()
