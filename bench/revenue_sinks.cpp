// One paid impression through every revenue sink, as the ad wrapper receives it from the
// mediation SDK: the four impression events and the total revenue, the social network's
// impression and value events, then the format's own sinks (interstitial: the watched-ads
// buckets, the revenue milestones and the revenue report to analytics and attribution; banner:
// the milestones, the report and the banner count). The stand-ins record in memory (no files);
// their records are emptied every 1024 impressions.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "monetisation/MaxManager.h"
#include "platform/ads/ForwardingAds.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/LocalAttribution.h"
#include "platform/social/LocalSocial.h"
#include "player/DataManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/ZorazeAndIapBoostEvent.h"

namespace {

using platform::AdEvent;
using platform::AdEventType;
using platform::AdFormat;

// Keeps the wrapper's listener, so a benchmark can hand it events.
class DirectAds final : public platform::ForwardingAds {
 public:
  std::vector<Listener> listeners;
  int Subscribe(Listener l) override {
    listeners.push_back(l);
    return ForwardingAds::Subscribe(std::move(l));
  }
};

struct World {
  engine::Engine engine;
  DirectAds* ads = nullptr;
  MaxManager* max = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    std::string dir = (std::filesystem::temp_directory_path() / "velorim-bench-XXXXXX").string();
    if (mkdtemp(dir.data())) engine::PlayerPrefs::SetDataFolder(dir);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    auto owned = std::make_unique<DirectAds>();
    ads = owned.get();
    platform::Ads::Install(std::move(owned));
    auto* g = engine::GameObject::Create("Managers");
    auto* dm = g->AddComponent<DataManager>();
    dm->dataFragmentList = {
        engine::Ref<DataFragment>(engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment"))};
    g->AddComponent<AdsManager>();
    max = g->AddComponent<MaxManager>();
    g->AddComponent<FirebaseManager>();
    g->AddComponent<ZorazeAndIapBoostEvent>();
    max->Setup({});
    FacebookManager::Init();
    for (int i = 0; i < 120; ++i) engine.Tick();
  }
  void Pay(AdFormat format, const std::string& unit, double revenue) {
    AdEvent e;
    e.type = AdEventType::RevenuePaid;
    e.format = format;
    e.adUnitId = unit;
    e.info = {unit, "BenchNetwork", "bench", format == AdFormat::Banner ? "BANNER" : "INTER", revenue};
    for (const auto& l : ads->listeners) l(e);
  }
  void ClearRecords() {
    platform::Analytics::Local()->ClearRecords();
    platform::Attribution::Local()->ClearRecords();
  }
};

void PaidImpression(benchmark::State& state, AdFormat format) {
  World w;
  const std::string unit = format == AdFormat::Banner ? w.max->ActiveBannerAdUnitId() : w.max->InterstitialAdUnitId();
  size_t n = 0;
  for (auto _ : state) {
    w.Pay(format, unit, 0.05);
    if (++n % 1024 == 0) w.ClearRecords();
  }
  state.SetItemsProcessed(static_cast<int64_t>(n));
}

void BM_PaidImpressionInterstitial(benchmark::State& state) { PaidImpression(state, AdFormat::Interstitial); }
void BM_PaidImpressionBanner(benchmark::State& state) { PaidImpression(state, AdFormat::Banner); }

}  // namespace

BENCHMARK(BM_PaidImpressionInterstitial);
BENCHMARK(BM_PaidImpressionBanner);
