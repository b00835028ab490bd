// libFuzzer target: the offer scheduler's record and the jigsaw event's record over arbitrary
// stored text. The first byte picks the store; the rest is the stored text. Whatever loads must
// save and reload to itself (the sales and rotations refresh on load, at a fixed trusted date);
// nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/PuzzleBreakDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/BuyingPackDataFragment.h"

namespace {

struct World {
  engine::Engine engine;
  DataFragment* stores[2] = {};
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    UnbiasedTime::SetIsValidTime(true);
    stores[0] = Make<BuyingPackDataFragment>();
    stores[1] = Make<PuzzleBreakDataFragment>();
  }
  template <class T>
  DataFragment* Make() {
    auto* s = engine::Resources::Keep(std::make_unique<T>());
    s->key = "Fuzz_Store";
    s->OnLoaded();
    return s;
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

std::string Cycle(DataFragment& store, const std::string& text) {
  engine::PlayerPrefs::SetString(store.key, text);
  store.Load();
  store.Save();
  return engine::PlayerPrefs::GetString(store.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  DataFragment& store = *w.stores[data[0] % 2];
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string once = Cycle(store, text);
  if (Cycle(store, once) != once) std::abort();
  engine::PlayerPrefs::DeleteAll();
  return 0;
}
