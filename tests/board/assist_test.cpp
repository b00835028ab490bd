// The difficulty assistance: penalty shares and steps, the colour-removal marks, the lose
// threshold, the play statistics, the difficulty trigger's test and the five configuration texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/level/DifficultyAdjuster.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "passengers/AgentRow.h"
#include "player/DataManager.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

// Sets up what the tests below share: a level record and a player record installed as the `cur`
// instances, with preferences stored in a temporary folder. Each test writes the stored numbers
// straight into those records, calls one rule and checks the returned value or the changed fields.
// The rules that depend on the campaign, the last activity time or the ads threshold read it from
// a DataManager or AdsManager component, which those tests create first.
struct Assist : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  LevelDataFragment* levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  PlayerRecordDataFragment* records = engine::Resources::Keep(std::make_unique<PlayerRecordDataFragment>());
  void SetUp() override {
    // Points the preferences at the temporary folder before a rule runs, so that nothing saved
    // here lands in another data folder.
    engine::PlayerPrefs::SetDataFolder(folder.path());
    LevelDataFragment::cur = levels;
    PlayerRecordDataFragment::cur = records;
  }
  // A reference, not a copy: assigning through it changes the very numbers that the rules called
  // on `levels` work from.
  LevelDataFragment::Data& data() { return levels->gameData; }
};

// The offset is added to the penalty before the steps are applied: 69 with -10 counts as 59 and
// gives 0.25, while 70 with -10 counts as 60 and gives 0. Below level 20 the penalty has no
// effect, so 70 at level 19 still gives the full share.
TEST_F(Assist, TriggerShareByPenaltyOffsetAndLevel) {
  struct Case {
    int level, penalty, offset;
    float share;
  };
  // The pairs 39/40 and 59/60 sit on both sides of a step, so a limit moved by one fails here. The
  // shares are quarters, which a float holds exactly, so plain equality is enough.
  const Case cases[] = {{19, 70, 0, 1.0f},    {20, 29, 0, 1.0f},        {20, 39, 0, 0.75f},  {20, 40, 0, 0.5f},
                        {20, 59, 0, 0.25f},   {20, 60, 0, 0.0f},        {20, 70, -10, 0.0f}, {20, 69, -10, 0.25f},
                        {20, 49, -10, 0.75f}, {25, 2147483647, 0, 0.0f}};
  for (const Case& c : cases) {
    data().level = c.level;
    data().hardnessPenaltyCount = c.penalty;
    EXPECT_EQ(levels->GetTriggerPercentAfterHardnessPenalty(c.offset), c.share)
        << "level " << c.level << " penalty " << c.penalty << " offset " << c.offset;
  }
  data().level = 19;
  EXPECT_TRUE(levels->IsLevelNotHighEnoughToHaveHardnessPenalty());
}

// Each row starts from a count of 20 and names the step one loss adds. The booster row also
// carries the listed campaign, which pins the precedence: 20 becomes 25, not 35.
TEST_F(Assist, PenaltyStepsByBoosterCampaignAssetAndAntiCheat) {
  auto* dm = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  levels->FetchSpecialTreatmentLevelConfig(R"({"specialTreatmentLevel": [1], "specialTreatmentCamp": ["camp_x"]})");
  struct Case {
    const char* what;
    std::string camp;
    bool booster;
    int carThreshold, timeThreshold, departed;
    float seconds;
    int step;
  };
  const Case cases[] = {
      {"a plain loss", "", false, 0, 0, 0, 0.0f, 10},
      {"after a booster or revive", "camp_x", true, 0, 0, 0, 0.0f, 5},
      {"a listed campaign on a listed asset number", "camp_x", false, 0, 0, 0, 0.0f, 15},
      {"another campaign", "camp_y", false, 0, 0, 0, 0.0f, 10},
      {"fewer vehicles than the threshold", "", false, 3, 30, 2, 40.0f, 0},
      {"fewer seconds than the threshold", "", false, 3, 30, 3, 29.0f, 0},
      {"both thresholds met", "", false, 3, 30, 3, 30.0f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dm->gameData.campName = c.camp;
    levels->IsUsedAnyBooster = c.booster;
    // Both limits are inclusive and both must be met: 3 vehicles in 30 seconds count, 2 vehicles
    // in 40 seconds or 3 in 29 do not. With limits of 0 even a loss with no departure at 0 seconds
    // counts.
    levels->hardnessPenaltyAntiCheatConfigData = {c.carThreshold, c.timeThreshold};
    // Put back on every pass, since the check adds to the stored count and the steps would
    // otherwise pile up from row to row.
    data().hardnessPenaltyCount = 20;
    levels->CheckHardnessPenaltyCount(c.departed, c.seconds);
    EXPECT_EQ(data().hardnessPenaltyCount, 20 + c.step);
  }
  levels->ResetHardnessPenaltyCount();
  EXPECT_EQ(data().hardnessPenaltyCount, 0);
}

// The penalty has to reach the first colour's mark plus 75, after a long enough absence and, when
// the configuration asks for it, without a booster. A true answer sticks, so the refusals of each
// round are checked before its first true.
TEST_F(Assist, TheSecondColourWaitsForTheMilestoneIdleTimeAndNoBooster) {
  auto* dm = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  dm->gameData.lastActivityTime = engine::DateTime(2026, 3, 9, 0, 0, 0);  // 36 h away
  levels->anotherColorTruncateConfigData.truncateLevels = {0};
  levels->ResetFirstTruncateColorMilestoneAndRelated();
  // -10 stands for no mark. It is not used as a mark in the comparison: the threshold would then
  // be 65, and the 2784 below would already pass.
  EXPECT_EQ(data().currentFirstTruncateColorMilestone, -10);
  data().hardnessPenaltyCount = 2710 + 74;
  EXPECT_FALSE(levels->IsMatchSubConditionForAnotherColorTruncate()) << "no colour went yet: compared with 2710";
  data().hardnessPenaltyCount = 2710 + 75;
  EXPECT_TRUE(levels->IsMatchSubConditionForAnotherColorTruncate());
  data().hardnessPenaltyCount = 0;
  EXPECT_TRUE(levels->IsMatchSubConditionForAnotherColorTruncate()) << "stays true until a win";
  // Clears the answer that stuck as well as the mark; without this the refusals below would come
  // back true.
  levels->ResetFirstTruncateColorMilestoneAndRelated();

  levels->MarkFirstTruncateColorMilestone(40);
  levels->MarkFirstTruncateColorMilestone(60);
  EXPECT_EQ(data().currentFirstTruncateColorMilestone, 40) << "an earlier mark stays";
  // Exactly 40 + 75, so the count is enough only if the first mark was kept; a mark of 60 would
  // need 135.
  data().hardnessPenaltyCount = 115;
  levels->IsUsedAnyBooster = true;
  levels->TryMarkBoosterUsedThisLevel();
  EXPECT_FALSE(levels->IsMatchSubConditionForAnotherColorTruncate()) << "a booster since the last win";
  levels->anotherColorTruncateConfigData.isRequireNonBooster = false;
  // With the booster rule now off and the count still sufficient, the absence is the only
  // condition left that can refuse.
  dm->gameData.lastActivityTime = engine::DateTime(2026, 3, 10, 11, 0, 0);
  EXPECT_FALSE(levels->IsMatchSubConditionForAnotherColorTruncate()) << "away for one hour only";
  dm->gameData.lastActivityTime = engine::DateTime(2026, 3, 9, 0, 0, 0);
  EXPECT_TRUE(levels->IsMatchSubConditionForAnotherColorTruncate());
}

// The fraction of the configured threshold is the chance of rounding up: 5.3 gives 6 in about 30%
// of levels and 5 in the rest. `levelMark` remembers the level last drawn for, so entering it
// again keeps the stored value.
TEST_F(Assist, TheLoseThresholdIsDrawnOncePerLevel) {
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  ads->TriggerTruncateThreshold = 5.3f;
  int ups = 0;
  for (int level = 0; level < 400; ++level) {
    data().level = level;
    levels->CalculateLoseThreshold();
    const int drawn = levels->GetCurrentLoseThreshold();
    ASSERT_TRUE(drawn == 5 || drawn == 6) << drawn;
    ups += drawn == 6;
    // A value no draw can give, so a second draw would show even if it happened to land on the
    // same number.
    data().currentLoseThreshold = -1;
    levels->CalculateLoseThreshold();
    EXPECT_EQ(data().currentLoseThreshold, -1) << "a second entry of the same level draws nothing";
    EXPECT_EQ(data().levelMark, level);
  }
  // 400 draws at 0.3 average 120 with a standard deviation of about 9, so limits 40 away on either
  // side practically never fail by chance.
  EXPECT_GT(ups, 80) << "about three in ten";
  EXPECT_LT(ups, 160);
  ads->TriggerTruncateThreshold = 5.0f;
  // A level the loop did not visit, so a draw does take place; with no fraction it can only give
  // 5.
  data().level = 1000;
  levels->CalculateLoseThreshold();
  EXPECT_EQ(levels->GetCurrentLoseThreshold(), 5);
}

TEST_F(Assist, StreaksFirstTryWinsAndOutOfSlotLosses) {
  auto& d = records->gameData;
  data().level = 7;
  EXPECT_EQ(records->GetFirstWinWinStreak(true), 7) << "no loss yet: every level so far was won";
  // A win, a loss on the next level, a win on the lost level.
  data().level = 5;
  // A game end is reported in two calls, the win or loss first and the first-try check after it,
  // and the test keeps that order throughout.
  records->OnPlayerWin();
  records->CheckIsFirstWinOnGameEnd(true);
  data().level = 6;
  records->OnPlayerLose("OUT OF SLOT");
  records->CheckIsFirstWinOnGameEnd(false);
  EXPECT_EQ(records->GetFirstWinWinStreak(false), 0);
  records->OnPlayerWin();
  records->CheckIsFirstWinOnGameEnd(true);
  EXPECT_EQ(d.firstTryWin, 1) << "only the first win was at the first try";
  EXPECT_EQ(d.currentWinStreak, 1);
  EXPECT_EQ(d.maxWinStreak, 1);
  EXPECT_EQ(records->GetFirstWinWinStreak(false), 0) << "the lost level itself";
  data().level = 9;
  // The last loss was on level 6, so levels 7 and 8 count: 9 - 6 - 1 = 2.
  EXPECT_EQ(records->GetFirstWinWinStreak(true), 2);
  // Only the first of these adds to the one such loss recorded on level 6; other letter case or a
  // trailing space makes a different type.
  for (const char* type : {"OUT OF SLOT", "out of slot", "OUT OF SLOT ", "restart", "back to home"})
    records->OnPlayerLose(type);
  EXPECT_EQ(d.loseDueToOutOfSlotNum, 2) << "the exact type only";
}

TEST_F(Assist, ExploredItemsAndTheTriggerTest) {
  records->itemUnlockLevelIndex = {3, 10, 25};
  data().level = 10;
  // An unlock level counts as soon as it is reached: at level 10 the items of 3 and 10 are
  // explored, the one of 25 is not.
  EXPECT_EQ(records->GetExploredItemString(), "2/3");
  data().level = 30;
  EXPECT_EQ(records->GetExploredItemString(), "3/3");
  data().level = 0;
  EXPECT_EQ(records->GetExploredItemString(), "0/3");

  DifficultyAdjuster::RowList queue;
  for (JunkColor c : {JunkColor::Red, JunkColor::Red, JunkColor::FireTruck, JunkColor::Ambulance}) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<AgentRow>();
    row->rowColor = c;
    queue.push_back(row);
  }
  // An empty entry in the queue must be skipped by the count, not followed.
  queue.push_back(nullptr);
  EXPECT_EQ(DifficultyAdjuster::CountRowsForColor(queue, JunkColor::Red), 2);
  // True while the queue holds fewer rows of the colour than the number given: 2 Red rows are
  // under 3 but not under 2. A colour with no row, as VipProMax below, counts 0 and is under 1.
  EXPECT_TRUE(DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor::Red, 3, queue));
  EXPECT_FALSE(DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor::Red, 2, queue));
  EXPECT_TRUE(DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor::FireTruck, 2, queue)) << "counted like any";
  EXPECT_TRUE(DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor::VipProMax, 1, queue));
  // One Ambulance row is far under 99, so the count alone would say true; Ambulance and School are
  // exempt whatever the number.
  EXPECT_FALSE(DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor::Ambulance, 99, queue)) << "never held back";
  EXPECT_FALSE(DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor::School, 99, queue));
  // Both outputs start with an entry, so finding them empty shows that the call clears them even
  // when it answers false.
  DifficultyAdjuster::BusList out{nullptr};
  std::vector<JunkColor> colors{JunkColor::Red};
  EXPECT_FALSE(DifficultyAdjuster::IsShowTriggerDifficulty(nullptr, {}, out, colors));
  EXPECT_TRUE(out.empty() && colors.empty()) << "outputs emptied";
}

// The five configurations go through the same steps by way of member pointers: `fetch` parses a
// text into its record, `writeBack` turns the record into the text member. `text` and `isDefault`
// refer to the live object, so they show its state at the moment of each check.
TEST_F(Assist, ConfigurationTextsReadBackAndBadTextGivesTheDefaults) {
  struct Case {
    const char* what;
    void (LevelDataFragment::*fetch)(const std::string&);
    void (LevelDataFragment::*writeBack)();
    std::string* text;
    std::function<bool()> isDefault;
    std::string good;
  };
  LevelDataFragment& l = *levels;
  const Case cases[] = {
      {"special treatment", &LevelDataFragment::FetchSpecialTreatmentLevelConfig,
       &LevelDataFragment::GetSpecialTreatmentLevelConfig, &l.specialTreatmentLevelConfigString,
       [&] { return l.specialTreatmentLevelConfigData == LevelDataFragment::SpecialTreatmentLevelConfigData{}; },
       R"({"normalValue": 12, "specialTreatmentLevel": [7]})"},
      {"another colour", &LevelDataFragment::FetchAnotherColorTruncateConfig,
       &LevelDataFragment::GetAnotherColorTruncateConfig, &l.anotherColorTruncateDataString,
       [&] { return l.anotherColorTruncateConfigData == LevelDataFragment::AnotherColorTruncateConfigData{}; },
       R"({"truncateLevels": [4, 9], "isRequireNonBooster": false})"},
      {"colour truncate", &LevelDataFragment::FetchColorTruncateConfig, &LevelDataFragment::GetColorTruncateConfig,
       &l.colorTruncateConfigDataString,
       [&] { return l.colorTruncateConfigData == LevelDataFragment::ColorTruncateConfigData{}; },
       R"({"colorTruncateLevels": [3]})"},
      {"trigger truncate", &LevelDataFragment::FetchTriggerTruncateConfig, &LevelDataFragment::GetTriggerTruncateConfig,
       &l.triggerTruncateConfigDataString,
       [&] { return l.triggerTruncateConfigData == LevelDataFragment::TriggerTruncateConfigData{}; },
       R"({"triggerTruncateLevels": [3, 5]})"},
      {"anti-cheat", &LevelDataFragment::FetchHardnessPenaltyAntiCheatConfig,
       &LevelDataFragment::GetHardnessPenaltyAntiCheatConfigData, &l.hardnessPenaltyAntiCheatConfigDataString,
       [&] { return l.hardnessPenaltyAntiCheatConfigData == LevelDataFragment::HardnessPenaltyAntiCheatConfigData{}; },
       R"({"carThreshold": 4, "timeThreshold": 20})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (l.*c.fetch)(c.good);
    // Each good text must differ from the defaults; otherwise the later checks for defaults would
    // pass without any reset.
    EXPECT_FALSE(c.isDefault());
    (l.*c.writeBack)();
    // A copy, because `c.text` points at the member that the next write-back fills again.
    const std::string written = *c.text;
    (l.*c.fetch)("");
    EXPECT_TRUE(c.isDefault()) << "an empty text gives the defaults";
    (l.*c.fetch)(written);
    (l.*c.writeBack)();
    EXPECT_EQ(*c.text, written) << "a written-back record reads back equal";
    // Created anew on each pass, just before the broken text, so the single error counted belongs
    // to that parse alone.
    engine::LogCapture log;
    (l.*c.fetch)(R"({"x": [1, )");
    // The record held the good values just before, so a failed parse resets it and does not leave
    // the earlier configuration in place.
    EXPECT_TRUE(c.isDefault());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "\"x\"")) << "the text is never logged";
  }
  l.FetchSpecialTreatmentLevelConfig(R"({"specialTreatmentLevel": [7]})");
  EXPECT_EQ(l.specialTreatmentLevelConfigData.specialTreatmentLevel, std::vector<int32_t>{7}) << "lists replace";
  EXPECT_EQ(l.specialTreatmentLevelConfigData.specialTreatmentCamp.size(), 5u) << "missing members keep defaults";
}

}  // namespace
