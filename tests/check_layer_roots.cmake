# The layers' include roots refuse a wrong-way include. Each probe compiles one include against one
# layer's include root (syntax only): a header of the layer or below must be found, a header of a
# higher layer (or one of the player's screens from the player's data) must not be.
# Inputs: CXX (the compiler), ROOTS (the build's include_roots folder).
cmake_policy(SET CMP0054 NEW)
set(reach_probes "engine_root:engine/core/Event.h" "framework_root:engine/core/Event.h"
                 "player_root:player/TreasureRewardType.h" "player_root:framework/SoundType.h")
set(refuse_probes "engine_root:platform/analytics/Analytics.h" "platform_root:framework/SoundType.h"
                  "framework_root:player/GameData.h" "framework_root:shell/CameraCon.h"
                  "player_root:shell/GrandManager.h" "player_root:player/CanvasGetMoreLives.h"
                  "player_root:features/TreasureDataFragment.h")
set(dir "${CMAKE_CURRENT_BINARY_DIR}/layer_probes")
file(MAKE_DIRECTORY "${dir}")
set(bad "")
foreach(kind IN ITEMS reach refuse)
  foreach(probe IN LISTS ${kind}_probes)
    string(REPLACE ":" ";" parts "${probe}")
    list(GET parts 0 root)
    list(GET parts 1 header)
    string(MAKE_C_IDENTIFIER "${root}_${header}" name)
    file(WRITE "${dir}/${name}.cpp" "#include \"${header}\"\n")
    execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -I "${ROOTS}/${root}" "${dir}/${name}.cpp"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(kind STREQUAL "reach" AND NOT rc EQUAL 0)
      list(APPEND bad "${root} cannot reach ${header}: ${err}")
    elseif(kind STREQUAL "refuse" AND rc EQUAL 0)
      list(APPEND bad "${root} reaches ${header}, a higher layer's header")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layer include roots: ok")
