// A child buys packs and is killed at random moments; after every restart each paid order has
// been credited exactly once and acknowledged.
#ifdef VELORIM_IAP_KILL_CHILD
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "monetisation/IapFixture.h"
#include "support/KillChild.h"

using namespace iap_test;

namespace {

// Runs a buying child process, kills it after a random amount of progress, then opens the same
// folders in this process and compares the wallet with the store's own order history. The folders
// live through all runs, so orders pile up and each run checks every order so far.
struct Credit {
  int gold, refresh, clear, sort;
};

// An id missing here counts as zero, so a product the child buys must be listed if it pays gold or
// boosters.
Credit CreditOf(const std::string& id) {
  if (id == IAPPrime::MINI_TICKETS) return {250, 0, 0, 0};
  if (id == IAPPrime::SMALL_TICKETS) return {1100, 0, 0, 0};
  if (id == IAPPrime::MEDIUM_TICKETS) return {2250, 0, 0, 0};
  if (id == IAPPrime::BOOSTER_PACK) return {0, 2, 2, 2};
  return {0, 0, 0, 0};
}

TEST(IapKill, EveryPaidOrderIsCreditedOnceAcrossKills) {
  Folders f;
  {
    // Written before the first child starts, into the store folder that the child and this process
    // share.
    std::ofstream key(std::string(f.store.path()) + "/store_standin_key.pem");
    key << TestPrivateKey();
  }
  const uint32_t seed = velorim::test::KillTestSeed(20260504);
  std::mt19937 rng(seed);
  // The seed is printed with a failure, so the same draws can be repeated.
  SCOPED_TRACE("seed " + std::to_string(seed));
  for (int run = 0, runs = velorim::test::KillTestRuns(12); run < runs; ++run) {
    // From 1 to 3.
    const int lines = 1 + static_cast<int>(rng() % 3);
    const unsigned spin = rng() % 3000000;
    const long announced = velorim::test::RunAndKill(
        {VELORIM_IAP_KILL_CHILD, f.data.path(), f.store.path(), VELORIM_ASSETS_DIR, ProductsFile()}, lines, spin);
    ASSERT_GT(announced, 0) << "run " << run << ": the child did not start";

    Shop s(f.data.path(), f.store.path());
    s.Boot();
    s.h->RunFrames(2);
    const auto history = s.store->History();
    EXPECT_TRUE(s.store->UnacknowledgedOrders().empty()) << "run " << run;
    // Rebuilt from the whole history in each run, starting from the 300 gold of a new wallet.
    Credit expected{300, 0, 0, 0};
    bool removeAds = false;
    std::set<std::string> paid;
    for (const auto& [tx, product] : history) {
      paid.insert(tx);
      const Credit c = CreditOf(product);
      expected.gold += c.gold;
      expected.refresh += c.refresh;
      expected.clear += c.clear;
      expected.sort += c.sort;
      removeAds = removeAds || product == IAPPrime::REMOVE_ADS;
    }
    const auto& granted = s.iap->Granted().transactionIds;
    EXPECT_EQ(std::set<std::string>(granted.begin(), granted.end()), paid) << "run " << run;
    // The set comparison above hides duplicates. An order granted twice makes this list longer
    // than the set.
    EXPECT_EQ(granted.size(), paid.size()) << "run " << run << ": an order was granted twice";
    const Wallet w = s.Balance();
    EXPECT_EQ(w.gold, expected.gold) << "run " << run;
    EXPECT_EQ(w.refresh, expected.refresh) << "run " << run;
    EXPECT_EQ(w.clear, expected.clear) << "run " << run;
    EXPECT_EQ(w.sort, expected.sort) << "run " << run;
    EXPECT_EQ(AdsManager::isNoAds, removeAds) << "run " << run;
    // Closes the session before the next child opens the same folders.
    s.h->Quit();
  }
}

}  // namespace
#endif
