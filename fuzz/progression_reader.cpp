// libFuzzer target: the level progression's designer values and saved record, the super-level and
// Play-button texts, and the level queries over them. The first byte picks the reader ('S' saved
// record, 'P' super-level pack, 'B' Play-button lists, anything else the designer values). Asset
// references are names only here: nothing is loaded. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine* eng = [] {
    engine::Debug::SetConsoleEnabled(false);
    auto* e = new engine::Engine();
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    return e;
  }();
  (void)eng;
  if (size < 1) return 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  LevelDataFragment store;
  store.key = "LevelDataFragment_Data";
  switch (data[0]) {
    case 'S':
      engine::PlayerPrefs::SetString(store.key, text);
      store.Load();
      break;
    case 'P':
      store.FetchSuperLevel(text);
      break;
    case 'B':
      store.FetchPlayButtonIconConfig(text);
      store.GetPlayButtonIconConfig();
      break;
    default: {
      auto j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_discarded() || !j.is_object()) return 0;
      try {
        store.FromJson(j);
      } catch (const std::exception&) {
        return 0;
      }
    }
  }
  for (int level : {0, 4, 14, 149, 150, 2000, 1 << 30}) {
    store.gameData.level = level;
    (void)store.GetLevelIndex();
    (void)store.IsThisSuperLevelOrMayBeNot();
    int flag = 0;
    (void)store.CheckTutLevel(flag);
  }
  for (int c = 0; c <= 13; ++c) (void)store.GetPermutation(c);
  store.DefaultPlayButtonIconConfig();
  return 0;
}
