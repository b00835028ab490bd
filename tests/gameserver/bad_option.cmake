# velorim-server refuses a bad command line, the test clock away from loopback and a store URL
# that is not one or holds the password (without echoing it), with exit 2.
foreach(args "--no-such-option" "--test-clock;2026-12-28T10:00:00Z;--host;0.0.0.0;--data-dir;${CMAKE_CURRENT_BINARY_DIR}/gs_bad"
        "--test-clock;yesterday" "--db;mysql://somewhere/db" "--db;postgresql://u:secret@127.0.0.1:1/db")
  execute_process(COMMAND "${SERVER}" ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "velorim-server ${args}: exit ${rc}, expected 2\n${err}")
  endif()
  if(err MATCHES "secret")
    message(FATAL_ERROR "velorim-server ${args}: the password is in its message\n${err}")
  endif()
endforeach()
message(STATUS "velorim-server refuses bad command lines")
