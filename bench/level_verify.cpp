// The level verifier's throughput on one core: levels verified per minute, each with the shipped
// levels' settings (the validator, 8 seeds of the patient player, the searches of each lost seed,
// the replay of the plan), over shipped levels of three bands (41, 160, 300).
//   BM_VerifyLevels/0: the local search only (4 plays per lost seed), as before the planner;
//   BM_VerifyLevels/1: the Tier A planner (200 000 taps), the Tier B replay of its plans at the
//   four clock and belt settings, the beam search (2 000 plays) and then the local search.
//   BM_VerifyLevels/2: as /1 without the replays of the won plans at the other clock steps and
//   belt speeds (they measure how well a win holds there; they decide nothing).
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "levelcheck/LevelCheck.h"

namespace {

void BM_VerifyLevels(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  velorim::levelcheck::Verifier verifier(VELORIM_ASSETS_DIR);
  velorim::levelcheck::VerifyOptions options;
  options.seeds.clear();
  for (uint32_t k = 0; k < 8; ++k) options.seeds.push_back(12345u + k);
  options.searchPlays = 4;
  if (state.range(0) == 0) options.plannerNodes = 0;
  if (state.range(0) == 2) options.replayVariants = false;
  int levels = 0, shipped = 0, plays = 0, solved = 0, seeds = 0;
  double ms = 0;
  velorim::levelcheck::SearchStats search;
  for (auto _ : state) {
    for (int level : {41, 160, 300}) {
      velorim::levelcheck::LevelVerdict v = verifier.Verify(level, options);
      ++levels;
      shipped += v.ships ? 1 : 0;
      plays += v.plays;
      ms += v.ms;
      solved += static_cast<int>(v.solvableRate * static_cast<double>(options.seeds.size()) + 0.5);
      seeds += static_cast<int>(options.seeds.size());
      search += v.search;
    }
  }
  state.counters["levels_per_minute"] = ms > 0 ? levels * 60000.0 / ms : 0;
  state.counters["plays_per_level"] = levels ? static_cast<double>(plays) / levels : 0;
  state.counters["solvable"] = seeds ? static_cast<double>(solved) / seeds : 0;
  state.counters["plan_transfer"] = search.TransferRate();
  state.SetLabel(std::to_string(shipped) + " of " + std::to_string(levels) + " shipped");
}
BENCHMARK(BM_VerifyLevels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
