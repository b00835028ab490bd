// The play records' saved record: the first-open date taken once, restored from its 64-bit form,
// and the statistics kept across a round trip.
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

namespace {

// Gives the tests a temporary data folder and a pinned clock, so neither earlier saves nor the
// real date can affect them.
struct PlayRecordStore : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  PlayerRecordDataFragment* Make() {
    auto* store = engine::Resources::Keep(std::make_unique<PlayerRecordDataFragment>());
    // Stores made here share one key, so a second one reads what the first saved; that is how a
    // test plays a restart of the game.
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
  // Only the day is compared, not the time of day.
  EXPECT_EQ(store->gameData.firstOpenGameDate.Date(), UnbiasedTime::TrueDateTime().Date());
  EXPECT_EQ(store->gameData.lastLoseLevelIndex, -1);
  EXPECT_EQ(store->gameData.loseDueToOutOfSlotNum, 0);
  // Untouched data carries a placeholder date in both forms, and the two must agree.
  PlayerRecordDataFragment::Data fresh;
  EXPECT_EQ(fresh.firstOpenGameDate, engine::DateTime(2022, 1, 1));
  EXPECT_EQ(fresh.firstOpenGameDateLong, engine::DateTime(2022, 1, 1).ToBinary());
}

TEST_F(PlayRecordStore, ALaterLoadKeepsTheDateFromItsLongFormAndTheCounts) {
  auto* saved = Make();
  saved->Load();
  // The long form is not set here. Save has to derive it from this date, because the load below
  // gets the date back from the long form after the text has been changed.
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
  // The clock moves on so that a load that wrongly took today's date again would be noticed.
  h.SetDeviceUtc(2026, 4, 1, 0, 0, 0);
  auto* loaded = Make();
  loaded->Load();
  EXPECT_EQ(loaded->gameData.firstOpenGameDate, engine::DateTime(2025, 12, 24, 8, 0, 0));
  EXPECT_EQ(loaded->gameData.loseDueToOutOfSlotNum, 17);
  EXPECT_EQ(loaded->gameData.maxWinStreak, 6);
}

TEST_F(PlayRecordStore, WinStreakAtTheStartAndTheEndOfALevel) {
  auto* level = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  // The record finds the current level through this static pointer, not through an argument.
  LevelDataFragment::cur = level;
  auto* record = Make();
  level->gameData.level = 7;
  // True asks at the start of a level, false at its end, when the current level counts as well.
  // With the last loss at 7, level 9 gives 9 - 7 - 1 = 1 at the start and 9 - 7 = 2 at the end.
  // With no loss the index is -1, so level 7 gives 7 + 1 - 1 = 7. Straight after a loss the start
  // value would be -1 and is held at 0.
  EXPECT_EQ(record->GetFirstWinWinStreak(true), 7);  // never lost: every level so far
  record->gameData.lastLoseLevelIndex = 7;           // this level just lost
  EXPECT_EQ(record->GetFirstWinWinStreak(false), 0);
  EXPECT_EQ(record->GetFirstWinWinStreak(true), 0);
  level->gameData.level = 9;
  EXPECT_EQ(record->GetFirstWinWinStreak(true), 1);
  EXPECT_EQ(record->GetFirstWinWinStreak(false), 2);
}

TEST_F(PlayRecordStore, HardnessBoostNeedsTheLevelAStreakAndASingleLineLot) {
  struct Case {
    const char* what;
    int level;
    int lastLose;
    bool lot;
    bool singleLine;
    int boost;
    int mark;  // lastUsedBoosterLevelIndexMark afterwards (starts at -1)
  };
  // A boost needs at least two wins since the last loss: 25 - 22 - 1 = 2 is enough, 25 - 23 - 1 =
  // 1 is not. The level is marked when it lies below the facade's limit of 20, and in the other
  // cases the mark stays at -1.
  const Case cases[] = {
      {"below the facade's level: 0, and the level is marked", 19, -1, true, true, 0, 19},
      {"at the facade's level with a long streak, single line: 5", 20, -1, true, true, 5, -1},
      {"two wins since the loss: 5", 25, 22, true, true, 5, -1},
      {"one win since the loss: 0", 25, 23, true, true, 0, -1},
      {"a two-line lot: 0", 25, 22, true, false, 0, -1},
      {"no lot: 0", 25, 22, false, false, 0, -1},
  };
  auto* level = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  LevelDataFragment::cur = level;
  auto* managers = engine::GameObject::Create("Managers");
  managers->AddComponent<AdsManager>()->IncreaseHardnessLevel = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* record = Make();
    // Puts the mark back to -1, so a change seen below belongs to this case.
    record->ResetData();
    record->gameData.lastLoseLevelIndex = c.lastLose;
    level->gameData.level = c.level;
    auto* lotObject = engine::GameObject::Create("Lot");
    if (c.lot) lotObject->AddComponent<Game::Scripts::Bus::ParkingLot>()->isSingleLine = c.singleLine;
    EXPECT_EQ(record->GetMixHardnessDueToWinStreak(), c.boost);
    EXPECT_EQ(record->gameData.lastUsedBoosterLevelIndexMark, c.mark);
    // The lot has to be gone before the next case starts; otherwise the case without a lot could
    // still find this one.
    engine::Object::DestroyImmediate(lotObject);
  }
}

}  // namespace
