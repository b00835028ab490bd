#pragma once
// The stores the travel and welcome-back offers read, on a temporary data folder, without the
// save system: the level store, the wallet, analytics and the two offer stores from the shipped
// assets. The device clock is UTC; set it per test.
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "platform/analytics/LocalAnalytics.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace offer_test {

class OfferStores {
 public:
  explicit OfferStores(const std::string& folder) {
    h = std::make_unique<velorim::test::Harness>();
    engine::PlayerPrefs::SetDataFolder(folder);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    UnbiasedTime::SetIsValidTime(true);
    engine::GameObject::Create("Analytics")->AddComponent<FirebaseManager>();
    level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    travel = engine::Resources::Load<TravelOfferDataFragment>("monetisation/TravelOfferDataFragment");
    welcome = engine::Resources::Load<WelcomeBackDataFragment>("monetisation/WelcomeBackDataFragment");
    level->Load();
    wallet->Load();
    level->gameData.level = 70;
  }
  void At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    h->SetDeviceUtc(year, month, day, hour, minute, second);
  }
  /// Sources of the "earn_virtual_currency" events so far.
  std::vector<std::string> GoldSources() const {
    std::vector<std::string> out;
    for (const auto& e : platform::Analytics::Local()->EventsNamed("earn_virtual_currency"))
      for (const auto& p : e.parameters)
        if (p.name == "source" && p.text()) out.push_back(*p.text());
    return out;
  }

  std::unique_ptr<velorim::test::Harness> h;
  LevelDataFragment* level = nullptr;
  ResourcesDataFragment* wallet = nullptr;
  TravelOfferDataFragment* travel = nullptr;
  WelcomeBackDataFragment* welcome = nullptr;
};

}  // namespace offer_test
