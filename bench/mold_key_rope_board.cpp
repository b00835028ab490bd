// A board with every mould kind, a key and its lock, a mould key and a tow rope (ten vehicles in
// five columns), headless:
// - BM_LoadItemsBoard: BusLevelSO::LoadLevel again and again, one frame between loads (validation
//   with the items' elimination, the recall that destroys the last load's moulds, keys and rope).
// - BM_PlayItemsBoard: the patient player wins the board (the key vehicle tapped first); counters:
//   frames, and the frames per second of its busiest second (wall clock).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "board/LevelDataFragment.h"
#include "board/items/ItemFixtureLevels.h"
#include "board/level/BusLevelSO.h"
#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "levelsim/LevelSim.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Scripts::Bus;

BusLevelSO ItemsBoard() {
  BusLevelSO l = itemstest::FiveColumns();
  l.name = "items board";
  l.itemMoldDataList.push_back(itemstest::Mould(ItemMoldType::RequireNumberOfCar, {5}, 2, 0, -10));
  l.itemMoldDataList.push_back(itemstest::Mould(ItemMoldType::RequireNumberOfColor, {9}, 2, 3, -10));
  l.itemMoldDataList.back().targetColor = JunkColor::Red;
  l.itemMoldDataList.push_back(itemstest::Mould(ItemMoldType::RequireKey, {8}, 0, 3, -8));
  l.itemMoldDataList.back().keyIndexList = {6};
  l.keyDatas = {{2, KeyType::key_1}, {3, KeyType::lock_1}};
  l.itemRopeDatas = {{0, 1}};
  return l;
}

void BM_LoadItemsBoard(benchmark::State& state) {
  engine::Engine engine;
  engine::Debug::SetConsoleEnabled(false);
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::scenes::RegisterGameScene();
  engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
  engine.Tick();
  engine.Tick();
  engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment")->gameData.level = 5;
  BusLevelSO level = ItemsBoard();
  if (!level.LoadLevel(5)) state.SkipWithError("the board was refused");
  for (auto _ : state) {
    benchmark::DoNotOptimize(level.LoadLevel(5));
    state.PauseTiming();
    engine.Tick();  // the frame after a load: the last load's items are destroyed
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadItemsBoard)->Unit(benchmark::kMicrosecond);

void BM_PlayItemsBoard(benchmark::State& state) {
  // The board as level 6 of an asset folder like the shipped one.
  const fs::path root =
      fs::temp_directory_path() /
      ("velorim_items_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  itemstest::WriteAssetsWithLevel(root, "level_0006.json", engine::JsonConvert::SerializeObject(ItemsBoard(), true));
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::Resources::SetRoot(root.string());
  velorim::levelsim::LevelPlayer player(eng);
  const std::vector<int> plan{2};
  velorim::levelsim::PlayOptions options;
  options.plan = &plan;
  options.checkInvariants = false;
  double busiest = 0;
  int frames = 0;
  bool won = true;
  for (auto _ : state) {
    velorim::levelsim::PlayResult r = player.Play(6, options);
    frames += r.frames;
    busiest = std::max(busiest, r.busiestFrameMs);
    won = won && r.won();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["busiest_fps"] = busiest > 0 ? 1000.0 / busiest : 0;
  state.SetLabel(won ? "won" : "NOT WON");
  fs::remove_all(root);
}
BENCHMARK(BM_PlayItemsBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
