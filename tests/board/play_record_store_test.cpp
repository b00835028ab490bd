// The play records' saved record: the first-open date taken once, restored from its 64-bit form,
// and the statistics kept across a round trip.
#include <gtest/gtest.h>

#include <memory>

#include "board/PlayerRecordDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

namespace {

struct PlayRecordStore : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  PlayerRecordDataFragment* Make() {
    auto* store = engine::Resources::Keep(std::make_unique<PlayerRecordDataFragment>());
    store->key = "PlayerRecordDataFragment";
    return store;
  }
  void SetUp() override {
    engine::PlayerPrefs::SetDataFolder(folder.path());
    UnbiasedTime::SetIsValidTime(true);
    h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  }
};

TEST_F(PlayRecordStore, AFirstLoadTakesTodayAsTheFirstOpenDate) {
  auto* store = Make();
  store->Load();
  EXPECT_TRUE(store->gameData.isSaveFirstOpen);
  EXPECT_EQ(store->gameData.firstOpenGameDate.Date(), UnbiasedTime::TrueDateTime().Date());
  EXPECT_EQ(store->gameData.lastLoseLevelIndex, -1);
  EXPECT_EQ(store->gameData.loseDueToOutOfSlotNum, 0);
  PlayerRecordDataFragment::Data fresh;
  EXPECT_EQ(fresh.firstOpenGameDate, engine::DateTime(2022, 1, 1));
  EXPECT_EQ(fresh.firstOpenGameDateLong, engine::DateTime(2022, 1, 1).ToBinary());
}

TEST_F(PlayRecordStore, ALaterLoadKeepsTheDateFromItsLongFormAndTheCounts) {
  auto* saved = Make();
  saved->Load();
  saved->gameData.firstOpenGameDate = engine::DateTime(2025, 12, 24, 8, 0, 0);
  saved->gameData.loseDueToOutOfSlotNum = 17;
  saved->gameData.maxWinStreak = 6;
  saved->Save();
  // The date text is edited behind the store's back; the long form wins.
  auto text = engine::PlayerPrefs::GetString("PlayerRecordDataFragment");
  auto at = text.find("2025-12-24");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 10, "2030-01-01");
  engine::PlayerPrefs::SetString("PlayerRecordDataFragment", text);
  h.SetDeviceUtc(2026, 4, 1, 0, 0, 0);
  auto* loaded = Make();
  loaded->Load();
  EXPECT_EQ(loaded->gameData.firstOpenGameDate, engine::DateTime(2025, 12, 24, 8, 0, 0));
  EXPECT_EQ(loaded->gameData.loseDueToOutOfSlotNum, 17);
  EXPECT_EQ(loaded->gameData.maxWinStreak, 6);
}

}  // namespace
