// libFuzzer target: the remote ads configuration parser over arbitrary text. Nothing may crash;
// every parse leaves a record, and the facade's capping and penalty follow it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "monetisation/AdsManager.h"
#include "shell/GrandManager.h"

namespace {

struct World {
  engine::Engine engine;
  AdsManager* ads = nullptr;
  GrandManager* gm = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    gm = g->AddComponent<GrandManager>();
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& w = world();
  const std::string text(reinterpret_cast<const char*>(data), size);
  w.gm->FetchConfig(text);
  if (w.ads->Ads_Capping != w.gm->adsConfig.interCapping) std::abort();
  if (w.ads->Ads_Penalty != w.gm->adsConfig.adsPenalty) std::abort();
  (void)w.gm->IsHideAdsPack();
  return 0;
}
