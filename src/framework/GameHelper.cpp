#include "framework/GameHelper.h"

namespace {
// One generator per engine run, so that each test run starts from the engine's seed.
struct GameHelperRng : engine::EngineService {
  engine::SystemRandom rng;
};
}  // namespace

int64_t GameHelper::CurrentTimeInSecond() {
  int64_t local = engine::Engine::Get().device().LocalNowTicks();
  return (local - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
}

int GameHelper::GetDayNow() { return static_cast<int>(CurrentTimeInSecond() / 86400); }

engine::SystemRandom& GameHelper::rng() { return engine::Engine::Get().Service<GameHelperRng>().rng; }
