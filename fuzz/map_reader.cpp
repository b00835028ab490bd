// libFuzzer target: map layouts, the map dictionary and the level-map list. The first byte picks
// the reader ('D' dictionary, 'L' level list, anything else a layout); a layout that reads is
// checked by the validator, which bakes its paths. Nothing may crash.
#include <cstddef>
#include <cstdint>

#include "board/level/LevelMapList.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "engine/core/Core.h"

using namespace Game::Scripts::Bus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine* eng = [] {
    engine::Debug::SetConsoleEnabled(false);
    return new engine::Engine();
  }();
  (void)eng;
  if (size < 1) return 0;
  auto j = nlohmann::json::parse(data + 1, data + size, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return 0;
  try {
    if (data[0] == 'D') {
      MapDictionary d;
      d.FromJson(j);
    } else if (data[0] == 'L') {
      LevelMapList l;
      l.FromJson(j);
      for (const auto& e : l.levelMapping) (void)e.mapConfig.name();
    } else {
      MapConfig m;
      m.FromJson(j);
      LevelReport r;
      LevelValidator::ValidateMap(m, r);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
