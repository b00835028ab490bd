// The treasure store's recording side: the week half on the trusted local clock, the sticky unlock
// gate, the recorded count and what survives a save, a load and a kill during a level.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/TreasureDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "support/Harness.h"

namespace {

using Type = TreasureDataFragment::TreasureType;

// Both stores come from the real asset folder, and the treasure's saved key is deleted, so a test
// that calls Load starts from no saved record. The fixture keeps plain pointers and deletes
// neither store.
struct TreasureStore : ::testing::Test {
  velorim::test::Harness h;
  TreasureDataFragment* treasure = nullptr;
  LevelDataFragment* levels = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    levels = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    ASSERT_TRUE(levels && treasure);
    // Without this a record saved by an earlier test would be what Load reads, and the checks on a
    // fresh record would fail.
    engine::PlayerPrefs::DeleteKey(treasure->key);
  }
};

TEST_F(TreasureStore, TheWeekHalfFollowsTheTrustedLocalClock) {
  h.SetUtcOffsetMinutes(7 * 60);
  struct Case {
    const char* what;
    int day, hour, minute, second;  // UTC, 2026-03; local is 7 h later
    Type expected;
  };
  // With the 7 h offset, 17:00 UTC on Thursday 12 is Friday 00:00 local. The change to Bus comes
  // strictly after that instant, while the change back to Minion already holds at Monday 00:00:00
  // local, which is 17:00 UTC on Sunday 15.
  const Case cases[] = {
      {"Monday 00:00 local", 15, 17, 0, 0, Type::Minion},
      {"Thursday evening", 12, 10, 0, 0, Type::Minion},
      {"Friday 00:00:00 local still collects passengers", 12, 17, 0, 0, Type::Minion},
      {"one second later, vehicles", 12, 17, 0, 1, Type::Bus},
      {"Sunday 23:59 local", 15, 16, 59, 0, Type::Bus},
  };
  for (const Case& c : cases) {
    h.SetDeviceUtc(2026, 3, c.day, c.hour, c.minute, c.second);
    // The half has to be worked out again after each move of the clock, before the two reads
    // below.
    treasure->CheckTreasureType();
    EXPECT_EQ(treasure->CurrentTreasureType(), c.expected) << c.what;
    EXPECT_EQ(treasure->IsRed(), c.expected == Type::Minion) << c.what;
  }
}

TEST_F(TreasureStore, ObjectivesCountOnlyWhileOpenAndForTheCurrentHalf) {
  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);  // a Tuesday: passengers
  treasure->Load();
  EXPECT_EQ(treasure->CurrentTreasureType(), Type::Minion) << "a fresh record takes the current half";
  EXPECT_EQ(treasure->gameData.baseOpenTime, engine::DateTime(2020, 1, 1));

  // The gate lies between 14 and 15: an object recorded at 14 is dropped and leaves the opened
  // flag false, while the first one recorded at 15 both sets the flag and counts.
  levels->gameData.level = 14;
  treasure->RecordObject(16, Type::Minion);
  EXPECT_EQ(treasure->RecordedNum(), 0) << "below the unlock level nothing counts";
  EXPECT_FALSE(treasure->gameData.isTreasureOpened);

  levels->gameData.level = 15;
  treasure->RecordObject(16, Type::Minion);
  treasure->RecordObject(1, Type::Bus);
  EXPECT_EQ(treasure->RecordedNum(), 16) << "without a lot the factor is 1; the other half's objects do not count";
  EXPECT_TRUE(treasure->gameData.isTreasureOpened);

  levels->gameData.level = 3;  // a later rise of the unlock level (or a lower level) keeps it open
  // The flag set at level 15 decides here, not the level of 3, so 16 + 24 gives 40.
  treasure->RecordObject(24, Type::Minion);
  EXPECT_EQ(treasure->RecordedNum(), 40);

  // Only 5 of the 40 objects fit below the int32 maximum. A plain addition would overflow, so the
  // sum has to be limited before it is stored.
  treasure->SetRecordedNum(std::numeric_limits<int32_t>::max() - 5);
  treasure->RecordObject(40, Type::Minion);
  EXPECT_EQ(treasure->RecordedNum(), std::numeric_limits<int32_t>::max()) << "the count stops at the top";

  treasure->NukeRecord();
  EXPECT_EQ(treasure->RecordedNum(), 0);
}

TEST_F(TreasureStore, TheCountIsSavedAndLostWhenTheLevelWasKilled) {
  h.SetDeviceUtc(2026, 3, 14, 12, 0, 0);  // a Saturday: vehicles
  treasure->Load();
  // The flag is set by hand, so the record below counts whatever level the level store holds.
  treasure->gameData.isTreasureOpened = true;
  treasure->RecordObject(3, Type::Bus);
  treasure->gameData.baseOpenTime = engine::DateTime(2026, 3, 13);
  treasure->Save();

  // The record in memory is reset first, so the values checked after Load must have come through
  // the save.
  treasure->ResetData();
  treasure->Load();
  EXPECT_EQ(treasure->RecordedNum(), 3) << "a won level keeps its count until it is processed";
  EXPECT_EQ(treasure->gameData.baseOpenTime, engine::DateTime(2026, 3, 13));
  EXPECT_EQ(treasure->CurrentTreasureType(), Type::Bus);
  EXPECT_EQ(treasure->gameData.minionClaimFlag.size(), 20u) << "the claim flags keep their length";
  EXPECT_EQ(treasure->gameData.busVipClaimFlag.size(), 15u);

  // The count of 3 is saved together with the flag. Load then drops the count and clears the flag,
  // so the flag costs the player one count and not every later one.
  treasure->gameData.shouldClearTreasureOnKillApp = true;  // set while a level is played
  treasure->Save();
  treasure->Load();
  EXPECT_EQ(treasure->RecordedNum(), 0) << "the application was killed during the level";
  EXPECT_FALSE(treasure->gameData.shouldClearTreasureOnKillApp);
}

}  // namespace
