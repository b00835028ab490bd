// libFuzzer target: the remote records of the revenue events and the campaign-name handler. The
// first byte picks the record, the rest is its remote text. Nothing may crash; what is parsed
// keeps its checks: every exchange rate is a positive finite number, no purchase tier fires more
// than 100 events and a purchase fires at least one; the default entries always come first; the
// handler's list gives a record or none.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "services/VelorimCampNameDemo.h"
#include "services/ZorazeAndIapBoostEvent.h"

namespace {

struct World {
  engine::Engine engine;
  AdsManager* ads = nullptr;
  ZorazeAndIapBoostEvent* z = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    char folder[] = "/tmp/velorim-fuzz-XXXXXX";
    if (mkdtemp(folder)) engine::PlayerPrefs::SetDataFolder(folder);
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    z = g->AddComponent<ZorazeAndIapBoostEvent>();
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
  switch (data[0] % 4) {
    case 0:
      w.ads->kuDornExchangeRateConfigString = text;
      ZorazeAndIapBoostEvent::FetchExchangeRateConfig();
      for (const auto& [code, rate] : w.z->exchangeRateConfig.rates)
        if (!std::isfinite(rate) || rate <= 0.0) std::abort();
      break;
    case 1: {
      w.ads->kuDornIapMultipleEventConfigString = text;
      ZorazeAndIapBoostEvent::FetchIapMultipleEventConfig();
      const auto& tiers = w.z->iapMultipleEventConfig.milestones;
      if (tiers.size() < 5 || tiers[0].price != 4.999) std::abort();
      for (const auto& t : tiers)
        if (t.fireNum > ZorazeAndIapBoostEvent::kMaxFireNum) std::abort();
      platform::Analytics::Local()->ClearRecords();
      w.z->CheckIapBought({static_cast<double>(size) * 7.5, "USD", "p"});
      const size_t fired = platform::Analytics::Local()->EventsNamed("rise_iap").size();
      if (fired < 1 || fired > 100) std::abort();
      break;
    }
    case 2:
      w.ads->kuDornZorazeConfigString = text;
      ZorazeAndIapBoostEvent::FetchZorazeConfig();
      if (w.z->zorazeConfig.zorazeMilestones.size() < 2 || w.z->zorazeConfig.zorazeMilestones[0].postName != "0_27")
        std::abort();
      w.z->OnAdsRevenuePaid(0.5, false);
      platform::Analytics::Local()->ClearRecords();
      break;
    default: {
      VelorimCampNameDemo::FetchConfig(text);
      VelorimConfigData config;
      (void)VelorimCampNameDemo::configWithCampName.TryGetConfig(config);
      VelorimCampNameDemo::GetConfig();
      break;
    }
  }
  return 0;
}
