// The save system's two heavy moments, on a store in a temporary folder with the registered
// stores of the game (level progress, wallet, profile):
// - BM_FullSavePoint: DataManager::SaveData(true) after a wallet change: the main record and every
//   registered store serialised and committed in one SQLite transaction with a full sync.
// - BM_FullLoadFromMemory: DataManager::LoadData() over the stored set (every record parsed).
// - BM_FullLoadCold: a fresh engine opening the store file, then the same load.
// - BM_SavePointBesideCommit: the game's whole registry (the ten stores the loading scene
//   registers) saved with DataManager::SaveData(true) after a wallet change, timed beside a
//   commit of one changed row on the same store file; counters: both medians (ms) and
//   point_per_commit, the save point's median over the commit's (the goal is <= 1).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/PuzzleBreakDataFragment.h"
#include "features/TreasureDataFragment.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/VipPassDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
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

/// The registry of the loading scene, in its order.
std::vector<engine::Ref<DataFragment>> EveryStore() {
  using engine::Resources;
  std::vector<DataFragment*> stores = {Resources::Load<LevelDataFragment>("board/LevelDataFragment"),
                                       Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment"),
                                       Resources::Load<ProfileDataFragment>("player/ProfileDataFragment"),
                                       Resources::Load<PlayerRecordDataFragment>("board/PlayerRecordDataFragment"),
                                       Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment"),
                                       Resources::Load<TravelOfferDataFragment>("monetisation/TravelOfferDataFragment"),
                                       Resources::Load<VipPassDataFragment>("monetisation/VipPassDataFragment"),
                                       Resources::Load<WelcomeBackDataFragment>("monetisation/WelcomeBackDataFragment"),
                                       Resources::Load<TreasureDataFragment>("features/TreasureDataFragment"),
                                       Resources::Load<PuzzleBreakDataFragment>("features/PuzzleBreakDataFragment")};
  std::vector<engine::Ref<DataFragment>> out;
  for (DataFragment* s : stores)
    if (s) out.emplace_back(s);
  return out;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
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

static void BM_SavePointBesideCommit(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string dir = TempDir();
  std::vector<double> points, commits;
  size_t stores = 0;
  {
    engine::Engine e;
    DataManager* dm = Boot(e, dir);
    dm->dataFragmentList = EveryStore();
    stores = dm->dataFragmentList.size();
    dm->LoadData();
    dm->SaveData(true);
    using Clock = std::chrono::steady_clock;
    int round = 0;
    for (auto _ : state) {
      ResourcesDataFragment::cur->AddGold(1, "BENCH", false);
      auto t0 = Clock::now();
      dm->SaveData(true);
      auto t1 = Clock::now();
      engine::PlayerPrefs::SetInt("bench_one_row", ++round);
      engine::PlayerPrefs::Save();
      auto t2 = Clock::now();
      points.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      commits.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
  }
  std::filesystem::remove_all(dir);
  const double point = Median(points), commit = Median(commits);
  state.counters["save_point_ms"] = point;
  state.counters["one_row_commit_ms"] = commit;
  state.counters["point_per_commit"] = commit > 0 ? point / commit : 0;
  state.SetLabel(std::to_string(stores) + " stores");
}
BENCHMARK(BM_SavePointBesideCommit)->Unit(benchmark::kMillisecond)->Iterations(400);
