# Fails when a source includes through "../": every include names its path from a layer's root
# ("engine/...", "player/..."), so the include roots the build gives each layer decide what it can
# reach.
file(GLOB_RECURSE files "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h"
     "${ROOT}/tools/*.cpp" "${ROOT}/tools/*.h" "${ROOT}/bench/*.cpp" "${ROOT}/fuzz/*.cpp")
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./|.*/\\.\\./)")
  foreach(l IN LISTS lines)
    string(STRIP "${l}" l)
    list(APPEND bad "${f}: ${l}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "include through \"../\" (name the path from the layer's root):\n${text}")
endif()
message(STATUS "no parent includes: ok")
