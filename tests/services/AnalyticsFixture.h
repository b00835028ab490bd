#pragma once
// Shared set-up of the analytics tests: a booted game (save system, level store, wallet, ads
// facade, analytics facade) on a temporary data folder, and a compact form of recorded events.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "player/DataManager.h"
#include "player/PlayerFixture.h"
#include "player/ResourcesDataFragment.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "support/Harness.h"

namespace services_test {

/// "name:kind=value" for each parameter, kinds t (text), i (int), r (real).
inline std::vector<std::string> Params(const platform::AnalyticsEvent& e) {
  std::vector<std::string> out;
  for (const auto& p : e.parameters) {
    switch (p.kind()) {
      case platform::ParameterKind::Text:
        out.push_back(p.name + ":t=" + *p.text());
        break;
      case platform::ParameterKind::Int:
        out.push_back(p.name + ":i=" + std::to_string(*p.integer()));
        break;
      case platform::ParameterKind::Real: {
        std::string v = fmt::format("{}", *p.real());
        out.push_back(p.name + ":r=" + v);
        break;
      }
    }
  }
  return out;
}

/// One run of the game: engine, store in the data folder, the managers and the loaded stores.
class AnalyticsTest : public ::testing::Test {
 protected:
  /// Creates the managers (without starting a frame). `options` chooses e.g. a development build.
  void Create(engine::EngineOptions options = {}) {
    h.reset();  // one engine at a time
    h = std::make_unique<velorim::test::Harness>(options);
    engine::PlayerPrefs::SetDataFolder(folder.path());
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    h->SetDeviceUtc(2026, 3, 10, 12, 0, 0);
    UnbiasedTime::SetIsValidTime(true);
    managers = engine::GameObject::Create("Managers");
    ads = managers->AddComponent<AdsManager>();
    holder = managers->AddComponent<ConfigHolder>();
    fm = managers->AddComponent<FirebaseManager>();
    level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    dm = managers->AddComponent<DataManager>();
    dm->dataFragmentList = {engine::Ref<DataFragment>(level), engine::Ref<DataFragment>(wallet)};
  }
  /// Create, then run until the saved state is loaded and the SDK start-up has finished.
  void Boot(engine::EngineOptions options = {}) {
    Create(options);
    ASSERT_TRUE(h->RunUntil([&] { return dm->IsDoneLoadData() && !fm->firebaseIniting; }, 5.0));
  }
  platform::LocalAnalytics& sdk() { return *platform::Analytics::Local(); }
  std::vector<platform::AnalyticsEvent> Events(const std::string& name) { return sdk().EventsNamed(name); }

  player_test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  engine::GameObject* managers = nullptr;
  AdsManager* ads = nullptr;
  ConfigHolder* holder = nullptr;
  FirebaseManager* fm = nullptr;
  DataManager* dm = nullptr;
  LevelDataFragment* level = nullptr;
  ResourcesDataFragment* wallet = nullptr;
};

}  // namespace services_test
