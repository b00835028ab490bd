// The dormant records: quest sub-goals and their saved progress, the quest store's weekly and
// daily rollovers, the achievement goal ladder, and the daily challenge's month calendar, on the
// trusted clock of a booted save system.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/Achivement.h"
#include "features/ChallengeDataFragment.h"
#include "features/Quest.h"
#include "features/QuestCaller.h"
#include "features/QuestDataFragment.h"
#include "player/PlayerFixture.h"

namespace {

using player_test::Session;
using player_test::TempFolder;

// Checks quests, achievement steps and the challenge calendar against a save system booted in a
// temporary folder. MakeQuest and Store give each object its key before loading it, since the key
// names its record. A quest counts in its sub-goal list and carries the counts through questData
// when it is saved, and a quest store reaches its quests through questList, which the caller and
// the weekly reset both depend on. The date tests move the device clock and then call the rollover
// checks directly.
struct DormantRecords : ::testing::Test {
  TempFolder dir;
  // Declared after the folder and so destroyed before it: the session is gone by the time the
  // folder object goes.
  std::unique_ptr<Session> s;

  void SetUp() override {
    s = std::make_unique<Session>(dir.path());
    s->Boot();
    s->h->RunFrames(2);
  }
  // The goals must be in place before Load, which puts the stored counts into them. With no stored
  // record it starts a fresh one with an entry for each goal.
  Quest* MakeQuest(const char* key, std::vector<Quest::QuestSubProgress> goals) {
    auto* q = engine::Resources::Keep(std::make_unique<Quest>());
    q->uniqueKey = key;
    q->questSubProgressList.assign(goals.begin(), goals.end());
    q->Load();
    return q;
  }
  template <class T>
  T* Store(const char* key) {
    auto* store = engine::Resources::Keep(std::make_unique<T>());
    store->key = key;
    store->OnLoaded();
    return store;
  }
};

TEST_F(DormantRecords, QuestReportsPushUpToTheGoalAndUpdatesSetTheCount) {
  // Each entry holds the identity, the current count, the goal and a text, so this quest needs 5
  // coins and 2 swaps.
  Quest* q = MakeQuest("quest_a", {{QuestIdentify::CollectCoin, 0, 5, "coins"}, {QuestIdentify::UseSwap, 0, 2, ""}});
  q->questSubProgressList[0].current = 3;
  // 3 + 3 would make 6, so the goal of 5 cuts the push short.
  q->PushProgress(QuestIdentify::CollectCoin, 3);
  EXPECT_EQ(q->questSubProgressList[0].current, 5) << "capped at the goal";
  EXPECT_EQ(q->questSubProgressList[1].current, 0) << "other identities untouched";
  q->UpdateProgress(QuestIdentify::CollectCoin, 9);
  EXPECT_EQ(q->questSubProgressList[0].current, 9) << "an update is not capped";
  // Finishing takes every sub-goal: the coins stand at 9 of 5, but the swaps are still at 0 of 2.
  EXPECT_FALSE(q->CheckFinish());
  q->UpdateProgress(QuestIdentify::UseSwap, 2);
  EXPECT_TRUE(q->CheckFinish());

  // The caller skips finished quests.
  auto* store = Store<QuestDataFragment>("quest_store");
  Quest* open = MakeQuest("quest_b", {{QuestIdentify::UseSwap, 0, 4, ""}});
  store->questList = {engine::Ref<Quest>(q), engine::Ref<Quest>(open)};
  QuestCaller::CallQuest(QuestIdentify::UseSwap, 1, QuestCallType::Push);
  EXPECT_EQ(q->questSubProgressList[1].current, 2);
  EXPECT_EQ(open->questSubProgressList[0].current, 1);
}

TEST_F(DormantRecords, AQuestIsClaimedOnceAndItsProgressSurvivesASave) {
  Quest* q = MakeQuest("quest_save", {{QuestIdentify::UseHammer, 0, 3, ""}, {QuestIdentify::UseRefresh, 0, 3, ""}});
  EXPECT_EQ(q->questData.questProgressDatas.size(), 2u) << "a missing record is a fresh one";
  // The first call claims the quest and returns true; a repeat returns false, so the result tells
  // a caller whether to pay.
  EXPECT_TRUE(q->MakeReward());
  EXPECT_FALSE(q->MakeReward());
  q->PushProgress(QuestIdentify::UseRefresh, 2);
  q->Save();
  // Both the count and the record in memory are wiped, so the claim and the 2 can come back only
  // from what Save stored.
  q->questSubProgressList[1].current = 0;
  q->questData = {};
  q->Load();
  EXPECT_TRUE(q->IsClaimed());
  EXPECT_EQ(q->questSubProgressList[1].current, 2);

  engine::PlayerPrefs::SetString("quest_save", "{not json");
  q->Load();
  EXPECT_FALSE(q->IsClaimed()) << "an unreadable record gives a fresh one";
  EXPECT_EQ(q->questSubProgressList[1].current, 0);
}

TEST_F(DormantRecords, AQuestWeekLastResetFifteenDaysAgoMovesTwiceAndResetsOnce) {
  s->h->SetDeviceUtc(2026, 3, 16, 10, 0, 0);  // a Monday
  auto* store = Store<QuestDataFragment>("quest_week");
  Quest* q = MakeQuest("quest_week_q", {{QuestIdentify::CollectHexa, 0, 10, ""}});
  store->questList = {engine::Ref<Quest>(q)};
  // From 1 March 10:00 to 16 March 10:00 is 15 days. Two whole weeks move the base to 15 March,
  // and the one day already used of the new week leaves 6.
  store->gameData.baseOpenTime = engine::DateTime(2026, 3, 1, 10, 0, 0);
  store->gameData.weeklyEnergy = 7;
  store->gameData.rewardState[1] = true;
  q->PushProgress(QuestIdentify::CollectHexa, 4);
  engine::TimeSpan left;
  EXPECT_TRUE(store->CheckNewQuestWeek(left));
  EXPECT_EQ(store->gameData.baseOpenTime, engine::DateTime(2026, 3, 15, 10, 0, 0)) << "two steps of 7 days";
  EXPECT_DOUBLE_EQ(left.TotalDays(), 6.0);
  EXPECT_EQ(store->gameData.weeklyEnergy, 0);
  EXPECT_FALSE(store->gameData.rewardState[1]);
  // The weekly reset reaches the quest's own counts too, through the store's questList, and takes
  // the 4 back to 0.
  EXPECT_EQ(q->questSubProgressList[0].current, 0);
  EXPECT_FALSE(store->CheckNewQuestWeek(left)) << "within the week";

  // The day's rollover: one step of the whole days, 86399 s minus what has passed.
  store->gameData.baseOpenTime = engine::DateTime(2026, 3, 13, 9, 0, 0);
  // From 13 March 09:00 to 16 March 10:00 is 3 days and 1 hour. The base moves 3 days at once, and
  // the remaining hour is the 3600 s taken from 86399.
  EXPECT_TRUE(store->CheckNewQuestDay(left));
  EXPECT_EQ(store->gameData.baseOpenTime, engine::DateTime(2026, 3, 16, 9, 0, 0));
  EXPECT_DOUBLE_EQ(left.TotalSeconds(), 86399.0 - 3600.0);
  store->AddWeeklyEnergy(-5);
  EXPECT_EQ(store->gameData.weeklyEnergy, 0) << "never below 0";
}

TEST_F(DormantRecords, AnAchievementStepsToItsNextGoalOnlyOnceReached) {
  Achivement a;
  a.achiveGoal = {0, 10, 20};
  a.current = 15;
  EXPECT_EQ(a.goldReward, 1500);
  // The check looks at the goal after the current index: from index 0, 15 reaches the 10 and the
  // index becomes 1.
  EXPECT_TRUE(a.GetCurrentAchiveState());
  EXPECT_EQ(a.curIndex, 1);
  EXPECT_FALSE(a.GetCurrentAchiveState()) << "15 is below the goal of 20";
  // Index 2 is the last of the three goals, so even a count of 99 must not move it past the end of
  // the list.
  a.curIndex = 2;
  a.current = 99;
  EXPECT_FALSE(a.GetCurrentAchiveState()) << "no goal after the last";
  EXPECT_EQ(a.curIndex, 2);
}

TEST_F(DormantRecords, TheChallengeCalendarClearsItsDaysOnlyWhenTheMonthTurns) {
  struct Case {
    const char* what;
    int fromDay;  // January, the record's day
    int toMonth, toDay;
    bool cleared;
  };
  // Both cases move on by a single day, so the turn of the month is all that separates a cleared
  // calendar from a kept one.
  const Case cases[] = {{"31 January to 1 February", 31, 2, 1, true}, {"30 to 31 January", 30, 1, 31, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* store = Store<ChallengeDataFragment>("challenge");
    // Both cases use the same key, so each one starts from emptied data whatever the one before it
    // left behind.
    store->gameData = {};
    store->gameData.baseOpenTime = engine::DateTime(2027, 1, c.fromDay);
    store->gameData.currentMonth = 1;
    store->gameData.isUnlockAll = true;
    store->TickDay(3);
    store->TickDay(40);  // outside the calendar: ignored
    s->h->SetDeviceUtc(2027, c.toMonth, c.toDay, 9, 0, 0);
    EXPECT_TRUE(store->CheckNewDay());
    EXPECT_EQ(store->gameData.baseOpenTime, engine::DateTime(2027, c.toMonth, c.toDay));
    EXPECT_EQ(store->IsDayTicked(3), !c.cleared);
    // Day 40 was dropped, so the total is 1 when the month is kept, not 2.
    EXPECT_EQ(store->GetTotalTickedDays(), c.cleared ? 0 : 1);
    EXPECT_EQ(store->gameData.isUnlockAll, !c.cleared);
    EXPECT_EQ(store->gameData.currentMonth, c.toMonth);
    EXPECT_FALSE(store->gameData.isChallengeTut);
    // The first check moved baseOpenTime to today, so a repeat has nothing left to roll over.
    EXPECT_FALSE(store->CheckNewDay()) << "the same day";
  }
}

TEST_F(DormantRecords, AFreshChallengeRecordRollsOverAndKeepsItsTutorial) {
  s->h->SetDeviceUtc(2026, 5, 20, 9, 0, 0);
  auto* store = Store<ChallengeDataFragment>("challenge_fresh");
  // ResetData stamps the record with the clock's current date and month, so the clock has to be
  // set first.
  store->ResetData();
  EXPECT_EQ(store->gameData.baseOpenTime, engine::DateTime(2026, 5, 20));
  EXPECT_EQ(store->gameData.currentMonth, 5);
  EXPECT_TRUE(store->gameData.isChallengeTut);
  EXPECT_TRUE(store->IsLoadTutChallenge(12)) << "the first day asked is marked";
  EXPECT_FALSE(store->IsLoadTutChallenge(13));
  // Asking for 12 again shows that the refused 13 did not replace the marked day.
  EXPECT_TRUE(store->IsLoadTutChallenge(12));
}

}  // namespace
