// One shipped level played to its end headless by the patient player, window off, invariant
// checks off (the game alone):
// - sim_x_real: seconds of game time per second of wall time (the goal is 2,000: a 60 s level in
//   under 30 ms of one core);
// - busiest_fps: frames per wall second over the slowest 60-frame window.
// The level is the largest shipped one (most vehicles).
#include <benchmark/benchmark.h>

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

}  // namespace
