// libFuzzer target: what reaches the attribution code from outside. The first byte picks the
// entry point, the rest is the input: conversion data as the SDK delivers it, the attribution
// endpoint's reply body, and a link the application is opened with. Nothing may crash; a reply
// that reads gives a record, one that does not leaves it untouched; a link stays the exact text.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/Timer.h"
#include "platform/attribution/Attribution.h"
#include "services/AFServerApiResponse.h"
#include "services/AppsflyerObjectScriptPrime.h"
#include "services/ProcessDeepLinkManager.h"
#include "services/RemoteRecord.h"

namespace {

struct World {
  engine::Engine engine;
  AppsflyerObjectScriptPrime* af = nullptr;
  ProcessDeepLinkManager* links = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    char folder[] = "/tmp/velorim-fuzz-XXXXXX";
    if (mkdtemp(folder)) engine::PlayerPrefs::SetDataFolder(folder);
    auto* g = engine::GameObject::Create("Managers");
    af = g->AddComponent<AppsflyerObjectScriptPrime>();
    links = g->AddComponent<ProcessDeepLinkManager>();
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      // Every member of an object reads as text; anything else is no map.
      auto map = platform::Attribution::CallbackStringToDictionary(text);
      if (map && text.find('{') == std::string::npos) std::abort();
      w.af->onConversionDataSuccess(text);
      break;
    }
    case 1: {
      AFServerApiResponse response{"keep", "keep"};
      std::string error;
      const engine::JsonStatus status = ReadRemoteRecord(text, response, error);
      if (status != engine::JsonStatus::Ok && (response.campaign_name != "keep" || response.error != "keep"))
        std::abort();
      if (status == engine::JsonStatus::Failed && error.empty()) std::abort();
      break;
    }
    default:
      w.links->onDeepLinkActivated(text);
      if (w.links->deeplinkURL != text) std::abort();
      break;
  }
  w.engine.Tick();        // the routines the inputs started take their first steps
  Timer::KillAllTimer();  // they wait for managers this world does not have
  return 0;
}
