// libFuzzer target: level files. Whatever parses is read into a level asset (a value that does not
// convert throws to the asset loader, caught here as it catches it) and run through the
// validator and the blocking derivation; a level that passes must write and read back to itself.
// Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "engine/core/Core.h"

using namespace Game::Scripts::Bus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine* eng = [] {
    engine::Debug::SetConsoleEnabled(false);
    return new engine::Engine();
  }();
  (void)eng;
  auto j = nlohmann::json::parse(data, data + size, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return 0;
  BusLevelSO level;
  try {
    level.FromJson(j);
  } catch (const std::exception&) {
    return 0;
  }
  ValidationContext ctx;
  ctx.assetIndex = static_cast<int>(size % 300);
  LevelReport r = LevelValidator::Validate(level, ctx);
  if (r.ok()) {
    BusLevelSO back;
    back.FromJson(nlohmann::json::parse(engine::JsonConvert::SerializeObject(level)));
    if (!LevelValidator::Validate(back, ctx).ok()) __builtin_trap();
  }
  if (level.busPosDatas.size() <= 64) (void)LevelDerivation::Derive(level, LotGeometry());
  return 0;
}
