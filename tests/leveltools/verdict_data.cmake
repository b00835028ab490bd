# levelcheck --bands and the data a verdict was measured on, over a copy of the assets: a verdict
# stored now records the build and the data and holds; after a change of the tuning it still holds
# with a note (CI's check), and fails with --strict-data.
#   cmake -DLEVELCHECK=... -DASSETS=... -DWORK=... -P verdict_data.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
set(assets "${WORK}/assets")

function(run expect_rc)
  execute_process(COMMAND "${LEVELCHECK}" --assets "${assets}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "levelcheck ${ARGN} exited ${rc}, not ${expect_rc}: ${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(0 --verify 2 --seeds 1 --search 0 --store)
file(READ "${assets}/levels/plans/level_0002.plan" plan)
if(NOT plan MATCHES "verdict seeds 12345 1 solvable 1 agent 1 hash [0-9a-f]+ build [0-9a-z]+ config [0-9a-f]+ maps")
  message(FATAL_ERROR "the stored verdict does not record the build and data: ${plan}")
endif()
run(0 --bands 2 --min-seeds 1)
file(READ "${assets}/board/Config.json" config)
string(REPLACE "\"busMoveSpeed\": 14" "\"busMoveSpeed\": 15" config "${config}")
file(WRITE "${assets}/board/Config.json" "${config}")
run(0 --bands 2 --min-seeds 1)
if(NOT out MATCHES "level 2: note: the data changed since its verdict \\(config\\)")
  message(FATAL_ERROR "no note for the changed tuning: ${out}")
endif()
run(1 --bands 2 --min-seeds 1 --strict-data)
if(NOT out MATCHES "level 2: the data changed since its verdict \\(config\\)")
  message(FATAL_ERROR "--strict-data does not fail the changed tuning: ${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
