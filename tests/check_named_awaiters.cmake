# Fails when a co_await operand is a temporary wait that owns resources (a predicate, an
# operation): GCC 12 destroys such temporaries wrongly across a suspension. Name the awaiter.
file(GLOB_RECURSE files "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.cpp"
     "${ROOT}/fuzz/*.cpp")
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS "${f}" lines REGEX "co_await[ \t]+((engine::)?(WaitUntil|WaitWhile)[ \t]*\\(|std::make_shared)")
  foreach(l IN LISTS lines)
    string(STRIP "${l}" l)
    if(NOT l MATCHES "^//")
      list(APPEND bad "${f}: ${l}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "co_await on a temporary wait (name the awaiter):\n${text}")
endif()
message(STATUS "named awaiters: ok")
