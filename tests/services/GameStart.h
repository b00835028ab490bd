#pragma once
// GameStart: one application start on a data folder, booted the way the first scene boots it
// (save system with the level and wallet stores, ads facade and wrapper, analytics, holders, game
// manager, attribution start, check-ins), on the virtual clock. Tests run several in a row on one
// folder to simulate later starts; each start saves the store when it ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AppOpenAdsManager.h"
#include "monetisation/MaxManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/LocalAttribution.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerObjectScriptPrime.h"
#include "services/CheckinCounter.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

namespace services_test {

struct StartOptions {
  /// Runs before any object exists (stand-in options, endpoint settings).
  std::function<void()> configure;
  /// Runs once the saved state has loaded, before the boot reaches its campaign steps.
  std::function<void(GameData&)> prepare;
  /// The device clock at the start: 2026-03-10 (a Tuesday) 12:00 UTC plus this many minutes.
  int minutesLater = 0;
  /// Seconds of virtual time per frame.
  double step = 1.0 / 60.0;
  bool attribution = true;
  bool checkins = false;
};

class GameStart {
 public:
  GameStart(const std::string& folder, const StartOptions& o = {}) {
    engine::EngineOptions eo;
    eo.step = o.step;
    h = std::make_unique<velorim::test::Harness>(eo);
    engine::PlayerPrefs::SetDataFolder(folder);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    h->SetDeviceUtc(2026, 3, 10, 12, 0, 0);
    if (o.minutesLater) h->SetDeviceUtcTicks(engine::DateTime::UtcNow().AddMinutes(o.minutesLater).Ticks());
    UnbiasedTime::SetIsValidTime(true);
    CheckinCounter::ResetStatics();
    if (o.configure) o.configure();
    auto* g = engine::GameObject::Create("Managers");
    level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    dm = g->AddComponent<DataManager>();
    dm->dataFragmentList = {engine::Ref<DataFragment>(level), engine::Ref<DataFragment>(wallet)};
    ads = g->AddComponent<AdsManager>();
    g->AddComponent<MaxManager>();
    g->AddComponent<AppOpenAdsManager>();
    fm = g->AddComponent<FirebaseManager>();
    g->AddComponent<ConfigHolder>();
    gm = g->AddComponent<GrandManager>();
    if (o.attribution) af = g->AddComponent<AppsflyerObjectScriptPrime>();
    if (o.checkins) g->AddComponent<CheckinCounter>();
    EXPECT_TRUE(h->RunUntil([&] { return dm->IsDoneLoadData(); }, 2.0));
    if (o.prepare) o.prepare(dm->gameData);
  }
  ~GameStart() { End(); }
  void End() {
    if (!h) return;
    h->Quit();
    engine::PlayerPrefs::Save();
    h.reset();
  }
  bool RunUntilSetUp(double limit = 10.0) {
    return h->RunUntil([&] { return ads->IsAdsSetupDone(); }, limit);
  }
  GameData& data() { return dm->gameData; }
  platform::LocalAttribution& attribution() { return *platform::Attribution::Local(); }
  platform::LocalAnalytics& analytics() { return *platform::Analytics::Local(); }
  std::vector<std::string> AttributionEvents() { return attribution().EventNames(); }
  size_t AnalyticsCount(const std::string& name) { return analytics().EventsNamed(name).size(); }

  std::unique_ptr<velorim::test::Harness> h;
  DataManager* dm = nullptr;
  AdsManager* ads = nullptr;
  FirebaseManager* fm = nullptr;
  GrandManager* gm = nullptr;
  AppsflyerObjectScriptPrime* af = nullptr;
  LevelDataFragment* level = nullptr;
  ResourcesDataFragment* wallet = nullptr;
};

}  // namespace services_test
