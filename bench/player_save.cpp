// The save system's two heavy moments, on a store in a temporary folder with the registered
// stores of the game (level progress, wallet, profile):
// - BM_FullSavePoint: DataManager::SaveData(true) after a wallet change: the main record and every
//   registered store serialised and committed in one SQLite transaction with a full sync.
// - BM_FullLoadFromMemory: DataManager::LoadData() over the stored set (every record parsed).
// - BM_FullLoadCold: a fresh engine opening the store file, then the same load.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"

namespace {

std::string TempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / "velorim-bench-XXXXXX").string();
  return mkdtemp(dir.data()) ? dir : std::string();
}

DataManager* Boot(engine::Engine& e, const std::string& dir) {
  engine::PlayerPrefs::SetDataFolder(dir);
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* g = engine::GameObject::Create("Managers");
  g->AddComponent<AdsManager>();
  auto* dm = g->AddComponent<DataManager>();
  dm->dataFragmentList = {
      engine::Ref<DataFragment>(engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment")),
      engine::Ref<DataFragment>(engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment")),
      engine::Ref<DataFragment>(engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment"))};
  for (int i = 0; i < 3 && !dm->IsDoneLoadData(); ++i) e.Tick();
  return dm;
}

}  // namespace

static void BM_FullSavePoint(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string dir = TempDir();
  {
    engine::Engine e;
    DataManager* dm = Boot(e, dir);
    for (auto _ : state) {
      ResourcesDataFragment::cur->AddGold(1, "BENCH", false);
      dm->SaveData(true);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullSavePoint)->Unit(benchmark::kMillisecond);

static void BM_FullLoadFromMemory(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string dir = TempDir();
  {
    engine::Engine e;
    DataManager* dm = Boot(e, dir);
    dm->SaveData(true);
    for (auto _ : state) dm->LoadData();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullLoadFromMemory)->Unit(benchmark::kMicrosecond);

static void BM_FullLoadCold(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string dir = TempDir();
  {
    engine::Engine e;
    Boot(e, dir)->SaveData(true);
  }
  for (auto _ : state) {
    engine::Engine e;
    DataManager* dm = Boot(e, dir);
    if (!dm->IsDoneLoadData()) state.SkipWithError("load did not finish");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullLoadCold)->Unit(benchmark::kMillisecond);
