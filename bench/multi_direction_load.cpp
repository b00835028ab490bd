// Loading a level with 20 multi-direction vehicles: the largest shipped level with its first 20
// vehicles listed as multi-direction (same poses, so the file stays valid).
// - BM_LoadTwentyMultiDirection: BusLevelSO::LoadLevel again and again, one frame between loads
//   (validation, the recall that destroys the last load's fresh vehicles, 20 new copies of the
//   templates, the physics step and the 20 backward box casts).
// - BM_TwentyBackwardCasts: the 20 GetAdditionalList calls alone on the standing board.
#include <benchmark/benchmark.h>

#include "board/LevelDataFragment.h"
#include "board/level/JunkPile.h"
#include "board/vehicles/BusMultiDirection.h"
#include "engine/core/Core.h"
#include "scenes/Scenes.h"

namespace {

using Game::Scripts::Bus::BusLevelSO;
using Game::Scripts::Bus::BusMultiDirection;

struct World {
  engine::Engine engine;
  std::unique_ptr<BusLevelSO> level = std::make_unique<BusLevelSO>();
  int assetIndex = 0;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    velorim::scenes::RegisterGameScene();
    engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
    engine.Tick();
    engine.Tick();
    auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    size_t most = 0;
    for (size_t i = 0; i < store->busLevelSoList.size(); ++i)
      if (BusLevelSO* l = store->busLevelSoList[i].get(); l && l->busPosDatas.size() > most) {
        most = l->busPosDatas.size();
        assetIndex = static_cast<int>(i);
      }
    store->gameData.level = assetIndex;
    auto j = engine::Resources::ReadJson(store->busLevelSoList[static_cast<size_t>(assetIndex)].name());
    std::vector<int> twenty;
    for (int i = 0; i < 20 && i < static_cast<int>(most); ++i) twenty.push_back(i);
    (*j)["busMultiDirectionIndexList"] = twenty;
    level->name = "twenty multi-direction";
    level->FromJson(*j);
  }
};

void BM_LoadTwentyMultiDirection(benchmark::State& state) {
  World w;
  w.level->LoadLevel(w.assetIndex);
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.level->LoadLevel(w.assetIndex));
    state.PauseTiming();
    w.engine.Tick();  // the frame after a load: the last load's fresh vehicles are destroyed
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(Game::Scripts::Bus::JunkPile::ins->activeBusMultiDirections.size()) +
                 " multi-direction of " + std::to_string(w.level->busPosDatas.size()) + " vehicles");
}
BENCHMARK(BM_LoadTwentyMultiDirection)->Unit(benchmark::kMicrosecond);

void BM_TwentyBackwardCasts(benchmark::State& state) {
  World w;
  w.level->LoadLevel(w.assetIndex);
  auto& multi = Game::Scripts::Bus::JunkPile::ins->activeBusMultiDirections;
  for (auto _ : state)
    for (auto& m : multi) m->GetAdditionalList();
}
BENCHMARK(BM_TwentyBackwardCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
