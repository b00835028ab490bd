// One purchase from the store's delivery to its acknowledgement, on a store in a temporary
// folder with the game's wallet, level and offer stores: the receipt check (an EC P-256
// signature), the grant procedure with its reports, the granted entry and the full save point
// (one SQLite commit with a full sync), then the store's acknowledgement (its account file
// rewritten). BM_ReceiptCheck is the signature check alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPPrime.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Receipt.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"

namespace {

std::string TempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / "velorim-bench-XXXXXX").string();
  return mkdtemp(dir.data()) ? dir : std::string();
}

}  // namespace

static void BM_PurchaseDeliveryToAcknowledgement(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const std::string dir = TempDir();
  {
    engine::Engine e;
    engine::PlayerPrefs::SetDataFolder(dir + "/data");
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    UnbiasedTime::SetIsValidTime(true);
    const std::string key = platform::GeneratePrivateKeyPem();
    platform::LocalStore* store = platform::Store::Local();
    store->SetDataFolder(dir + "/store");
    store->SetPrivateKey(key);
    IAPPrime::settings().receiptPublicKeyPem = platform::PublicKeyPemOf(key);
    auto* g = engine::GameObject::Create("Managers");
    g->AddComponent<AdsManager>();
    auto* dm = g->AddComponent<DataManager>();
    dm->dataFragmentList = {
        engine::Ref<DataFragment>(engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment")),
        engine::Ref<DataFragment>(engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment")),
        engine::Ref<DataFragment>(
            engine::Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment"))};
    auto* iap = engine::GameObject::Create("IAPPrime")->AddComponent<IAPPrime>();
    for (int i = 0; i < 5; ++i) e.Tick();
    long n = 0;
    for (auto _ : state) {
      const std::string tx = "B" + std::to_string(++n);
      state.PauseTiming();
      const platform::Order order{IAPPrime::MINI_TICKETS, tx,
                                  platform::MakeReceipt({store->appId, IAPPrime::MINI_TICKETS, tx, n}, key)};
      state.ResumeTiming();
      iap->OnPurchasePending(order);
    }
    if (ResourcesDataFragment::cur->Gold() < 250 * n) state.SkipWithError("an order was not credited");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PurchaseDeliveryToAcknowledgement)->Unit(benchmark::kMillisecond);

static void BM_ReceiptCheck(benchmark::State& state) {
  const std::string key = platform::GeneratePrivateKeyPem();
  const std::string pub = platform::PublicKeyPemOf(key);
  const std::string receipt = platform::MakeReceipt({"com.velorim.game", IAPPrime::MINI_TICKETS, "T1", 1}, key);
  for (auto _ : state) benchmark::DoNotOptimize(platform::VerifyReceipt(receipt, pub));
}
BENCHMARK(BM_ReceiptCheck)->Unit(benchmark::kMicrosecond);
