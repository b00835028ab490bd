#pragma once
// One run of the game's pack service on a data folder: a fresh engine, the save system with the
// wallet, level and offer stores, analytics, the ads facade, the pack service and the impression
// tracker, over the store stand-in (its own folder, the test's signing key, the fixture's
// products). A second Shop on the same folders is the game started again after a kill.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/TreasureDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/VipPassDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Receipt.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "scenes/Scenes.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace iap_test {

/// The test's store key, made once per test program (the certificate helper's key).
inline const std::string& TestPrivateKey() {
  static const std::string key = velorim::test::SelfSignedCertificate::Generate().privateKeyPem;
  return key;
}

inline std::string ProductsFile() { return std::string(VELORIM_SOURCE_DIR) + "/tests/fixtures/store_products.json"; }

struct Wallet {
  int gold, refresh, clear, sort;
  double unlimited;
};

class Shop {
 public:
  Shop(const std::string& dataFolder, const std::string& storeFolder) {
    h = std::make_unique<velorim::test::Harness>();
    engine::PlayerPrefs::SetDataFolder(dataFolder);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    h->SetDeviceUtc(2026, 5, 4, 12, 0, 0);
    UnbiasedTime::SetIsValidTime(true);
    AdsManager::isNoAds = false;
    store = platform::Store::Local();
    store->SetDataFolder(storeFolder);
    store->SetPrivateKey(TestPrivateKey());
    EXPECT_TRUE(store->LoadProductsFromFile(ProductsFile()));
    IAPPrime::settings().receiptPublicKeyPem = platform::PublicKeyPemOf(TestPrivateKey());
    IAPPrime::settings().appId = store->appId;
  }
  ~Shop() { AdsManager::isNoAds = false; }

  /// Starts everything; returns once the store has connected (or `connect` is false: at once).
  void Boot(bool connect = true, bool withBoard = false) {
    if (withBoard) {
      velorim::scenes::RegisterGameScene();
      engine::SceneManager::LoadScene(velorim::scenes::kGameScene, engine::LoadSceneMode::Additive);
      h->RunFrames(2);
    }
    auto* g = engine::GameObject::Create("Managers");
    game = g->AddComponent<GrandManager>();
    ads = g->AddComponent<AdsManager>();
    g->AddComponent<FirebaseManager>();
    level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    offers = engine::Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment");
    travel = engine::Resources::Load<TravelOfferDataFragment>("monetisation/TravelOfferDataFragment");
    vip = engine::Resources::Load<VipPassDataFragment>("monetisation/VipPassDataFragment");
    welcome = engine::Resources::Load<WelcomeBackDataFragment>("monetisation/WelcomeBackDataFragment");
    treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    dm = g->AddComponent<DataManager>();
    dm->dataFragmentList = {engine::Ref<DataFragment>(level),   engine::Ref<DataFragment>(wallet),
                            engine::Ref<DataFragment>(offers),  engine::Ref<DataFragment>(travel),
                            engine::Ref<DataFragment>(vip),     engine::Ref<DataFragment>(welcome),
                            engine::Ref<DataFragment>(treasure)};
    tracker = engine::GameObject::Create("Tracker")->AddComponent<IAPPackShowEventHandler>();
    iap = engine::GameObject::Create("IAPPrime")->AddComponent<IAPPrime>();
    h->RunFrames(3);
    if (level->gameData.level < 10) level->gameData.level = 10;  // past the baby-sit levels
    if (connect) {
      ASSERT_TRUE(h->RunUntil([&] { return iap->initialized; }, 5.0));
    }
  }

  /// A purchase request, then time for the sheet to answer.
  void Buy(const std::string& id, const std::string& placement = "TEST", std::function<void()> onDone = {}) {
    iap->BuyProduct(id, placement, std::move(onDone));
    h->RunFor(store->sheetDelay + 0.2);
  }

  /// An order for `id` signed with the test key (as the store would deliver it).
  platform::Order SignedOrder(const std::string& id, const std::string& tx, std::string appId = "") const {
    platform::ReceiptPayload p{appId.empty() ? store->appId : appId, id, tx, 1};
    return {id, tx, platform::MakeReceipt(p, TestPrivateKey())};
  }

  Wallet Balance() const {
    const auto& d = wallet->gameData;
    return {d.gold, d.swapCarNum, d.vipBusNum, d.swapMinionNum,
            d.unlimitedLivesUntilRootSeconds + d.pendingUnlimitedLivesSeconds};
  }

  platform::LocalAnalytics& analytics() { return *platform::Analytics::Local(); }

  std::unique_ptr<velorim::test::Harness> h;
  platform::LocalStore* store = nullptr;
  AdsManager* ads = nullptr;
  GrandManager* game = nullptr;
  DataManager* dm = nullptr;
  LevelDataFragment* level = nullptr;
  ResourcesDataFragment* wallet = nullptr;
  BuyingPackDataFragment* offers = nullptr;
  TravelOfferDataFragment* travel = nullptr;
  VipPassDataFragment* vip = nullptr;
  WelcomeBackDataFragment* welcome = nullptr;
  TreasureDataFragment* treasure = nullptr;
  IAPPackShowEventHandler* tracker = nullptr;
  IAPPrime* iap = nullptr;
};

/// A game folder and a store folder that outlive the Shops made over them.
struct Folders {
  velorim::test::TempFolder data, store;
};

}  // namespace iap_test
