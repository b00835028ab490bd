// The travel offer's saved record: defaults, a round trip, and the claim flags read back in place.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

namespace {

// Passes one record through PlayerPrefs and compares what comes back. Make gives separate stores
// under the same key, so a second store can learn the first one's values only through Save and
// Load. The fixture points PlayerPrefs at its own temporary folder before each test body runs.
struct TravelOfferStore : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  void SetUp() override { engine::PlayerPrefs::SetDataFolder(folder.path()); }
  TravelOfferDataFragment* Make() {
    auto* store = engine::Resources::Keep(std::make_unique<TravelOfferDataFragment>());
    store->key = "TravelOfferDataFragment";
    return store;
  }
};

TEST_F(TravelOfferStore, NothingStoredGivesAFreshRecord) {
  auto* store = Make();
  // A stray value set before Load shows that loading with nothing stored overwrites the record
  // instead of leaving its fields alone.
  store->gameData.levelPassed = 9;
  store->Load();
  EXPECT_EQ(store->gameData.saleIndex, -1);
  EXPECT_EQ(store->gameData.levelPassed, 0);
  EXPECT_EQ(store->gameData.eventTime, engine::DateTime::MinValue);
  EXPECT_EQ(store->gameData.claimFlag, engine::ArrayField<bool>(10, false));
  EXPECT_EQ(store->IAPPackId(), "com.velorim.traveloffer099");
}

TEST_F(TravelOfferStore, ARoundTripKeepsTheClaimFlagsInPlace) {
  auto* saved = Make();
  saved->gameData.isUnlock = true;
  saved->gameData.eventTime = engine::DateTime(2026, 3, 6);
  saved->gameData.levelPassed = 14;
  saved->gameData.saleIndex = 2;
  saved->gameData.isPackBought = true;
  // Flags 0 and 3 leave a gap, so a list that is shifted or appended after the defaults shows up
  // at a wrong index.
  saved->gameData.claimFlag[0] = true;
  saved->gameData.claimFlag[3] = true;
  saved->Save();
  auto* loaded = Make();
  loaded->Load();
  // Ten flags, the claimed ones where they were: a stored list is not added after the defaults.
  ASSERT_EQ(loaded->gameData.claimFlag.size(), 10u);
  EXPECT_TRUE(loaded->gameData.claimFlag[0]);
  EXPECT_FALSE(loaded->gameData.claimFlag[1]);
  EXPECT_TRUE(loaded->gameData.claimFlag[3]);
  EXPECT_TRUE(loaded->gameData.isUnlock);
  EXPECT_EQ(loaded->gameData.eventTime, engine::DateTime(2026, 3, 6));
  EXPECT_EQ(loaded->gameData.levelPassed, 14);
  EXPECT_TRUE(loaded->gameData.isPackBought);
  // The price step is checked through its pack: step 2 gives 299, while a fresh record's -1 gives
  // 099.
  EXPECT_EQ(loaded->IAPPackId(), "com.velorim.traveloffer299");
  // Loading and saving again changes nothing.
  loaded->Save();
  // This text is the baseline; a claim list that grew with each load would make the second save
  // differ.
  const std::string once = engine::PlayerPrefs::GetString("TravelOfferDataFragment");
  loaded->Load();
  loaded->Save();
  EXPECT_EQ(engine::PlayerPrefs::GetString("TravelOfferDataFragment"), once);
}

}  // namespace
