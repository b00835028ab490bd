// The leaderboard store's contest calendar and read-outs: the week start on the UTC+7 clock, the
// week mark restored from its stamp, the player's own row, and the view time.
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerFixture.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "support/Harness.h"

namespace {

// Points PlayerPrefs at a temporary folder and marks the clock valid before each test. Stores made
// by Make share one key, so a second store can load what the first one saved; the resource list
// keeps them alive and the tests hold plain pointers.
struct LeaderboardStore : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  LeaderboardDataFragment* Make() {
    auto* store = engine::Resources::Keep(std::make_unique<LeaderboardDataFragment>());
    store->key = "LeaderboardDataFragment";
    return store;
  }
  void SetUp() override {
    engine::PlayerPrefs::SetDataFolder(folder.path());
    UnbiasedTime::SetIsValidTime(true);
  }
};

TEST_F(LeaderboardStore, AFreshRecordStartsItsWeekOnMondayOfTheUtcPlus7Clock) {
  struct Case {
    const char* what;
    int day, hour;  // March 2026, UTC
    int mondayDay;  // the week start's day of March
  };
  const Case cases[] = {
      {"Tuesday noon UTC", 10, 12, 9},
      {"Sunday 16:59 UTC is still Sunday at UTC+7", 15, 16, 9},
      {"Sunday 17:00 UTC is Monday 00:00 at UTC+7", 15, 17, 16},
      {"Monday 03:00 UTC", 16, 3, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock must be set before Load, because a fresh record takes its week start from the
    // current time. Only the Sunday 16 o'clock case gets 59 minutes, which puts it at 23:59 on the
    // UTC+7 clock, one minute before the new week.
    h.SetDeviceUtc(2026, 3, c.day, c.hour, c.day == 15 && c.hour == 16 ? 59 : 0, 0);
    auto* store = Make();
    store->Load();
    EXPECT_EQ(store->gameData.weeklyLastResetTimePoint.Date(), engine::DateTime(2026, 3, c.mondayDay));
    // Date() drops the time of day, so the hour is checked separately.
    EXPECT_EQ(store->gameData.weeklyLastResetTimePoint.Hour(), 0);
  }
}

TEST_F(LeaderboardStore, TheWeekMarkIsRestoredFromItsStamp) {
  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  auto* saved = Make();
  saved->ResetData();
  saved->gameData.weeklyLastResetTimePoint = engine::DateTime(2026, 2, 23);
  saved->Save();
  // The date text is edited behind the store's back; the stamp wins.
  auto text = engine::PlayerPrefs::GetString("LeaderboardDataFragment");
  auto at = text.find("2026-02-23");
  // Without this stop, a change in the saved date format would send npos to replace, which throws.
  ASSERT_NE(at, std::string::npos);
  // Old and new text are both 10 characters long, so the rest of the record is untouched.
  text.replace(at, 10, "2027-01-01");
  engine::PlayerPrefs::SetString("LeaderboardDataFragment", text);
  // A second store is used so that the mark has to come from the saved text, not from the first
  // store's memory.
  auto* loaded = Make();
  loaded->Load();
  EXPECT_EQ(loaded->gameData.weeklyLastResetTimePoint, engine::DateTime(2026, 2, 23));
  EXPECT_EQ(loaded->GetStartAndEndTime(), (std::pair<std::string, std::string>{"2026-02-23", "2026-03-02"}));
}

TEST_F(LeaderboardStore, TheOwnRowIsTheFirstWithThePlayersId) {
  auto* store = Make();
  ServerJoinWeeklyRaceItem a, b, c;
  a.id = "q";
  a.sc = 40;
  b.id = "me";
  b.wk = 5;
  b.gr = 11;
  b.sc = 12;
  // A second row with the player's id but another score: getting 12 below, not 99, shows that the
  // search stops at the first match.
  c = b;
  c.sc = 99;
  store->gameData.cachedJoinWeeklyRace.arr = {a, b, c};
  store->gameData.cachedJoinWeeklyRace.rk = 2;
  store->gameData.cachedJoinWeeklyRace.pRk = 6;
  // No session object: no own row.
  EXPECT_EQ(store->GetWeeklyIdAndContestId(), (std::pair<std::string, std::string>{"", ""}));
  EXPECT_EQ(store->GetCurrentScoreAndCurrentRank(), (std::pair<int32_t, int32_t>{-1, -1}));
  // The store is not handed the session; once the component exists, the store finds the player id
  // through it.
  auto* session = engine::GameObject::Create("Session")->AddComponent<PlayerMindControl>();
  session->playerId = "me";
  EXPECT_EQ(store->GetWeeklyIdAndContestId(), (std::pair<std::string, std::string>{"5", "11"}));
  EXPECT_EQ(store->GetCurrentScoreAndCurrentRank(), (std::pair<int32_t, int32_t>{12, 2}));
  EXPECT_EQ(store->GetFinalRank(), 6);
  // rk is still 2 here, yet the rank reads -1: without an own row the cached rank is not given
  // out.
  store->gameData.cachedJoinWeeklyRace.arr.clear();
  EXPECT_EQ(store->GetCurrentScoreAndCurrentRank(), (std::pair<int32_t, int32_t>{-1, -1}));
}

TEST_F(LeaderboardStore, ViewTimeIsRoundedHalfToEven) {
  auto* store = Make();
  // 2.5 and 3.5 are the ties: each goes to the even neighbour, 2 and 4, where rounding half up
  // would give 3 and 4. Both are exact in binary, also after adding 100, so they stay true ties.
  const std::pair<double, int> cases[] = {{0.0, 0}, {2.4, 2}, {2.5, 2}, {3.5, 4}, {7.6, 8}};
  for (auto [seconds, expected] : cases) {
    SCOPED_TRACE(seconds);
    engine::Time::unscaledTime = 100.0;
    store->MarkOpenWeeklyTimePoint();
    engine::Time::unscaledTime = 100.0 + seconds;
    EXPECT_EQ(store->GetWeeklyViewTime(), expected);
  }
}

TEST_F(LeaderboardStore, TheBoardsUnlockOnThe40thLevelAndRenewAfter600Seconds) {
  auto* levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  levels->OnLoaded();
  // Levels count from 0, so 38 is the 39th level and 39 the 40th.
  levels->gameData.level = 38;
  EXPECT_FALSE(LeaderboardDataFragment::IsLeaderboardUnlock());
  levels->gameData.level = 39;
  EXPECT_TRUE(LeaderboardDataFragment::IsLeaderboardUnlock());

  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  auto* store = Make();
  store->ResetData();
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // The limit is strict: a copy exactly 600 seconds old is still fresh, and one second more makes
  // it due.
  store->gameData.weeklyTimePoint = now.AddSeconds(-600);
  EXPECT_FALSE(store->IsNeedToRenewWeeklyData());
  store->gameData.weeklyTimePoint = now.AddSeconds(-601);
  // Asking has a side effect: a yes also sets the time point to now, so the same question at once
  // gives no. A caller has to act on the first answer.
  EXPECT_TRUE(store->IsNeedToRenewWeeklyData());
  EXPECT_FALSE(store->IsNeedToRenewWeeklyData());  // stamped now
  EXPECT_TRUE(store->IsNeedToRenewGlobalData());   // a fresh record reads every board
  store->NullifyTimePointGlobal();
  EXPECT_TRUE(store->IsNeedToRenewGlobalData());
}

TEST_F(LeaderboardStore, AWeekRollMovesWholeWeeksAndWaitsForAFreshReplyBeforeAnyPay) {
  auto* session = engine::GameObject::Create("Session")->AddComponent<PlayerMindControl>();
  session->playerId = "me";
  h.SetDeviceUtc(2026, 3, 8, 17, 0, 0);  // Monday 9 March 00:00 at UTC+7
  auto* store = Make();
  store->ResetData();
  ASSERT_EQ(store->gameData.weeklyLastResetTimePoint, engine::DateTime(2026, 3, 9));
  ServerJoinWeeklyRaceItem mine;
  mine.id = "me";
  mine.wk = 10;
  store->gameData.cachedJoinWeeklyRace.pArr = {mine};
  store->gameData.cachedJoinWeeklyRace.pRk = 1;
  // The claim flag and the time point are set so that the roll has something to clear; the checks
  // after it would otherwise prove nothing.
  store->gameData.isClaimWeekly = true;
  store->gameData.weeklyTimePoint = UnbiasedTime::TrueDateTime();
  double left = -1;
  EXPECT_FALSE(store->CheckWeeklyTime(left));
  EXPECT_DOUBLE_EQ(left, 7 * 86400.0);

  // This is 26 March 00:00 at UTC+7. The mark moves by two whole weeks, from 9 to 23 March, not to
  // the current day, and the week then ends on 30 March, 4 days away.
  h.SetDeviceUtc(2026, 3, 25, 17, 0, 0);  // 17 days on
  EXPECT_TRUE(store->CheckWeeklyTime(left));
  EXPECT_EQ(store->gameData.weeklyLastResetTimePoint, engine::DateTime(2026, 3, 23));
  EXPECT_DOUBLE_EQ(left, 4 * 86400.0);
  EXPECT_FALSE(store->gameData.isClaimWeekly);
  EXPECT_EQ(store->gameData.weeklyTimePoint, LeaderboardDataFragment::BaseTime());  // the board is due
  // The cached reply is older than the roll: its last week is the week before, never offered.
  EXPECT_FALSE(store->IsLastWeekResultPending());
  store->gameData.isWeeklyReplyBeforeRoll = false;  // as a reply read after the roll leaves it
  EXPECT_TRUE(store->IsLastWeekResultPending());
  // Takes the week number from the player's own row in pArr, here 10, and remembers it as paid.
  store->MarkLastWeekPaid();
  EXPECT_EQ(store->gameData.lastPaidWeek, 10);
  // With the claim flag cleared, lastPaidWeek alone holds back a second pay for week 10; a row of
  // week 11 is offered again, and a pRk of 0, no place, never is.
  store->gameData.isClaimWeekly = false;  // a later roll with a reply naming the same week
  EXPECT_FALSE(store->IsLastWeekResultPending());
  store->gameData.cachedJoinWeeklyRace.pArr[0].wk = 11;
  EXPECT_TRUE(store->IsLastWeekResultPending());
  store->gameData.cachedJoinWeeklyRace.pRk = 0;
  EXPECT_FALSE(store->IsLastWeekResultPending());

  UnbiasedTime::SetIsValidTime(false);
  // With an invalid clock nothing rolls, and left is overwritten with 0 instead of keeping the 4
  // days from the call before.
  EXPECT_FALSE(store->CheckWeeklyTime(left));
  EXPECT_EQ(left, 0.0);
}

TEST_F(LeaderboardStore, ThePlayerClimbsAboveEqualScoresAndRanksFollow) {
  auto* session = engine::GameObject::Create("Session")->AddComponent<PlayerMindControl>();
  session->playerId = "me";
  auto* store = Make();
  auto rows = [](std::initializer_list<std::pair<const char*, int>> list) {
    std::vector<ServerJoinWeeklyRaceItem> out;
    for (auto [id, sc] : list) {
      ServerJoinWeeklyRaceItem row;
      row.id = id;
      row.sc = sc;
      out.push_back(row);
    }
    return out;
  };
  auto& race = store->gameData.cachedJoinWeeklyRace;
  // The player ties with b on 7 and moves above it but stays under a, giving rank 2; in pArr all
  // four tie on 5, so the player goes first. Both ranks start at a wrong 9 to show that they are
  // worked out anew.
  race.arr = rows({{"a", 10}, {"b", 7}, {"me", 7}});
  race.pArr = rows({{"a", 5}, {"b", 5}, {"c", 5}, {"me", 5}});
  race.rk = 9;
  race.pRk = 9;
  store->MoveWeeklyPlayerToHighest();
  EXPECT_EQ(race.arr[1].id, "me");
  EXPECT_EQ(race.rk, 2);
  EXPECT_EQ(race.pArr[0].id, "me");
  EXPECT_EQ(race.pRk, 1);
  // With no own row in last week's list, pRk drops to 0, which means no place.
  race.pArr = rows({{"a", 5}});
  store->MoveWeeklyPlayerToHighest();
  EXPECT_EQ(race.pRk, 0);

  // A win adds to the own row; the re-sort then lifts it.
  store->AddWeeklyScoreToCached(50);
  store->AddWeeklyScoreToCached(50);
  store->AddWeeklyScoreToCached(50);
  // The three calls together add 3 points (7 to 10), so the 50 is not a score. The player now
  // equals a's 10 but still reads rank 2: adding points does not reorder the rows,
  // MoveWeeklyPlayerToHighest does.
  EXPECT_EQ(store->GetCurrentScoreAndCurrentRank(), (std::pair<int32_t, int32_t>{10, 2}));
}

}  // namespace
