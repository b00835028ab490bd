// libFuzzer target: the main record and the wallet loaders over arbitrary text. The first byte
// picks the record ('M' main record, anything else the wallet); the rest is the stored text.
// Whatever loads must save and reload to itself; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "player/DataConvert.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"

namespace {

struct World {
  engine::Engine engine;
  ResourcesDataFragment* wallet = nullptr;
  DataManager* dm = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    wallet = engine::Resources::Keep(std::make_unique<ResourcesDataFragment>());
    wallet->key = "ResourcesDataFragment_Data";
    auto* g = engine::GameObject::Create("Managers");
    dm = g->AddComponent<DataManager>();
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string MainCycle(DataManager& dm, const std::string& text) {
  engine::PlayerPrefs::SetString(DataConvert::kKey, text);
  auto g = dm.dataConvert.Load();
  if (!g) return {};
  dm.gameData = *g;
  dm.LoadTime();
  dm.SaveTime();
  return engine::JsonConvert::SerializeObject(dm.gameData);
}

std::string WalletCycle(ResourcesDataFragment& w, const std::string& text) {
  engine::PlayerPrefs::SetString(w.key, text);
  w.Load();
  w.Save();
  return engine::PlayerPrefs::GetString(w.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 'M') {
    std::string once = MainCycle(*w.dm, text);
    if (!once.empty()) Check(MainCycle(*w.dm, once) == once);
  } else {
    std::string once = WalletCycle(*w.wallet, text);
    Check(WalletCycle(*w.wallet, once) == once);
    std::string shown;
    w.wallet->TryGetLifeCooldownDisplay(shown);
  }
  engine::PlayerPrefs::DeleteAll();
  return 0;
}
