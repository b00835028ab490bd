#pragma once
// Shared set-up of the player-state tests: a store in a temporary data folder and a booted save
// system with the level, wallet and profile stores registered (in that order).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "player/StartResourcesConfig.h"
#include "services/FirebaseManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace player_test {

using velorim::test::TempFolder;

/// The trusted clock's validity in the current engine.
inline void SetTrustedClock(bool valid) { UnbiasedTime::SetIsValidTime(valid); }

/// One run of the game on a data folder: engine, store, managers and the registered stores.
class Session {
 public:
  explicit Session(const std::string& folder) {
    h = std::make_unique<velorim::test::Harness>();
    engine::PlayerPrefs::SetDataFolder(folder);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    h->SetDeviceUtc(2026, 3, 10, 12, 0, 0);
    SetTrustedClock(true);  // a check has succeeded; tests that need an untrusted clock clear it
  }
  /// Creates the managers and starts the save system; the load runs one frame later.
  void Boot(bool withAnalytics = true) {
    auto* g = engine::GameObject::Create("Managers");
    g->AddComponent<AdsManager>();
    if (withAnalytics) g->AddComponent<FirebaseManager>();
    level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    profile = engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment");
    dm = g->AddComponent<DataManager>();
    dm->dataFragmentList = {engine::Ref<DataFragment>(level), engine::Ref<DataFragment>(wallet),
                            engine::Ref<DataFragment>(profile)};
  }
  void BootAndLoad(bool withAnalytics = true) {
    Boot(withAnalytics);
    h->RunFrames(2);
    ASSERT_TRUE(dm->IsDoneLoadData());
  }
  platform::LocalAnalytics& analytics() { return *platform::Analytics::Local(); }

  std::unique_ptr<velorim::test::Harness> h;
  DataManager* dm = nullptr;
  LevelDataFragment* level = nullptr;
  ResourcesDataFragment* wallet = nullptr;
  ProfileDataFragment* profile = nullptr;
};

}  // namespace player_test
