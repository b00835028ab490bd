// Child of the purchase kill test: boots the save system, the pack service and the store stand-in
// on a data folder and a store folder, then buys packs in a loop until it is killed.
//   iap_kill_child <data folder> <store folder> <asset folder> <product file>
// The store's signing key is read from the store folder (the test writes it there). Round n buys
// mini tickets, a booster pack, small tickets or (once) the remove-ads pack, waits until the
// store has answered and the order is acknowledged, then prints "n\n".
#include <cstdio>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "platform/store/LocalStore.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine e;
  engine::PlayerPrefs::SetDataFolder(argv[1]);
  engine::Resources::SetRoot(argv[3]);
  UnbiasedTime::SetIsValidTime(true);
  platform::LocalStore* store = platform::Store::Local();
  store->SetDataFolder(argv[2]);
  if (!store->LoadProductsFromFile(argv[4])) return 3;
  store->sheetDelay = 0.05f;
  store->connectDelay = 0.05f;
  IAPPrime::settings().receiptPublicKeyPem = store->PublicKeyPem();
  auto* g = engine::GameObject::Create("Managers");
  g->AddComponent<AdsManager>();
  auto* level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  auto* wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
  auto* offers = engine::Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment");
  if (!level || !wallet || !offers) return 4;
  auto* dm = g->AddComponent<DataManager>();
  dm->dataFragmentList = {engine::Ref<DataFragment>(level), engine::Ref<DataFragment>(wallet),
                          engine::Ref<DataFragment>(offers)};
  g->AddComponent<IAPPackShowEventHandler>();
  auto* iap = engine::GameObject::Create("IAPPrime")->AddComponent<IAPPrime>();
  for (int i = 0; i < 600 && !iap->initialized; ++i) e.Tick();
  if (!iap->initialized) return 5;
  level->gameData.level = 10;  // past the baby-sit levels
  const char* products[] = {IAPPrime::MINI_TICKETS, IAPPrime::BOOSTER_PACK, IAPPrime::SMALL_TICKETS,
                            IAPPrime::REMOVE_ADS};
  for (int n = 1;; ++n) {
    const char* id = products[n % 4];
    if (id == std::string(IAPPrime::REMOVE_ADS) && AdsManager::isNoAds) id = IAPPrime::MEDIUM_TICKETS;
    iap->BuyProduct(id, "KILL_TEST");
    for (int i = 0; i < 600 && (store->IsBusy() || !store->UnacknowledgedOrders().empty()); ++i) e.Tick();
    std::printf("%d\n", n);
    std::fflush(stdout);
  }
}
