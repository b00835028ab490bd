# velorim --remote-config FILE: the values of FILE are what the analytics stand-in serves, so the
# start-up fetch caches them in the data folder; a file that cannot be read stops the program.
file(REMOVE_RECURSE "${DATA}")
file(WRITE "${DATA}/../remote_config_test.json" "{\"WIN_LOSE_CAPPING_INTER\": {\"indexInterWin\": 3}, \"REWARD_ADS_NUM\": 4}")
execute_process(COMMAND "${VELORIM}" --headless --frames 120 --data-dir "${DATA}"
                --remote-config "${DATA}/../remote_config_test.json" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velorim with a remote config file exited with ${rc}: ${out}")
endif()
file(READ "${DATA}/remote_config_cache.json" cache)
if(NOT cache MATCHES "indexInterWin" OR NOT cache MATCHES "REWARD_ADS_NUM")
  message(FATAL_ERROR "the fetched remote values were not the file's: ${cache}")
endif()
execute_process(COMMAND "${VELORIM}" --headless --frames 1 --data-dir "${DATA}" --remote-config "${DATA}/missing.json"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--remote-config")
  message(FATAL_ERROR "a missing remote config file gave ${rc}: ${err}")
endif()
