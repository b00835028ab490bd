# Shared compile settings and helpers.

add_library(velorim_options INTERFACE)
target_compile_options(velorim_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 warns falsely on some std::variant / coroutine frames at -O2.
  target_compile_options(velorim_options INTERFACE -Wno-maybe-uninitialized)
endif()
if(VELORIM_SANITIZE)
  target_compile_options(velorim_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(velorim_options INTERFACE -fsanitize=address,undefined)
endif()

# velorim_sources(VAR DIR): every .cpp below DIR, re-globbed when files are added.
function(velorim_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

if(VELORIM_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VELORIM_FUZZ needs clang")
endif()

# velorim_fuzz_instrument(SOURCES...): coverage instrumentation for the fuzz targets' guidance.
# Clang 14 cannot combine coverage with AddressSanitizer in a file that defines coroutines
# ("Cannot represent a difference across sections"), so such files are left uninstrumented.
function(velorim_fuzz_instrument)
  if(NOT VELORIM_FUZZ)
    return()
  endif()
  foreach(src IN LISTS ARGN)
    file(READ "${src}" text)
    string(REGEX MATCH "co_await|co_yield|co_return" has_coroutine "${text}")
    if(NOT has_coroutine)
      set_property(SOURCE "${src}" APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()

# velorim_library(NAME DIR DEPS...): a static library of every .cpp below DIR (an interface
# library while the folder has no sources yet).
function(velorim_library name dir)
  velorim_sources(srcs "${dir}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    velorim_fuzz_instrument(${srcs})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC velorim_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE velorim_options ${ARGN})
  endif()
endfunction()
