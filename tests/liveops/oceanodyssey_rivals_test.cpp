// Doduz Orezuva's rivals on a scripted random source: the scoring chance by engagement and by
// the rival's place under the leader, the cap under the player, and the catch-up for time away
// (its interval walk, its 144-tick ceiling and the event's end).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "support/Harness.h"

namespace {

using Row = OceanOdysseyDataFragment::PlayerResponseItemData;

struct OceanOdysseyRivals : ::testing::Test {
  velorim::test::Harness h;
  OceanOdysseyDataFragment* store = nullptr;
  std::deque<float> script;  // the draws to hand out, then `fallback`
  float fallback = 0.0f;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    h.SetUtcOffsetMinutes(0);
    h.SetDeviceUtc(2026, 12, 30, 10, 0, 0);  // a Wednesday
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    store = engine::Resources::Load<OceanOdysseyDataFragment>("liveops/OceanOdysseyDataFragment");
    ASSERT_TRUE(store);
    engine::PlayerPrefs::DeleteKey(store->key);
    store->Load();
    store->randomValue = [this] {
      if (script.empty()) return fallback;
      const float v = script.front();
      script.pop_front();
      return v;
    };
  }
  static Row Rival(int64_t sc) {
    Row r;
    r.id = "fake_0000abcd";
    r.sc = sc;
    return r;
  }
  /// One chance for a rival with the draw `v`; the points it gained (-1 when it missed).
  int64_t Chance(float v, int engagement, float m, int64_t player = 0, int64_t start = 0) {
    script = {v, 0.0f, 0.0f};  // chance, steps (when drawn), factor x1
    Row r = Rival(start);
    if (!store->TryRandomAddScoreToFakePlayer(player, &r, engagement, false, m)) return -1;
    return r.sc - start;
  }
  /// An enrolled table: the player at 0 and one rival, ticking from 10:00 with `timeEnd` the
  /// day's 23:59:59.
  void OneRivalTable() {
    auto& d = store->data();
    d.hasStartedEvent = d.hasInitPlayerData = true;
    d.cachedResponseJoinOceanOdyssey.arr = {Row{}, Rival(0)};
    d.cachedResponseJoinOceanOdyssey.arr[0].isPlayer = true;
    d.fakePlayers = {Rival(0)};
    d.lastFakeScoreTickUtc = UnbiasedTime::TrueDateTime();
    store->StartEvent();
  }
  /// Catch-up where every interval is 4 minutes and every tick adds 1 (the draws per tick:
  /// interval, chance, steps, factor; no engagement store counts as level 3).
  int64_t CatchUpAt(int day, int hour, int minute) {
    h.SetDeviceUtc(2026, 12, day, hour, minute, 0);
    fallback = 0.0f;
    script.clear();
    for (int i = 0; i < 200; ++i) script.insert(script.end(), {0.5f, 0.0f, 0.0f, 0.0f});
    store->SyncFakePlayerScoresFromElapsedTime();
    return RivalScore();
  }
  int64_t& RivalScore() {
    auto& rows = store->data().cachedResponseJoinOceanOdyssey.arr;
    return std::find_if(rows.begin(), rows.end(), OceanOdysseyDataFragment::IsRival)->sc;
  }
};

TEST_F(OceanOdysseyRivals, TheChanceFollowsEngagementAndThePlaceUnderTheLeader) {
  struct Case {
    int engagement;
    float m, chance;
  } cases[] = {
      {1, OceanOdysseyDataFragment::GetFakeScorePriorityMultiplier(50, 50), 0.0775f},  // Casual leader
      {1, OceanOdysseyDataFragment::GetFakeScorePriorityMultiplier(0, 50), 0.0225f},   // at 0 under a leader
      {5, OceanOdysseyDataFragment::GetFakeScorePriorityMultiplier(9, 9), 0.465f},     // Extreme leader
      {0, OceanOdysseyDataFragment::GetFakeScorePriorityMultiplier(0, 0), 0.05f},      // all at 0: m = 1
  };
  for (const Case& c : cases) {
    EXPECT_GE(Chance(c.chance - 1e-4f, c.engagement, c.m), 1) << c.chance;
    EXPECT_EQ(Chance(c.chance + 1e-4f, c.engagement, c.m), -1) << c.chance;
  }
  script = {0.0f, 1.0f, 0.0f};  // Extreme: a step draw of 2
  Row r = Rival(0);
  ASSERT_TRUE(store->TryRandomAddScoreToFakePlayer(0, &r, 5, false, 1.55f));
  EXPECT_EQ(r.sc, 2);
  script = {0.0f, 0.98f};  // Casual: one step, the 3 % factor
  r = Rival(0);
  ASSERT_TRUE(store->TryRandomAddScoreToFakePlayer(0, &r, 1, false, 1.55f));
  EXPECT_EQ(r.sc, 100);
}

TEST_F(OceanOdysseyRivals, ARivalStaysBelowThePlayerUnlessOvertakingIsOn) {
  struct Case {
    int64_t player, start, after;
  } cases[] = {{10, 9, 9}, {10, 12, 9}, {0, 12, 13}};
  for (const Case& c : cases) EXPECT_EQ(Chance(0.0f, 1, 1.0f, c.player, c.start) + c.start, c.after) << c.start;
  script = {0.0f, 0.0f};
  Row r = Rival(9);
  ASSERT_TRUE(store->TryRandomAddScoreToFakePlayer(10, &r, 1, true, 1.0f));
  EXPECT_EQ(r.sc, 10);
}

TEST_F(OceanOdysseyRivals, TheCatchUpWalksTheTimeAwayInIntervals) {
  OneRivalTable();
  const engine::DateTime baseline = store->data().lastFakeScoreTickUtc;
  EXPECT_EQ(CatchUpAt(30, 10, 2), 0);
  EXPECT_EQ(store->data().lastFakeScoreTickUtc, baseline) << "no tick fitted: short absences add up";
  EXPECT_EQ(CatchUpAt(30, 10, 4), 1);
  EXPECT_EQ(CatchUpAt(30, 13, 4), 46) << "3 hours more: 45 ticks of 4 minutes";
  EXPECT_GE(store->fakeScoreTickIntervalSeconds, 180.0f);
  EXPECT_LE(store->fakeScoreTickIntervalSeconds, 300.0f);
}

TEST_F(OceanOdysseyRivals, TheCatchUpStopsAt144TicksAndAtTheEventsEnd) {
  OneRivalTable();
  EXPECT_EQ(CatchUpAt(30, 23, 59), 144) << "14 hours away: the ceiling";
  EXPECT_EQ(store->data().lastFakeScoreTickUtc, UnbiasedTime::TrueDateTime());

  RivalScore() = 0;
  h.SetDeviceUtc(2026, 12, 30, 23, 0, 0);
  store->data().lastFakeScoreTickUtc = UnbiasedTime::TrueDateTime();
  EXPECT_EQ(CatchUpAt(31, 10, 0), 14) << "the next morning: only the day's last hour counts";
  EXPECT_EQ(CatchUpAt(31, 12, 0), 14) << "nothing past the end";
}

TEST_F(OceanOdysseyRivals, TheLiveTickerTicksWhenItsCountdownRunsOut) {
  ASSERT_TRUE(engine::GameObject::Create("DataManager")->AddComponent<DataManager>());
  OneRivalTable();
  store->data().isUnlock = true;
  store->StartFakePlayerScoreTicker();
  ASSERT_TRUE(store->IsFakeScoreTickerRunning());
  store->CheatSetFakeScoreTickInterval10Seconds();
  h.RunFor(9.5);
  const auto& rival = store->data().cachedResponseJoinOceanOdyssey.arr;
  EXPECT_EQ(rival[1].sc + rival[0].sc, 0);
  h.RunFor(1.0);
  EXPECT_EQ(rival[0].sc + rival[1].sc, 1) << "ticked once, 10 s after the cheat";
  EXPECT_FLOAT_EQ(store->fakeScoreTickIntervalSeconds, 180.0f) << "then back to 3 to 5 minutes";
  store->ResetEvent();
  h.RunFrames(2);
  EXPECT_FALSE(store->IsFakeScoreTickerRunning());
}

TEST_F(OceanOdysseyRivals, EnrolmentMakes49FreshRivals) {
  ASSERT_TRUE(engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment"));
  auto& d = store->data();
  OceanOdysseyDataFragment::Rows rows(1);
  rows[0].isPlayer = true;
  fallback = 0.3f;
  store->AddFakePlayers(50, rows, true);
  ASSERT_EQ(rows.size(), 50u);
  ASSERT_EQ(d.fakePlayers.size(), 49u);
  for (const Row& r : d.fakePlayers) {
    EXPECT_TRUE(OceanOdysseyDataFragment::IsRival(r)) << r.id;
    EXPECT_EQ(r.id.size(), 13u);
    EXPECT_EQ(r.cc, "US");
    EXPECT_EQ(r.sc, 0);
    EXPECT_EQ(r.priority, 15);
  }
}

}  // namespace
