// One shipped level played to its end headless by the patient player, window off, invariant
// checks off (the game alone):
// - sim_x_real: seconds of game time per second of wall time (the goal is 2,000: a 60 s level in
//   under 30 ms of one core);
// - busiest_fps: frames per wall second over the slowest 60-frame window.
// The level is the largest shipped one (most vehicles).
// BM_PlayShippedLevels plays every shipped level once as `--autoplay` does (invariant checks on):
// - median_x_real and slowest_x_real: the median and the lowest game-over-wall ratio of a level
//   (goals: 2,000 and 1,000), slowest_level: the level of the lowest; lost: levels not won.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "levelsim/LevelSim.h"

namespace {

void BM_PlayLargestLevel(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::levelsim::LevelPlayer player(eng);
  auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  int largest = 1;
  size_t most = 0;
  for (size_t i = 0; i < store->busLevelSoList.size(); ++i)
    if (auto* l = store->busLevelSoList[i].get(); l && l->busPosDatas.size() > most) {
      most = l->busPosDatas.size();
      largest = static_cast<int>(i) + 1;
    }
  velorim::levelsim::PlayOptions options;
  options.checkInvariants = false;
  double sim = 0, wall = 0, busiest = 0;
  int frames = 0;
  bool won = true;
  for (auto _ : state) {
    velorim::levelsim::PlayResult r = player.Play(largest, options);
    sim += r.simSeconds;
    wall += r.wallMs / 1000.0;
    frames += r.frames;
    busiest = std::max(busiest, r.busiestFrameMs);
    won = won && r.won();
  }
  state.counters["sim_x_real"] = wall > 0 ? sim / wall : 0;
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["busiest_fps"] = busiest > 0 ? 1000.0 / busiest : 0;
  state.SetLabel("level " + std::to_string(largest) + (won ? ", won" : ", NOT WON"));
}
BENCHMARK(BM_PlayLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayShippedLevels(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::levelsim::LevelPlayer player(eng);
  auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  const int count = store ? static_cast<int>(store->busLevelSoList.size()) : 0;
  velorim::levelsim::PlayOptions options;
  std::vector<std::pair<double, int>> ratios;
  int lost = 0;
  for (auto _ : state) {
    for (int level = 1; level <= count; ++level) {
      velorim::levelsim::PlayResult r = player.Play(level, options);
      if (!r.won() || !r.violations.empty()) ++lost;
      if (r.wallMs > 0) ratios.emplace_back(r.simSeconds / (r.wallMs / 1000.0), level);
    }
  }
  if (ratios.empty()) {
    state.SkipWithError("no level played");
    return;
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["median_x_real"] = ratios[ratios.size() / 2].first;
  state.counters["slowest_x_real"] = ratios.front().first;
  state.counters["slowest_level"] = ratios.front().second;
  state.counters["lost"] = lost;
  state.SetLabel(std::to_string(count) + " levels");
}
BENCHMARK(BM_PlayShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
