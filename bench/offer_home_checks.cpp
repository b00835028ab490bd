// One home arrival's offer checks: the offer scheduler's home step (show flags, the weekly event
// rotation, both sales, the bundle, starter and remove-ads tests with their stamps) and the two
// offer presentations the home screen reads, at level 85 right after an interstitial. The clock
// stands still, so after the first visit the hourly caps hold: the figure is a visit that queues
// nothing (the counter shows how few visits queued a pop-up).
#include <benchmark/benchmark.h>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/BuyingPackDataFragment.h"

static void BM_HomeArrivalOfferChecks(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine e;
  engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-bench");  // memory only
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::SetIsValidTime(true);
  auto* level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  auto* offers = engine::Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment");
  level->ResetData();
  level->gameData.level = 85;
  offers->ResetData();
  size_t queued = 0;
  for (auto _ : state) {
    BuyingPackDataFragment::SetInterFlag();
    BuyingPackDataFragment::HomeQueue list;
    offers->CheckShowOnHome(list);
    benchmark::DoNotOptimize(offers->GetRemoveAdsOfferPresentation());
    benchmark::DoNotOptimize(offers->GetStarterOfferPresentation());
    queued += list.size();
  }
  state.counters["queued"] = benchmark::Counter(static_cast<double>(queued), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HomeArrivalOfferChecks)->Unit(benchmark::kMicrosecond);
