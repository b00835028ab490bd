# tools/levels_nightly.sh over a copy of the assets: a tutorial level in its band gives a report
# with its verdict record and the class summary and exit 0; an Easy level measured on one seed
# (agent 0 or 100 %, outside 70-95 %) fails the run unless outside_band.txt lists it; the copy's
# shipped plans stay as they were.
#   cmake -DSCRIPT=... -DBUILD=... -DASSETS=... -DWORK=... -P levels_nightly.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
set(plan "${WORK}/assets/levels/plans/level_0001.plan")
file(SHA256 "${plan}" plan_before)
file(WRITE "${WORK}/assets/levels/plans/outside_band.txt" "# none\n")

function(nightly out first last expect_rc)
  execute_process(COMMAND sh "${SCRIPT}" "${BUILD}" "${WORK}/assets" "${WORK}/${out}" ${first} ${last}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  # SEEDS and SEARCH come from the environment of the command.
  if(NOT rc EQUAL expect_rc)
    file(READ "${WORK}/${out}/report.txt" report)
    message(FATAL_ERROR "levels_nightly ${first}-${last} exited ${rc}, not ${expect_rc}: ${stdout}${stderr}\n${report}")
  endif()
  file(READ "${WORK}/${out}/report.txt" content)
  set(report "${content}" PARENT_SCOPE)
endfunction()

set(ENV{SEEDS} 2)
set(ENV{SEARCH} 2)
nightly(tutorial 1 1 0)
foreach(want "level 1 \\(Tutorial\\): ships" "band: in band" "record: verdict seeds 12345 2 solvable 2 agent 2 hash [0-9a-f]+ build [0-9a-z]+ config"
        "Tutorial +1 +1 +100% +100%" "levels outside their band and not listed: 0")
  if(NOT report MATCHES "${want}")
    message(FATAL_ERROR "the report lacks '${want}':\n${report}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/tutorial/plans/level_0001.plan")
  message(FATAL_ERROR "the plan was not written to the report folder")
endif()

set(ENV{SEEDS} 1)
set(ENV{SEARCH} 0)
nightly(unlisted 6 6 1)
if(NOT report MATCHES "level 6 \\(Easy\\)[^\n]*outside" OR NOT report MATCHES "NOT LISTED" OR
   NOT report MATCHES "Easy +1 +0")
  message(FATAL_ERROR "an unlisted level outside its band is not reported as such:\n${report}")
endif()
file(WRITE "${WORK}/assets/levels/plans/outside_band.txt" "6 measured outside\n")
nightly(listed 6 6 0)
if(NOT report MATCHES "listed in outside_band.txt")
  message(FATAL_ERROR "a listed level is not reported as listed:\n${report}")
endif()

file(SHA256 "${plan}" plan_after)
if(NOT plan_before STREQUAL plan_after)
  message(FATAL_ERROR "the nightly rewrote a shipped plan")
endif()
file(REMOVE_RECURSE "${WORK}")
