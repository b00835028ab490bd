// The two daily races' rules: the unlock gate, the day window and its end, the rivals' pace, the
// podium and the mission's drop-outs, the prizes with their one-step save, the player's points,
// the date text across languages and the repairs of a stored field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/CanvasCarGrand.h"
#include "features/CanvasSpaceMission.h"
#include "features/CarRaceDataFragment.h"
#include "features/LineCarRace.h"
#include "features/RaceDateText.h"
#include "features/SpaceMissionDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerFixture.h"

namespace {

using player_test::Session;
using player_test::TempFolder;

// Tests two daily races built alike: a field with the player at index 0 and the rivals after, an
// index that selects the race or mission, and a flag for a running one. SetUp loads both stores
// and sets the clock to noon on 30 March, a car-race day. StartRace and StartMission set up a
// field, Join and JoinSpace backdate a rival, and CalculateProgress then turns the elapsed time
// into scores and places. Other tests open or end a day with CalculateTime, claim prizes, or save
// a damaged record and load it again.
struct RaceDay : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Session> s;
  CarRaceDataFragment* race = nullptr;
  SpaceMissionDataFragment* space = nullptr;

  void SetUp() override {
    s = std::make_unique<Session>(dir.path());
    s->BootAndLoad();
    race = engine::Resources::Load<CarRaceDataFragment>("features/CarRaceDataFragment");
    space = engine::Resources::Load<SpaceMissionDataFragment>("features/SpaceMissionDataFragment");
    ASSERT_TRUE(race && space);
    race->OnLoaded();
    space->OnLoaded();
    race->Load();
    space->Load();
    s->h->SetDeviceUtc(2026, 3, 30, 12, 0, 0);
  }
  CarRaceDataFragment::Data& rd() { return race->gameData; }
  SpaceMissionDataFragment::Data& sd() { return space->gameData; }
  engine::DateTime Now() { return UnbiasedTime::TrueDateTime(); }
  /// A new field for race `index`, running; the day's window opened two hours ago (no support)
  /// unless `supported`.
  void StartRace(int index, bool supported = false) {
    rd().raceIndex = index;
    // -1 marks an empty place, so every race starts with a free podium.
    rd().top1 = rd().top2 = rd().top3 = -1;
    CanvasCarGrand::SetUpBotData();
    rd().startedRace = true;
    rd().startRaceDate = Now() - engine::TimeSpan::FromMinutes(supported ? 10 : 120);
  }
  // Backdating the last update is how time passes for a rival here: its score comes from the time
  // elapsed since then, so no frames have to run.
  void Join(PlayerDataRace& p, double seconds, RacePlayerLevel level) {
    p.playerLevel = level;
    p.timeUpdateScore = race_date_text::Write(Now() - engine::TimeSpan::FromSeconds(seconds));
  }
  void StartMission(int index) {
    // The index goes in before SetUpBotData, which builds the field for the mission it names:
    // mission m has m + 2 rivals.
    sd().missionIndex = index;
    CanvasSpaceMission::SetUpBotData();
    sd().startedSpace = true;
    sd().startRaceDate = Now() - engine::TimeSpan::FromMinutes(120);
    // Overrides the drawn levels and drop-out scores, so all four rivals stand at zero elapsed
    // time and a test changes only those it is about.
    for (int i = 1; i < 5; ++i) {
      sd().data_of_players[i].deathScore = SpaceMissionDataFragment::NEVER_DROPS;
      JoinSpace(i, 0, SpacePlayerLevel::Beginner);
    }
  }
  void JoinSpace(int i, double seconds, SpacePlayerLevel level) {
    sd().data_of_players[i].playerLevel = level;
    sd().data_of_players[i].timeUpdateScore = race_date_text::Write(Now() - engine::TimeSpan::FromSeconds(seconds));
  }
};

TEST_F(RaceDay, TheFirstCheckLetsInPastLevel24ElseLevel30Does) {
  for (int level : {24, 25, 30}) {
    // Forgets the earlier check, so each level meets a first check of its own. Without it 25 would
    // be judged by the later limit of 30 and refused.
    engine::PlayerPrefs::DeleteAll();
    rd().isUnlock = false;
    s->level->gameData.level = level;
    EXPECT_EQ(race->IsUnlock(), level > 24) << level;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CarRaceDataFragment::UNLOCK_KEY), 2710);
  }
  engine::PlayerPrefs::DeleteAll();
  s->level->gameData.level = 24;
  sd().isUnlock = false;
  // This refusal uses up the first check, which is why level 29 is refused next although it is
  // past 24.
  EXPECT_FALSE(space->IsUnlock());
  s->level->gameData.level = 29;
  EXPECT_FALSE(space->IsUnlock());
  s->level->gameData.level = 30;
  EXPECT_TRUE(space->IsUnlock());
  s->level->gameData.level = 3;
  EXPECT_TRUE(space->IsUnlock()) << "sticky";
}

TEST_F(RaceDay, CarsRunOnEvenDaysAndMissionsOnOddOnes) {
  s->h->SetDeviceUtc(2026, 3, 31, 12, 0, 0);
  race->CalculateTime();
  EXPECT_FALSE(race->IsAnyTimeLeft());
  space->CalculateTime();
  // From 12:00:00 to 23:59:59 is one second short of 12 hours, or 43199 s.
  EXPECT_EQ(space->timeLeft, 12 * 3600 - 1);
  s->h->SetDeviceUtc(2026, 4, 2, 12, 0, 0);
  // Drops the countdown of the 31st, so that the next CalculateTime judges the new date.
  space->daDemGio = false;
  space->timeLeft = 0;
  space->CalculateTime();
  EXPECT_FALSE(space->IsAnyTimeLeft());
  s->h->SetDeviceUtc(2026, 4, 1, 12, 0, 0);
  space->CalculateTime();
  EXPECT_TRUE(space->IsAnyTimeLeft());
  s->h->SetDeviceUtc(2026, 3, 30, 23, 0, 0);
  race->CalculateTime();
  EXPECT_EQ(race->timeLeft, 3599);
}

TEST_F(RaceDay, TheDayEndsAt235959BackToTheFirstRace) {
  s->h->SetDeviceUtc(2026, 3, 30, 23, 59, 50);
  race->CalculateTime();
  rd().raceIndex = 2;
  rd().startedRace = true;
  rd().top1 = 3;
  // The day ends at 23:59:59 and not at midnight, so 9 s are left at 23:59:50.
  ASSERT_EQ(race->timeLeft, 9);
  // 10.5 s go past the 9 s countdown and its reset but stay inside the three-second hold, which
  // ends about 12 s in. The 3.5 s further down bring the total to 14 s and release it.
  s->h->RunFor(10.5);
  EXPECT_EQ(race->timeLeft, 0);
  EXPECT_EQ(rd().raceIndex, 0);
  EXPECT_FALSE(rd().startedRace);
  EXPECT_EQ(rd().top1, -1);
  EXPECT_TRUE(race->daDemGio) << "the countdown holds the day check for three more seconds";
  s->h->RunFor(3.5);
  EXPECT_FALSE(race->daDemGio);
}

TEST_F(RaceDay, ANewDayResetsTheRaceButTheSameDayKeepsIt) {
  race->CalculateTime();
  rd().raceIndex = 2;
  // Releases the hold so that the second call really looks at the date; with it still set, the
  // kept index would prove nothing.
  race->daDemGio = false;
  race->CalculateTime();
  EXPECT_EQ(rd().raceIndex, 2) << "same day";
  // 2 April is the next day with an even number after the 30th that the clock is moved to, and the
  // stored end date has passed by then, so the index goes back to 0.
  s->h->SetDeviceUtc(2026, 4, 2, 9, 0, 0);
  race->daDemGio = false;
  race->CalculateTime();
  EXPECT_EQ(rd().raceIndex, 0);
}

TEST_F(RaceDay, DatesReadBackTheSameAfterAChangeOfLanguage) {
  race->CalculateTime();
  EXPECT_EQ(rd().timeEndEvent, "2026-03-30T23:59:59");
  rd().raceIndex = 1;
  race->Save();
  // An end date misread under one of these languages could pass for a new day and reset the index
  // to 0, so the 1 stands for a correct reading.
  for (const char* code : {"de", "ar", "ja"}) {
    engine::LocalizationManager::SetCurrentLanguageCode(code);
    race->Load();
    race->CalculateTime();
    EXPECT_EQ(rd().raceIndex, 1) << code;
  }
  EXPECT_EQ(race_date_text::Read("03/30/2026 23:59:59"), engine::DateTime(2026, 3, 30, 23, 59, 59))
      << "an older record's text still reads";
  // Unreadable text gives an empty result, not some default date that a caller could take for a
  // real one.
  EXPECT_FALSE(race_date_text::Read("not a date"));
}

TEST_F(RaceDay, RivalsScoreByElapsedTimeAtTheirLevelsPace) {
  // Scores are whole points of elapsed time. A beginner in race 0 needs 800 s a point, so 3999 s
  // give 4 and 4000 s give 5. With support the same rival needs 1250 s a point, so the fifth comes
  // at 6250 s.
  struct Case {
    int race;
    bool supported;
    RacePlayerLevel level;
    double seconds;
    int score;
  } cases[] = {
      {0, false, RacePlayerLevel::Beginner, 3999, 4}, {0, false, RacePlayerLevel::Beginner, 4000, 5},
      {0, true, RacePlayerLevel::Beginner, 6249, 4},  {0, true, RacePlayerLevel::Beginner, 6250, 5},
      {1, false, RacePlayerLevel::Expert, 1000, 4},   {2, false, RacePlayerLevel::Master, 1800, 9},
  };
  for (const Case& c : cases) {
    StartRace(c.race, c.supported);
    for (int i = 1; i < 5; ++i) Join(rd().data_of_players[i], 0, RacePlayerLevel::Beginner);
    // Joined again after the loop, so rival 2 alone has time behind it and the others stay at 0.
    Join(rd().data_of_players[2], c.seconds, c.level);
    race->CalculateProgress();
    EXPECT_EQ(rd().data_of_players[2].score, c.score) << c.race << " " << c.seconds;
  }
  StartMission(2);
  JoinSpace(4, 900, SpacePlayerLevel::Master);
  // Rival 4 has 6 points after 900 s, which ends the mission, and the check returns the winner's
  // index.
  EXPECT_EQ(space->CalculateProgress(), 4);
  EXPECT_EQ(sd().data_of_players[4].score, 6);
}

TEST_F(RaceDay, AFullPodiumPullsALateRivalBackAndTheThirdRivalEndsTheRace) {
  // The score a late rival is pulled back to is drawn at random from 2 to 4, so several seeds are
  // tried.
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    StartRace(0);
    rd().top1 = 0;
    rd().top2 = 1;
    rd().top3 = 2;
    for (int i = 1; i < 5; ++i) Join(rd().data_of_players[i], 0, RacePlayerLevel::Beginner);
    // 12 * 800 s would be worth 12 points, but all three places are taken, so the rival must not
    // be shown as finished.
    Join(rd().data_of_players[3], 12 * 800, RacePlayerLevel::Beginner);
    EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::Racing));
    EXPECT_GE(rd().data_of_players[3].score, 2);
    EXPECT_LE(rd().data_of_players[3].score, 4);
  }
  StartRace(0);
  for (int i = 1; i < 5; ++i) Join(rd().data_of_players[i], 0, RacePlayerLevel::Beginner);
  // Rivals 1, 2 and 4 get 4800, 5600 and 7200 s, worth 6, 7 and 9 points. The places therefore go
  // to 4, 2 and 1, the reverse of the index order.
  for (int i : {1, 2, 4}) Join(rd().data_of_players[i], 4000 + i * 800, RacePlayerLevel::Beginner);
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::PlayerLose));
  EXPECT_EQ(rd().top1, 4) << "highest score first";
  EXPECT_EQ(rd().top2, 2);
  EXPECT_EQ(rd().top3, 1);
  // The lost race was stopped by the check that reported it, so a second check finds none running.
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::RaceNotStart));
}

TEST_F(RaceDay, ThePlayersFinishTakesThePlaceFromARivalInTheSameCheck) {
  StartRace(0);
  rd().top1 = 3;
  for (int i = 1; i < 5; ++i) Join(rd().data_of_players[i], 0, RacePlayerLevel::Beginner);
  Join(rd().data_of_players[3], 9000, RacePlayerLevel::Beginner);
  // 4000 s bring rival 1 to its fifth point in the same check in which the player has five. The
  // player is placed first and takes second place behind rival 3, and rival 1 keeps its 4.
  Join(rd().data_of_players[1], 4000, RacePlayerLevel::Beginner);
  rd().data_of_players[1].score = 4;
  rd().data_of_players[0].score = 5;
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::PlayerWin));
  EXPECT_EQ(rd().top2, 0);
  EXPECT_EQ(rd().top3, -1);
  EXPECT_EQ(rd().data_of_players[1].score, 4) << "held at its earlier score";
  // This flag makes the next check report the win again, until HandleOnClaim clears it.
  EXPECT_TRUE(rd().chuaNhanThuong);
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::PlayerWin))
      << "reported again while its reward is pending (a kill before the screen granted it)";
  LineCarRace::HandleOnClaim(1);
  // The run is switched back on by hand, so the next answer depends on the cleared flag and not on
  // a race that has stopped.
  rd().startedRace = true;
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::Racing)) << "granted: not reported again";
}

TEST_F(RaceDay, AMissionRivalDropsOutForGoodAndTheLowestIndexWinsATie) {
  StartMission(0);
  sd().data_of_players[1].deathScore = 3;
  // 3 * 350 s are worth 3 points to a beginner, exactly the score at which this rival drops out.
  JoinSpace(1, 3 * 350, SpacePlayerLevel::Beginner);
  EXPECT_EQ(space->CalculateProgress(), -1);
  EXPECT_TRUE(sd().data_of_players[1].isDead);
  // One more interval would make a fourth point, but a rival that is out is no longer scored and
  // stays at 0.
  JoinSpace(1, 4 * 350, SpacePlayerLevel::Beginner);
  EXPECT_EQ(space->CalculateProgress(), -1) << "out before the finish";
  EXPECT_EQ(sd().data_of_players[1].score, 0);

  StartMission(1);
  JoinSpace(2, 5 * 350, SpacePlayerLevel::Beginner);
  // Rival 3 has 9 points against 5 for rival 2, yet the lower index wins when both finish in one
  // check. The loser is pulled back to between 2 and 4.
  JoinSpace(3, 9 * 350, SpacePlayerLevel::Beginner);
  EXPECT_EQ(space->CalculateProgress(), 2);
  EXPECT_GE(sd().data_of_players[3].score, 2);
  EXPECT_LE(sd().data_of_players[3].score, 4);
  sd().data_of_players[0].score = 5;
  EXPECT_EQ(space->CalculateProgress(), 0) << "the player's finish comes first";
}

TEST_F(RaceDay, EveryMissionFieldHasOneRivalThatNeverDropsOut) {
  for (int m = 0; m < 3; ++m)
    for (int seed = 0; seed < 10; ++seed) {
      engine::Random::InitState(seed);
      sd().missionIndex = m;
      CanvasSpaceMission::SetUpBotData();
      int never = 0;
      for (int i = 1; i <= m + 2; ++i) {
        const PlayerDataSpace& p = sd().data_of_players[i];
        // The other rivals drop out at a score whose range moves up with the mission: 1 to 7 in
        // mission 0, 3 to 9 in mission 2.
        if (p.deathScore == SpaceMissionDataFragment::NEVER_DROPS)
          ++never;
        else
          EXPECT_TRUE(p.deathScore >= 1 + m && p.deathScore <= 7 + m) << p.deathScore;
        EXPECT_LE(static_cast<int>(p.playerLevel), 2 + m);
      }
      // If every rival could drop out, the player might be left with no opponent able to finish.
      EXPECT_EQ(never, 1) << "mission " << m;
      EXPECT_EQ(sd().data_of_players[0].spacePlayerType, SpacePlayerType::Player);
    }
}

TEST_F(RaceDay, PlaceRewardsFollowTheRaceJustRunAndTheIndexStopsAt20) {
  using W = ResourcesDataFragment::Data;
  // Places count from 0, so 2 is third place, and -1 means no place: it pays nothing but still
  // moves the index on.
  struct Case {
    int race, place, gold, refresh, clear, sort;
  } cases[] = {{0, 0, 0, 0, 0, 1},  {0, 1, 0, 1, 0, 0}, {0, 2, 10, 0, 0, 0}, {1, 0, 0, 0, 1, 0},
               {1, 2, 15, 0, 0, 0}, {2, 0, 0, 0, 1, 1}, {2, 2, 0, 1, 0, 0},  {2, -1, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    // A copy, because the claim changes the wallet in place and a reference would show no
    // difference.
    const W before = s->wallet->gameData;
    rd().raceIndex = c.race;
    rd().chuaNhanThuong = true;
    LineCarRace::HandleOnClaim(c.place);
    const W& after = s->wallet->gameData;
    EXPECT_EQ(after.gold - before.gold, c.gold) << c.race << "/" << c.place;
    EXPECT_EQ(after.swapCarNum - before.swapCarNum, c.refresh) << c.race << "/" << c.place;
    EXPECT_EQ(after.vipBusNum - before.vipBusNum, c.clear) << c.race << "/" << c.place;
    EXPECT_EQ(after.swapMinionNum - before.swapMinionNum, c.sort) << c.race << "/" << c.place;
    // The prize has to be looked up before the index moves on. The other way round, the winner of
    // race 0 would get the clear of race 1 instead of a sort.
    EXPECT_EQ(rd().raceIndex, c.race + 1);
    EXPECT_FALSE(rd().chuaNhanThuong);
  }
  // 20 is the highest index, so a claim there leaves it unchanged instead of going to 21.
  rd().raceIndex = 20;
  LineCarRace::HandleOnClaim(2);
  EXPECT_EQ(rd().raceIndex, 20);
}

TEST_F(RaceDay, TheMissionPrizeComesWithTheIndexOnceAcrossAKill) {
  sd().missionIndex = 2;
  sd().startedSpace = true;
  const auto before = s->wallet->gameData;
  ASSERT_TRUE(space->GrantWin(2));
  // A kill: both stores come back from what was saved.
  s->wallet->Load();
  // Loading both stores throws away what was only in memory. Finding the prize and the new index
  // together shows that neither can be saved without the other: a prize alone could be granted
  // again, an index alone would lose it.
  space->Load();
  EXPECT_EQ(sd().missionIndex, 3);
  EXPECT_FALSE(sd().startedSpace);
  EXPECT_EQ(s->wallet->gameData.swapCarNum - before.swapCarNum, 1);
  EXPECT_EQ(s->wallet->gameData.vipBusNum - before.vipBusNum, 1);
  EXPECT_EQ(s->wallet->gameData.swapMinionNum - before.swapMinionNum, 1);
  // The index is now 3 and no mission is running, so a repeat for mission 2 is refused and the
  // wallet stays as it was.
  EXPECT_FALSE(space->GrantWin(2)) << "the same win is granted once";
  EXPECT_EQ(s->wallet->gameData.swapCarNum - before.swapCarNum, 1);
}

TEST_F(RaceDay, AWonLevelAddsAPointOnlyWhileARunsUpToTheTarget) {
  EXPECT_FALSE(race->AddPlayerPoint()) << "no day";
  race->CalculateTime();
  space->CalculateTime();  // the 30th: no mission day
  StartRace(0);
  // One point short of the target of 5, so the first win still counts and the second is refused.
  rd().data_of_players[0].score = 4;
  EXPECT_TRUE(race->AddPlayerPoint());
  EXPECT_FALSE(race->AddPlayerPoint());
  EXPECT_EQ(rd().data_of_players[0].score, 5);
  rd().startedRace = false;
  rd().data_of_players[0].score = 0;
  EXPECT_FALSE(race->AddPlayerPoint());
  // The running flag alone is not enough: the 30th opened no mission day, so the point is refused.
  sd().startedSpace = true;
  EXPECT_FALSE(space->AddPlayerPoint());
}

TEST_F(RaceDay, AStoredFieldOutOfShapeIsRepairedAtLoad) {
  // One field is stored an entry short and the other an entry too long; both must come back with
  // exactly five.
  rd().data_of_players.resize(4);
  rd().data_of_players[2].id = 7;
  rd().data_of_players[1].idAvatar = 999;
  rd().data_of_players[3].idFrameAvatar = -2;
  rd().top2 = 9;
  rd().top3 = -5;
  rd().raceIndex = 50;
  race->Save();
  sd().data_of_players.resize(6);
  sd().missionIndex = -3;
  space->Save();
  race->Load();
  space->Load();
  ASSERT_EQ(rd().data_of_players.size(), 5u);
  // Ids must equal positions, because the podium places hold indexes into this list.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rd().data_of_players[i].id, i);
  EXPECT_EQ(rd().data_of_players[1].idAvatar, 0);
  EXPECT_EQ(rd().data_of_players[3].idFrameAvatar, 0);
  // 9 and -5 lie outside the indexes 0 to 4, so both places become empty instead of pointing past
  // the field.
  EXPECT_EQ(rd().top2, -1);
  EXPECT_EQ(rd().top3, -1);
  // Indexes are brought to the nearest end of their range: 50 becomes 20, and the mission's -3
  // becomes 0.
  EXPECT_EQ(rd().raceIndex, 20);
  EXPECT_EQ(sd().data_of_players.size(), 5u);
  EXPECT_EQ(sd().missionIndex, 0);
  // A race on the repaired field shows that it can be run again and not merely that its numbers
  // look right.
  StartRace(0);
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::Racing));
}

}  // namespace
