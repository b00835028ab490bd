// libFuzzer target: mini-game level files. Whatever parses is read into a level asset (a value
// that does not convert refuses the file, or throws to the asset loader, caught here as it catches
// it) and run through the validator on five small maps (a lane, a turn line, stand points; map 4
// with a sub lane); a level that passes must write and read back to a level that passes. Nothing
// may crash.
#include <cstddef>
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniBusLevelValidator.h"
#include "minigame/MiniMapLayouts.h"

namespace {
MiniMapLayouts MakeLayouts() {
  MiniMapLayouts layouts;
  MiniMapLayout map;
  map.lanes.push_back({false, {{-16, 0, 12}, {16, 0, 12}}, false, {}, false, false, {}});
  map.turnLines.push_back({{14, 0, 0}, {0, 0, 0}, 12});
  map.standPoints = {{-20, 0, 14}, {-21, 0, 14}, {-22, 0, 14}};
  for (int k = 0; k < 5; ++k) layouts.maps.push_back(map);
  layouts.maps[4].lanes.push_back({true, {{-16, 0, -20}, {16, 0, -20}}, false, {}, true, false, {}});
  layouts.subStandPoints = {{-20, 0, -22}, {-21, 0, -22}};
  return layouts;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine* eng = [] {
    engine::Debug::SetConsoleEnabled(false);
    return new engine::Engine();
  }();
  (void)eng;
  static const MiniMapLayouts layouts = MakeLayouts();
  auto j = nlohmann::json::parse(data, data + size, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return 0;
  MiniBusLevelSo level;
  try {
    if (!level.FromJson(j)) return 0;
  } catch (const std::exception&) {
    return 0;
  }
  if (!MiniBusLevelValidator::Validate(level, layouts).empty()) return 0;
  MiniBusLevelSo back;
  if (!back.FromJson(nlohmann::json::parse(engine::JsonConvert::SerializeObject(level)))) __builtin_trap();
  if (!MiniBusLevelValidator::Validate(back, layouts).empty()) __builtin_trap();
  return 0;
}
