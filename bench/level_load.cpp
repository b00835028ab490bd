// Loading the largest shipped level onto the game scene, as a level entry does it:
// - BM_LoadLargestLevel: LevelDataFragment::LoadLevel of the level with the most vehicles, again
//   and again (validation, recall of the last board into the pools, the same map's recall, the
//   vehicles from the pools, the blocking graph, the hand-over).
// - BM_FirstLoadOfLargestLevel: the same from a fresh scene, with a new map applied and every
//   vehicle instantiated from its template.
// - BM_ValidateLargestLevel: the validator alone (derivation included).
#include <benchmark/benchmark.h>

#include "board/LevelDataFragment.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapLoader.h"
#include "engine/core/Core.h"
#include "scenes/Scenes.h"

namespace {

using Game::Scripts::Bus::BusLevelSO;

struct World {
  engine::Engine engine;
  LevelDataFragment* store = nullptr;
  int largest = 0;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    velorim::scenes::RegisterGameScene();
    engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
    engine.Tick();
    engine.Tick();
    store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    size_t most = 0;
    for (size_t i = 0; i < store->busLevelSoList.size(); ++i)
      if (BusLevelSO* l = store->busLevelSoList[i].get(); l && l->busPosDatas.size() > most) {
        most = l->busPosDatas.size();
        largest = static_cast<int>(i);
      }
    store->gameData.level = largest;
  }
};

void BM_LoadLargestLevel(benchmark::State& state) {
  World w;
  w.store->LoadLevel();
  for (auto _ : state) benchmark::DoNotOptimize(w.store->LoadLevel());
  state.SetLabel(w.store->currentLevel->name + ", " + std::to_string(w.store->currentLevel->busPosDatas.size()) +
                 " vehicles");
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_FirstLoadOfLargestLevel(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<World>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(w->store->LoadLevel());
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLoadOfLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_ValidateLargestLevel(benchmark::State& state) {
  World w;
  BusLevelSO* level = w.store->busLevelSoList[static_cast<size_t>(w.largest)].get();
  Game::Scripts::Bus::ValidationContext ctx;
  ctx.dictionary = Game::Scripts::Bus::MapLoader::cur->mapDic;
  for (auto _ : state) benchmark::DoNotOptimize(Game::Scripts::Bus::LevelValidator::Validate(*level, ctx).ok());
}
BENCHMARK(BM_ValidateLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
