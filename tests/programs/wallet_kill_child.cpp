// Child of the wallet kill test: boots the save system on a data folder and plays wallet changes
// and full saves in a loop until it is killed.
//   wallet_kill_child <data folder> <asset folder>
// Round n (continuing from the saved round, dayPlayed): +7 gold, +1 refresh, +2 clear, +3 sort,
// +5 pending gold, a life earned at the cap (the wallet saves itself there), level n + 10, the profile name "R<n>",
// dayPlayed n; then "n\n" on stdout and the full save point.
#include <cstdio>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine e;
  engine::PlayerPrefs::SetDataFolder(argv[1]);
  engine::Resources::SetRoot(argv[2]);
  auto* g = engine::GameObject::Create("Managers");
  g->AddComponent<AdsManager>();
  auto* level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  auto* wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
  auto* profile = engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment");
  if (!level || !wallet || !profile) return 4;
  auto* dm = g->AddComponent<DataManager>();
  dm->dataFragmentList = {engine::Ref<DataFragment>(level), engine::Ref<DataFragment>(wallet),
                          engine::Ref<DataFragment>(profile)};
  for (int i = 0; i < 3 && !dm->IsDoneLoadData(); ++i) e.Tick();
  if (!dm->IsDoneLoadData()) return 5;
  for (int n = dm->gameData.dayPlayed + 1;; ++n) {
    level->gameData.level = n + 10;  // past the baby-sit levels
    wallet->AddGold(7, "KILL_TEST", false);
    wallet->AddRefresh(1, "KILL_TEST", false);
    wallet->AddClear(2, "KILL_TEST", false);
    wallet->AddSort(3, "KILL_TEST", false);
    wallet->PendingGold(5, "KILL_TEST");
    wallet->AddLives(1, "KILL_TEST", false);  // at 5 lives: no change, but the wallet saves by itself
    profile->gameData.userName = "R" + std::to_string(n);
    dm->gameData.dayPlayed = n;
    std::printf("%d\n", n);
    std::fflush(stdout);
    dm->SaveData(true);
  }
}
