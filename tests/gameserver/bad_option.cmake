# velorim-server refuses a bad command line, and the test clock away from loopback, with exit 2.
foreach(args "--no-such-option" "--test-clock;2026-12-28T10:00:00Z;--host;0.0.0.0;--data-dir;${CMAKE_CURRENT_BINARY_DIR}/gs_bad"
        "--test-clock;yesterday")
  execute_process(COMMAND "${SERVER}" ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "velorim-server ${args}: exit ${rc}, expected 2\n${err}")
  endif()
endforeach()
message(STATUS "velorim-server refuses bad command lines")
