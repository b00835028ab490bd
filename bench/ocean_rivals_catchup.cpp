// Doduz Orezuva's rival catch-up after two days away: 144 ticks over 49 rivals (each tick one
// chance per rival, an ordering of the 50 rows), then the store's save, on a memory-only store.
// Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

static void BM_OceanRivalsCatchUp144x49(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine engine;
  engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-bench");  // memory only
  UnbiasedTime::SetIsValidTime(true);
  engine::Random::InitState(7);
  auto* store = engine::Resources::Keep(std::make_unique<OceanOdysseyDataFragment>());
  store->key = "Bench_Ocean";
  store->ResetData();
  auto& d = store->data();
  d.hasStartedEvent = d.hasInitPlayerData = true;
  OceanOdysseyDataFragment::Rows rows(1);
  rows[0].isPlayer = true;
  rows[0].sc = 5000;
  for (int i = 0; i < 49; ++i) {
    OceanOdysseyDataFragment::PlayerResponseItemData r;
    r.id = "fake_" + std::to_string(10000000 + i);
    r.priority = i;
    rows.push_back(r);
  }
  d.fakePlayers.assign(rows.begin() + 1, rows.end());
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  int64_t ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    d.cachedResponseJoinOceanOdyssey.arr = rows;
    d.lastFakeScoreTickUtc = now.AddDays(-2);
    d.timeEndEvent = OceanOdysseyDataFragment::TrustedNowSeconds() + 3600;
    state.ResumeTiming();
    store->SyncFakePlayerScoresFromElapsedTime();
    ++ticks;
  }
  state.counters["catchups"] = static_cast<double>(ticks);
}
BENCHMARK(BM_OceanRivalsCatchUp144x49)->Unit(benchmark::kMicrosecond);
