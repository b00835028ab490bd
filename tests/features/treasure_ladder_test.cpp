// The treasure ladder: the period clock on the trusted local time, the ladder arithmetic with a
// fixture ladder and the shipped one, saved and restored ladder state brought into range, and
// settings refused at load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/TreasureDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "support/Harness.h"

namespace {

using Type = TreasureDataFragment::TreasureType;
using R = TreasureDataFragment::RewardType;
using engine::DateTime;

// Prepares a valid clock, the shipped settings and a player past the unlock level, then loads an
// empty record. Tests that need known costs swap in FixtureLadder. The dates expected below equal
// the device's UTC times, with no zone offset.
struct TreasureLadder : ::testing::Test {
  velorim::test::Harness h;
  TreasureDataFragment* treasure = nullptr;
  LevelDataFragment* levels = nullptr;
  void SetUp() override {
    // The period clock runs on the trusted time, so that time has to count as valid before a test
    // asks about periods.
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    levels = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    ASSERT_TRUE(levels && treasure);
    // Must come before Load, or a record saved by an earlier test would be picked up as this
    // player's ladder.
    engine::PlayerPrefs::DeleteKey(treasure->key);
    levels->gameData.level = 20;            // past the unlock level
    h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);  // a Tuesday: passengers
    treasure->Load();
  }
  /// Costs 10 and 20 in both halves, prizes 1 and 2 gold.
  void FixtureLadder() {
    auto& s = treasure->treasureSetting;
    // Costs are per level, not running totals: the first level takes 10 and the second 20 more, so
    // 30 finishes the ladder. Normal prizes are Gold and VIP prizes are Sort, which lets a check
    // tell from which list a prize came.
    s.minionReqPerLevel = s.busReqPerLevel = {10, 20};
    s.minionRewardBundles = s.busRewardBundles = {{R::Gold, 1}, {R::Gold, 2}};
    s.vipMinionRewardBundles = s.vipBusRewardBundles = {{R::Sort, 1}, {R::Sort, 2}};
  }
  /// The home visit's level-ups: the count moved into progress, then every full level passed.
  int Process(int recorded) {
    // IncreaseLevel pays for one level per call and returns false once the progress no longer
    // covers the cost or the ladder is finished, which ends the loop. With 25 recorded it passes
    // once, paying 10, and leaves 15.
    treasure->SetRecordedNum(recorded);
    treasure->ProcessRecord();
    int passed = 0;
    while (treasure->IncreaseLevel()) ++passed;
    return passed;
  }
};

TEST_F(TreasureLadder, ThePeriodFollowsTheWeekHalves) {
  engine::TimeSpan left;
  EXPECT_TRUE(treasure->CheckNewEventTime(left)) << "a fresh record (2020-01-01) starts a period at once";
  EXPECT_EQ(treasure->gameData.baseOpenTime, DateTime(2026, 3, 9)) << "the week start (Monday)";
  // The first call stored the new start, so asking again in the same period reports nothing new.
  // The time left is filled in either way.
  EXPECT_FALSE(treasure->CheckNewEventTime(left));
  EXPECT_EQ(left, engine::TimeSpan::FromHours(60)) << "Tuesday noon to Friday 00:00";

  // The boundary second itself still belongs to the ending half, with zero time left. The change
  // comes one second later, which the next step checks.
  h.SetDeviceUtc(2026, 3, 13, 0, 0, 0);  // Friday 00:00:00
  EXPECT_FALSE(treasure->CheckNewEventTime(left));
  EXPECT_EQ(treasure->CurrentTreasureType(), Type::Minion);
  EXPECT_EQ(left, engine::TimeSpan::Zero);

  // Puts a level, a VIP claim and the pass in place, so that the renewal has something to wipe.
  treasure->gameData.currentLevel = 2;
  treasure->MarkPrizeClaimed(0, true);
  treasure->gameData.isVipActivated = true;
  h.SetDeviceUtc(2026, 3, 13, 0, 0, 1);
  EXPECT_TRUE(treasure->CheckNewEventTime(left));
  EXPECT_EQ(treasure->CurrentTreasureType(), Type::Bus);
  // From Friday 00:00:01 to Monday 00:00:00.
  EXPECT_EQ(left, engine::TimeSpan::FromDays(3) - engine::TimeSpan::FromSeconds(1));
  EXPECT_EQ(treasure->gameData.baseOpenTime, DateTime(2026, 3, 13));
  EXPECT_EQ(treasure->gameData.lastTreasureType, Type::Bus);
  EXPECT_EQ(treasure->gameData.currentLevel, 0) << "a new ladder";
  EXPECT_FALSE(treasure->gameData.isVipActivated) << "the pass holds one period";
  EXPECT_FALSE(treasure->gameData.minionVipClaimFlag[0]) << "the VIP claims renew with the period";

  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);  // a passenger half, its period started on Monday
  treasure->gameData.lastTreasureType = Type::Minion;
  treasure->gameData.baseOpenTime = DateTime(2026, 3, 9);
  EXPECT_FALSE(treasure->CheckNewEventTime(left));
  // The treasure type is the same as in the stored record, so only the age of the stored start can
  // open a new period here. 19 March is a Thursday, whose week starts on Monday the 16th.
  h.SetDeviceUtc(2026, 3, 19, 12, 0, 0);  // ten days later, a passenger half again
  EXPECT_TRUE(treasure->CheckNewEventTime(left)) << "more than 4 days since the stored start";
  EXPECT_EQ(treasure->gameData.baseOpenTime, DateTime(2026, 3, 16));
}

TEST_F(TreasureLadder, ObjectivesClimbTheLadder) {
  FixtureLadder();
  struct Case {
    int recorded, passed, level, progress;
    std::pair<int, int> shown;
  };
  // Worked through: 9 does not reach 10; 25 pays 10 and shows 15 of 20; 30 pays 10 and 20, leaving
  // 0, and the finished ladder is shown as a full last level, 20 of 20.
  const Case cases[] = {{9, 0, 0, 9, {9, 10}}, {25, 1, 1, 15, {15, 20}}, {30, 2, 2, 0, {20, 20}}};
  for (const Case& c : cases) {
    // Without the reset the leftover of one case would count toward the next.
    treasure->ResetProgress();
    EXPECT_EQ(Process(c.recorded), c.passed) << c.recorded;
    EXPECT_EQ(treasure->gameData.currentLevel, c.level) << c.recorded;
    EXPECT_EQ(treasure->gameData.currentProgress, c.progress) << c.recorded;
    EXPECT_EQ(treasure->GetCurrentAndRequireTruncateProgress(), c.shown) << c.recorded;
  }
  // The checks from here to the next reset rely on the last case, 30, having left the ladder
  // finished.
  EXPECT_TRUE(treasure->IsOutLevel());
  // The untruncated pair gives a marker value for the progress of a finished ladder, so display
  // code needs the truncated form.
  EXPECT_EQ(treasure->GetCurrentAndRequireProgress(),
            (std::pair<int, int>{TreasureDataFragment::OUT_LEVEL_PROGRESS, 20}));
  EXPECT_EQ(treasure->GetCurrentGift(), (TreasureDataFragment::RewardBundle{R::Gold, 2})) << "the last prize";
  treasure->SetRecordedNum(5);
  EXPECT_EQ(treasure->ProcessRecord(), 0) << "a finished ladder takes no more";
  EXPECT_EQ(treasure->RecordedNum(), 5);
  // For a finished ladder the event progress equals its number of levels, here 2.
  EXPECT_FLOAT_EQ(treasure->GetCurrentEventProgress(), 2.0f);

  treasure->ResetProgress();
  // Looks one level ahead of the current one: from level 0 that is the second cost, and from level
  // 1 there is none.
  EXPECT_EQ(treasure->GetNextCost(), 20);
  treasure->gameData.currentLevel = 1;
  EXPECT_EQ(treasure->GetNextCost(), -1) << "at the last level";
  EXPECT_EQ(treasure->GetGift(7, true), (TreasureDataFragment::RewardBundle{R::Sort, 2})) << "index clamped";
  // The clamp follows the flag list, which has 20 entries (0 to 19), not the two levels of this
  // ladder.
  treasure->MarkPrizeClaimed(99, false);
  EXPECT_TRUE(treasure->IsPrizeClaimed(19, false)) << "clamped to the last flag";

  treasure->treasureSetting.minionReqPerLevel = {10};
  treasure->gameData.currentLevel = 0;
  EXPECT_FLOAT_EQ(treasure->GetCurrentEventProgress(), 0.0f) << "a one-level ladder, not finished";
  treasure->gameData.currentLevel = 1;
  EXPECT_FLOAT_EQ(treasure->GetCurrentEventProgress(), 1.0f) << "finished";
}

TEST_F(TreasureLadder, TheShippedLaddersClimbToTheirEnd) {
  ASSERT_EQ(treasure->treasureSetting.Check(), "");
  for (Type type : {Type::Minion, Type::Bus}) {
    // Sets the half directly, so both ladders are climbed without moving the clock.
    treasure->gameData.currentTreasureType = type;
    treasure->ResetProgress();
    const int length = treasure->GetTotalMilestone();
    EXPECT_LE(length,
              type == Type::Minion ? TreasureDataFragment::MINION_PRIZE_NUM : TreasureDataFragment::BUS_PRIZE_NUM);
    int total = 0;
    // The sum of the costs is the exact amount that finishes the ladder, so one recorded unit less
    // would leave the last level open.
    for (int c : treasure->Req()) total += c;
    EXPECT_EQ(Process(total), length);
    EXPECT_TRUE(treasure->IsOutLevel());
    for (int i = 0; i < length; ++i) {
      const auto prize = treasure->GetGift(i, false);
      EXPECT_TRUE(prize.IsResources() || prize.IsChest() || prize.IsGift()) << "a prize with a view, level " << i;
      // A plain resource has an empty content list and skips this loop. For a container it demands
      // plain resources only, so no shipped prize holds a container inside another.
      for (const auto& inner : treasure->GetChestGiftReward(prize.rewardType)) EXPECT_TRUE(inner.IsResources());
    }
  }
}

TEST_F(TreasureLadder, CountsOfRetriedAndWonLevels) {
  FixtureLadder();
  treasure->RecordObject(12, Type::Minion);
  treasure->NukeRecord();  // the level is retried
  EXPECT_EQ(Process(0), 0);
  EXPECT_EQ(treasure->gameData.currentProgress, 0) << "the retried level's count is lost";

  treasure->gameData.shouldClearTreasureOnKillApp = true;  // entering the level
  treasure->RecordObject(12, Type::Minion);
  // The flag is lowered before Save, so the stored record carries it as false and the 12 recorded
  // objects must outlast the restart.
  treasure->gameData.shouldClearTreasureOnKillApp = false;  // the victory screen opened
  treasure->Save();
  // Reset and Load play the restart. The reset touches the saved data and not the settings, so the
  // fixture costs still apply: 12 pays 10, passes one level and leaves 2.
  treasure->ResetData();
  treasure->Load();  // the application was killed after the victory
  EXPECT_EQ(Process(treasure->RecordedNum()), 1);
  EXPECT_EQ(treasure->gameData.currentProgress, 2);
}

TEST_F(TreasureLadder, LadderStateSurvivesASaveAndIsBroughtIntoRange) {
  FixtureLadder();
  treasure->gameData.currentLevel = 1;
  treasure->gameData.currentProgress = 7;
  treasure->gameData.isVipActivated = true;
  treasure->MarkPrizeClaimed(1, true);
  treasure->gameData.baseOpenTime = DateTime(2026, 3, 9);
  treasure->Save();
  // Clears memory so that the values checked below can come only from the stored record.
  treasure->ResetData();
  treasure->Load();
  EXPECT_EQ(treasure->gameData.currentLevel, 1);
  EXPECT_EQ(treasure->gameData.currentProgress, 7);
  EXPECT_TRUE(treasure->gameData.isVipActivated);
  EXPECT_TRUE(treasure->IsPrizeClaimed(1, true));
  EXPECT_EQ(treasure->gameData.baseOpenTime, DateTime(2026, 3, 9));

  struct Case {
    int level, progress, flags;
    int level_after, progress_after;
  };
  // Level -1 rises to 0. Level 3 drops to 2, not 1, because a level equal to the ladder's length
  // is valid and means finished; its progress of -4 becomes 0. The last case is wrong only in its
  // flag list, which grows from 3 entries to 20 while level and progress stay.
  const Case cases[] = {{-1, 5, 20, 0, 5}, {3, -4, 20, 2, 0}, {1, 3, 3, 1, 3}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    treasure->gameData.currentLevel = c.level;
    treasure->gameData.currentProgress = c.progress;
    treasure->gameData.minionClaimFlag.assign(static_cast<size_t>(c.flags), true);
    EXPECT_TRUE(treasure->ClampLadderState()) << c.level;
    EXPECT_EQ(treasure->gameData.currentLevel, c.level_after) << c.level;
    EXPECT_EQ(treasure->gameData.currentProgress, c.progress_after) << c.level;
    EXPECT_EQ(treasure->gameData.minionClaimFlag.size(), 20u) << c.level;
    EXPECT_GT(log.Count(engine::LogLevel::Warning), 0) << c.level;
    // Level 2 is one past the last cost, so the lookup has to hold for a finished ladder too. 10
    // is the smallest cost in the fixture.
    EXPECT_GE(treasure->GetCurrentCost(), 10) << "never an index outside the costs";
  }
  // The return value tells whether anything was changed, so a second run on repaired state gives
  // false.
  EXPECT_FALSE(treasure->ClampLadderState()) << "nothing left to repair";

  // A stored record with a level past the ladder and a twin that is no date.
  treasure->gameData.currentLevel = 9;
  treasure->Save();
  nlohmann::json stored = nlohmann::json::parse(engine::PlayerPrefs::GetString(treasure->key));
  stored["baseOpenTimeLong"] = 0x3FFFFFFFFFFFFFFF;  // ticks past the last date
  engine::PlayerPrefs::SetString(treasure->key, stored.dump());
  engine::LogCapture log;
  treasure->Load();
  // 9 comes down to the ladder's length, which is the finished state.
  EXPECT_EQ(treasure->gameData.currentLevel, 2);
  EXPECT_EQ(treasure->gameData.baseOpenTime, DateTime(2026, 3, 9)) << "the date text is kept";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "baseOpenTime"));
}

TEST(TreasureSettings, BrokenLaddersAreRefused) {
  const auto bundle = nlohmann::json{{"rewardType", 0}, {"num", 1}};
  // Builds a settings asset in which only the passenger half varies. The bus half always has one
  // cost and one prize, so a refusal can be traced to the costs and prize count passed in.
  const auto ladder = [&](nlohmann::json req, int prizes) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < prizes; ++i) list.push_back(bundle);
    nlohmann::json s;
    s["minionReqPerLevel"] = req;
    s["busReqPerLevel"] = {5};
    s["minionRewardBundles"] = s["vipMinionRewardBundles"] = list;
    // The array is spelled out because braces around a single JSON value may copy that value
    // instead of wrapping it, depending on the compiler.
    s["busRewardBundles"] = s["vipBusRewardBundles"] = nlohmann::json::array({bundle});
    return nlohmann::json{{"key", "K"}, {"treasureSetting", s}};
  };
  struct Case {
    const char* what;
    nlohmann::json asset;
    bool accepted;
  };
  // Each refused asset breaks one rule alone. The empty half, for instance, has 0 costs and 0
  // prizes, so the counts agree and only the lack of levels is wrong.
  const Case cases[] = {
      {"a usable ladder", ladder({10, 20}, 2), true},
      {"a half without levels", ladder(nlohmann::json::array(), 0), false},
      {"a cost of 0", ladder({10, 0}, 2), false},
      {"a negative cost", ladder({-3}, 1), false},
      {"fewer prizes than costs", ladder({10, 20}, 1), false},
  };
  velorim::test::Harness h;
  for (const Case& c : cases) {
    // A new fragment and a new capture per case keep the settings and errors of one asset out of
    // the next.
    TreasureDataFragment t;
    engine::LogCapture log;
    EXPECT_EQ(t.FromJson(c.asset), c.accepted) << c.what;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "settings refused"), !c.accepted) << c.what;
  }
}

}  // namespace
