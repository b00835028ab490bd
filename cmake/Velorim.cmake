# Shared compile settings and helpers.

# How many compile and link jobs Ninja runs at once. A test binary's link under the sanitizers
# takes about 1.5 GB, so an unbounded build of the whole tree can run the machine out of memory.
# tools/run.sh works both numbers out from the machine's cores and available memory and passes
# them through the presets (VELORIM_COMPILE_JOBS, VELORIM_LINK_JOBS in the environment); empty
# leaves Ninja's own default.
set(VELORIM_COMPILE_JOBS "" CACHE STRING "Compile jobs at once (empty: no bound)")
set(VELORIM_LINK_JOBS "" CACHE STRING "Link jobs at once (empty: no bound)")
foreach(kind COMPILE LINK)
  set(jobs "${VELORIM_${kind}_JOBS}")
  if(jobs STREQUAL "")
    continue()
  endif()
  if(NOT jobs MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "VELORIM_${kind}_JOBS is '${jobs}': give a whole number of at least 1, or nothing")
  endif()
  string(TOLOWER "${kind}" pool)
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS ${pool}=${jobs})
  set(CMAKE_JOB_POOL_${kind} ${pool})
  message(STATUS "Job pool ${pool}: ${jobs}")
endforeach()

# Warnings are errors in every lane: the tree builds with none.
option(VELORIM_WERROR "Treat compiler warnings as errors" ON)
add_library(velorim_options INTERFACE)
target_compile_options(velorim_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(VELORIM_WERROR)
  target_compile_options(velorim_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 warns falsely on some std::variant / coroutine frames at -O2, and inside std::string's
  # moves and operator+ once they are inlined (-Wrestrict, -Warray-bounds, -Wstringop-overflow and
  # -Wstringop-overread in char_traits::copy; which callers trip them changes with the inlining,
  # precompiled headers included). Real out-of-bounds accesses are the sanitizer lane's to catch.
  target_compile_options(velorim_options INTERFACE -Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds
                                                   -Wno-stringop-overflow -Wno-stringop-overread)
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

if(VELORIM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELORIM_FUZZ needs clang")
  endif()
  # Coverage instrumentation everywhere, so the fuzz targets are guided through our code.
  # Clang 14 cannot emit coroutine bodies with UBSan's function check next to coverage
  # instrumentation ("Cannot represent a difference across sections"): that one check is off here.
  target_compile_options(velorim_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()


# velorim_library(NAME DIR DEPS...): a static library of every .cpp below DIR (an interface
# library while the folder has no sources yet).
function(velorim_library name dir)
  velorim_sources(srcs "${dir}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC velorim_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE velorim_options ${ARGN})
  endif()
endfunction()

# velorim_include_root(VAR NAME ENTRIES...): a build-tree folder holding symbolic links only, one per
# entry ("engine" links src/engine, "player/DataManager.h" links that one file), so a library whose
# public include directory it is can reach its own and lower layers and nothing above: an include
# of a higher layer's header fails to compile. VAR receives the folder.
function(velorim_include_root out name)
  set(root "${PROJECT_BINARY_DIR}/include_roots/${name}")
  file(REMOVE_RECURSE "${root}")
  foreach(entry IN LISTS ARGN)
    get_filename_component(parent "${root}/${entry}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${entry}" "${root}/${entry}" SYMBOLIC)
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# velorim_layer(NAME ROOT SOURCES... DEPS ...): a static library of SOURCES whose public include
# directory is ROOT (see velorim_include_root).
function(velorim_layer name root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;DEPS")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC velorim_options ${arg_DEPS})
  velorim_precompile(${name})
endfunction()

# velorim_precompile(TARGET [REUSE_FROM OTHER]): the heavy standard and third-party headers most of
# our sources include, parsed once per target instead of once per source. REUSE_FROM takes another
# target's header instead; only for targets of the same kind (a test binary cannot reuse a static
# library's: gcc refuses a header built without -fPIE and parses the text instead, in every source).
# VELORIM_PCH=OFF builds without (to check that every source still includes what it uses). With
# ccache, precompiled builds are cached only when its configuration has
# `sloppiness = pch_defines,time_macros`.
option(VELORIM_PCH "Precompiled headers for the heavy standard and third-party headers" ON)
set(VELORIM_PCH_HEADERS
    <nlohmann/json.hpp> <fmt/format.h> <algorithm> <cmath> <cstdint> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <string> <string_view> <vector>)
function(velorim_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "HEADERS")
  if(NOT VELORIM_PCH)
    return()
  endif()
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${VELORIM_PCH_HEADERS} ${arg_HEADERS})
  endif()
endfunction()
