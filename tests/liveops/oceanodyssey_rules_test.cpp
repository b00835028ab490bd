// Doduz Orezuva's store on chosen dates: the unlock gate, the open-day window, enrolment and the
// streak scoring, losses and killed levels, the saved record and the player's one row, the table
// refresh age, the rank cheat and the day's end on the trusted clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "support/Harness.h"

namespace {

using Multiplier = OceanOdysseyDataFragment::MultiplierType;

struct OceanOdysseyRules : ::testing::Test {
  velorim::test::Harness h;
  OceanOdysseyDataFragment* store = nullptr;
  LevelDataFragment* levels = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    // With no offset, local midnight and UTC midnight are the same moment, so the hours given to
    // At() are also the event's day hours.
    h.SetUtcOffsetMinutes(0);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    levels = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    ASSERT_TRUE(engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment"));
    store = engine::Resources::Load<OceanOdysseyDataFragment>("liveops/OceanOdysseyDataFragment");
    ASSERT_TRUE(levels && store);
    engine::PlayerPrefs::DeleteKey(store->key);
    // The result of the first unlock check has a key of its own, apart from the record. Left in
    // place, it would stop IsUnlock() from checking the level again and Unlocked() would fail.
    engine::PlayerPrefs::DeleteKey(OceanOdysseyDataFragment::kUnlockKey);
    store->Load();
  }
  /// 2026-12-`day` (28 Monday ... 31 Thursday; 32 is Friday 2027-01-01) at the given time.
  void At(int day, int hour, int minute = 0, int second = 0) {
    // Days past 31 run on into January, so a test can cross the year's end by counting up: 32 - 31
    // gives 1 January.
    if (day > 31)
      h.SetDeviceUtc(2027, 1, day - 31, hour, minute, second);
    else
      h.SetDeviceUtc(2026, 12, day, hour, minute, second);
  }
  void Unlocked() {
    levels->gameData.level = 60;
    // IsUnlock() is more than a query: this first call stores the unlock that later steps rely on.
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(store->IsUnlock());
  }
  /// A level entered and won with base `score` (the victory clears the kill flag).
  void Win(int score = 1) {
    // The order is that of real play: enter, join check, win. Without the join check the win would
    // not enrol the player, and a flag left set would make the next Load treat the level as
    // killed.
    store->data().shouldTakeLiveOnKillApp = true;
    store->CheckJoinOceanOdessey();
    store->OnUserWin(score);
    store->data().shouldTakeLiveOnKillApp = false;
  }
  // Goes through CurrentPlayerData(), which follows the player's row in the table, not through the
  // separate currentPlayerData field.
  int64_t PlayerScore() { return store->data().CurrentPlayerData().sc; }
};

TEST_F(OceanOdysseyRules, TheFirstCheckNeedsALevelPast45AndStaysUnlocked) {
  // 45 is the edge, as the level must be greater. The failed check is remembered, so 46 fails too
  // until the key is deleted.
  levels->gameData.level = 45;
  EXPECT_FALSE(store->IsUnlock()) << "no game manager: 45 > 45 fails";
  levels->gameData.level = 46;
  EXPECT_FALSE(store->IsUnlock()) << "the first check happens once per installation";
  engine::PlayerPrefs::DeleteKey(OceanOdysseyDataFragment::kUnlockKey);
  EXPECT_TRUE(store->IsUnlock());
  levels->gameData.level = 3;
  EXPECT_TRUE(store->IsUnlock()) << "once unlocked, always unlocked";
}

TEST_F(OceanOdysseyRules, ALevelEnteredThursdayNightAndWonFridayCountsNothing) {
  Unlocked();
  At(31, 23, 58);
  store->CheckJoinOceanOdessey();
  EXPECT_TRUE(store->data().IsCanJoinEvent);
  At(32, 0, 1);
  // IsCanJoinEvent is still true from Thursday, so the win has to look at the day again. Trusting
  // the flag would enrol the player on a closed day.
  store->OnUserWin(1);
  EXPECT_FALSE(store->data().hasStartedEvent);
  EXPECT_EQ(store->data().multiplier, Multiplier::x1);
  EXPECT_TRUE(store->data().cachedResponseJoinOceanOdyssey.arr.empty());
}

TEST_F(OceanOdysseyRules, TheFirstWinEnrolsAndTheStreakMultipliesEveryWin) {
  Unlocked();
  At(30, 10);
  store->OnUserWin(1);
  EXPECT_FALSE(store->data().hasStartedEvent) << "no level was entered on an open day";
  Win();
  const auto& table = store->data().cachedResponseJoinOceanOdyssey.arr;
  // The table is 49 rivals and the player. The first win is paid at x1, and the streak rises to x5
  // after that, which is why the score is 1.
  ASSERT_EQ(table.size(), 50u);
  EXPECT_EQ(std::count_if(table.begin(), table.end(), OceanOdysseyDataFragment::IsRival), 49);
  EXPECT_EQ(PlayerScore(), 1);
  EXPECT_EQ(store->data().multiplier, Multiplier::x5);
  // From 10:00 to midnight is 14 hours; one second less gives the last second of the day.
  EXPECT_EQ(store->data().timeEndEvent, OceanOdysseyDataFragment::TrustedNowSeconds() + 14 * 3600 - 1)
      << "today's 23:59:59";

  int64_t before = PlayerScore();
  std::vector<int64_t> gains;
  for (int i = 0; i < 5; ++i) {
    Win();
    gains.push_back(PlayerScore() - before);
    before = PlayerScore();
  }
  // Each win is paid at the multiplier reached before it: x5, x10, x20, x100. The fifth stays at
  // x100, the top step.
  EXPECT_EQ(gains, (std::vector<int64_t>{5, 10, 20, 100, 100}));

  store->OnUserDefeat();
  EXPECT_EQ(store->data().lastGainScore, 0);
  Win();
  EXPECT_EQ(PlayerScore() - before, 1) << "a loss sets the streak back to x1";
  // The win after the loss already raised x1 to x5, so two more pass x10 and reach x20. The hard
  // win then pays 2 * 20 = 40, while lastGainScore keeps the base 2.
  for (int i = 0; i < 2; ++i) Win();
  ASSERT_EQ(store->data().multiplier, Multiplier::x20);
  before = PlayerScore();
  Win(2);
  EXPECT_EQ(PlayerScore() - before, 40) << "a hard win at x20";
  EXPECT_EQ(store->data().lastGainScore, 2);
}

TEST_F(OceanOdysseyRules, ALevelKilledAtX20RestartsAtX1OnlyWhileTheEventRuns) {
  Unlocked();
  At(30, 10);
  for (int i = 0; i < 3; ++i) Win();
  ASSERT_EQ(store->data().multiplier, Multiplier::x20);
  store->data().shouldTakeLiveOnKillApp = true;  // entering the next level, then the kill
  // Saving with the flag still set and loading again stands for the kill. Load takes the set flag
  // as a lost level, resets the streak and clears the flag so the loss counts once.
  store->Save();
  store->Load();
  EXPECT_EQ(store->data().multiplier, Multiplier::x1);
  EXPECT_EQ(store->data().prevMultiplier, Multiplier::x1);
  EXPECT_EQ(store->data().lastGainScore, 0);
  EXPECT_FALSE(store->data().shouldTakeLiveOnKillApp);

  store->data().multiplier = Multiplier::x10;
  // The Load above cleared the flag, so it is set again for the Friday case.
  store->data().shouldTakeLiveOnKillApp = true;
  store->Save();
  At(32, 9);  // Friday: not in progress, the flag and the streak stay
  store->Load();
  EXPECT_EQ(store->data().multiplier, Multiplier::x10);
  EXPECT_TRUE(store->data().shouldTakeLiveOnKillApp);
}

TEST_F(OceanOdysseyRules, TheRecordKeepsOnePlayerRowAndWritesTheClaimableCount) {
  Unlocked();
  At(30, 10);
  Win();
  Win();
  store->data().ChangeRewardState(0, OceanOdysseyDataFragment::RewardState::Claimable, false);
  store->data().ChangeRewardState(3, OceanOdysseyDataFragment::RewardState::Claimable, false);
  store->Save();
  const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString(store->key));
  for (const char* k :
       {"HasShownTutorial", "PrevMultiplier", "Multiplier", "CurrentMilestoneProgress", "ShouldDefeatOnKillApp",
        "CachedResponseJoinOceanOdyssey", "FakePlayers", "CurrentPlayerData", "TimeEndEvent", "LastFakeScoreTickUtc",
        "RewardStates", "HasShowPopupOnNewSession", "isUnlock", "IsCanJoinEvent"})
    EXPECT_TRUE(saved.contains(k)) << k;
  // Two states were made claimable, so Save writes 2. The multiplier goes out as its plain number:
  // x10 after two wins.
  EXPECT_EQ(saved["TotalClaimableReward"], 2);
  EXPECT_EQ(saved["Multiplier"], 10);

  auto edited = saved;
  // The count is derived from the reward states, so the edited 9 must be ignored on loading and
  // come out as 2 again.
  edited["TotalClaimableReward"] = 9;
  edited["CurrentPlayerData"]["sc"] = 999;  // a stale separate copy: the table's row wins
  engine::PlayerPrefs::SetString(store->key, edited.dump());
  store->Load();
  EXPECT_EQ(store->data().TotalClaimableReward(), 2);
  EXPECT_EQ(PlayerScore(), 6);
  Win();  // points after the restart land in the ranked row
  const auto& table = store->data().cachedResponseJoinOceanOdyssey.arr;
  const auto row = std::find_if(table.begin(), table.end(), [](const auto& r) { return r.isPlayer; });
  ASSERT_NE(row, table.end());
  // The two earlier wins gave 1 + 5 = 6 and this one adds 10 at x10. Points added to the stale
  // copy instead would leave the ranked row at 6.
  EXPECT_EQ(row->sc, 16);
  EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const auto& r) { return r.isPlayer; }), 1);
}

TEST_F(OceanOdysseyRules, ASavedEventReloadsToTheSameRecord) {
  Unlocked();
  At(30, 10);
  for (int i = 0; i < 3; ++i) Win();
  // The tick runs before the save so that whatever it changes in the table has to survive the
  // reload as well.
  store->ApplyFakePlayerScoreTickToLeaderboard(true);
  store->Save();
  const std::string once = engine::PlayerPrefs::GetString(store->key);
  store->Load();
  store->Save();
  // Comparing the whole text catches a field that is lost, added or rounded on the way, with no
  // need to name it.
  EXPECT_EQ(engine::PlayerPrefs::GetString(store->key), once);
  EXPECT_EQ(store->data().RewardStates().size(), 15u) << "a reload does not add states";
}

TEST_F(OceanOdysseyRules, AnUnreadableRecordStartsFreshAndIsKeptAside) {
  // The text lacks its closing brace, so it cannot be parsed at all. Load must fall back to
  // defaults and keep the old text under the "_corrupt" key.
  engine::PlayerPrefs::SetString(store->key, "{\"Multiplier\": \"lots\"");
  store->Load();
  EXPECT_EQ(store->data().multiplier, Multiplier::x1);
  EXPECT_EQ(store->data().RewardStates().size(), 15u);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(store->key + "_corrupt"));
}

TEST_F(OceanOdysseyRules, TheTableRefreshesOnceIn600SecondsUnlessAWinOrTheAssetAsks) {
  Unlocked();
  At(30, 10);
  Win();  // enrols; the win asks for the next opening to refresh
  // IsNeedToFetchData() changes state: a true answer uses up the win's request and starts the age
  // again. Hence 599 s later it is false, at 601 s true, and false when asked again at once.
  EXPECT_TRUE(store->IsNeedToFetchData());
  At(30, 10, 9, 59);
  EXPECT_FALSE(store->IsNeedToFetchData()) << "a second opening within 600 s";
  At(30, 10, 10, 1);
  EXPECT_TRUE(store->IsNeedToFetchData());
  EXPECT_FALSE(store->IsNeedToFetchData());
  Win();
  EXPECT_TRUE(store->IsNeedToFetchData());
  store->IsAllwaysFetch = true;
  EXPECT_TRUE(store->IsNeedToFetchData());
}

TEST_F(OceanOdysseyRules, TheRankCheatPlacesThePlayer) {
  Unlocked();
  At(30, 10);
  Win();
  auto& d = store->data();
  struct Case {
    int target, rank;
  } cases[] = {{0, 1}, {5, 5}, {200, 50}};
  for (const Case& c : cases) {
    store->CheatSetPlayerLeaderboardRank(c.target);
    EXPECT_EQ(d.CurrentPlayerData().rank, c.rank) << c.target;
    EXPECT_EQ(d.currentPlayerData.sc, d.CurrentPlayerData().sc) << c.target;
    EXPECT_EQ(d.cachedResponseJoinOceanOdyssey.arr.size(), 50u) << c.target;
  }
  store->CheatSetPlayerLeaderboardRank(0);
  // The reference is to the vector itself, so after the second cheat it shows the new scores: 850
  // for the player in fifth place and 750 for the row below.
  const auto& table = d.cachedResponseJoinOceanOdyssey.arr;
  EXPECT_EQ(table[0].sc - table[1].sc, 100);
  store->CheatSetPlayerLeaderboardRank(5);
  EXPECT_EQ(table[4].sc, 850);
  EXPECT_EQ(table[0].sc, 1200);
  EXPECT_EQ(table[5].sc, 750);
}

TEST_F(OceanOdysseyRules, ANightAwayEndsTheEventAtMidnightAndAFinishedRank11IsNotPaid) {
  auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  ASSERT_TRUE(manager && DataManager::ins);
  Unlocked();
  At(31, 22);
  Win();
  store->CalculateTime();
  EXPECT_EQ(store->playTimeLeft, 2 * 3600 - 1);
  h.Pause();
  At(32, 8);
  h.Resume();
  // Nothing is called on the store after the resume. Two frames have to be enough for the event to
  // notice that midnight has passed.
  h.RunFrames(2);
  EXPECT_TRUE(store->data().hasFinishedEvent);
  EXPECT_FALSE(store->IsEventInprogress());
  // Day and event stay the same for both cheats, so the rank alone turns IsRewardable() from false
  // to true.
  store->CheatSetPlayerLeaderboardRank(11);
  EXPECT_FALSE(store->IsRewardable());
  EXPECT_FALSE(store->IsEventOpen()) << "Friday: the button stays hidden";
  store->CheatSetPlayerLeaderboardRank(4);
  EXPECT_TRUE(store->IsRewardable());
}

TEST_F(OceanOdysseyRules, TheDayClockFinishesAnEventBegunOnAnEarlierDay) {
  Unlocked();
  At(29, 15);
  Win();
  // Wednesday is itself an open day, so the event does not end because the day is closed. It ends
  // because its stamp belongs to Tuesday.
  At(30, 9);
  store->CalculateTime();
  EXPECT_TRUE(store->data().hasFinishedEvent);
  EXPECT_TRUE(store->IsEventFinished());
  // The reset drops the enrolment and the table but keeps the unlock, so the player can join again
  // without another level check.
  store->ResetEvent();
  EXPECT_FALSE(store->data().hasStartedEvent);
  EXPECT_TRUE(store->data().isUnlock);
  EXPECT_TRUE(store->data().cachedResponseJoinOceanOdyssey.arr.empty());
}

}  // namespace
