// The level verifier's throughput on one core: levels verified per minute, each with the shipped
// levels' settings (the validator, 8 seeds of the patient player, up to 4 search plays per lost
// seed, the replay of the plan), over shipped levels of three bands (41, 160, 300).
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
  int levels = 0, shipped = 0, plays = 0;
  double ms = 0;
  for (auto _ : state) {
    for (int level : {41, 160, 300}) {
      velorim::levelcheck::LevelVerdict v = verifier.Verify(level, options);
      ++levels;
      shipped += v.ships ? 1 : 0;
      plays += v.plays;
      ms += v.ms;
    }
  }
  state.counters["levels_per_minute"] = ms > 0 ? levels * 60000.0 / ms : 0;
  state.counters["plays_per_level"] = levels ? static_cast<double>(plays) / levels : 0;
  state.SetLabel(std::to_string(shipped) + " of " + std::to_string(levels) + " shipped");
}
BENCHMARK(BM_VerifyLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
