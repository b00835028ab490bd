// The tutorial levels' rules: each tutorial's shipped level passes the validator with the play
// rules on, and one change per rule breaks that rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "board/level/TutorialRules.h"
#include "engine/assets/Resources.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

LevelReport Check(const BusLevelSO& level, int playerLevel, bool playRules = true) {
  ValidationContext ctx;
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  ctx.assetIndex = playerLevel;
  ctx.playerLevel = playerLevel;
  ctx.playRules = playRules;
  return LevelValidator::Validate(level, ctx);
}

}  // namespace

TEST(TutorialRules, ShippedTutorialLevelsPassAndEachRuleRefuses) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  struct Case {
    const char* file;
    int playerLevel;
    const char* reason;  // nullptr: the shipped file passes
    std::function<void(BusLevelSO&)> change;
  };
  const Case cases[] = {
      {"levels/level_0001", 0, nullptr, [](BusLevelSO&) {}},
      {"levels/level_0001", 0, "do not alternate two colours",
       [](BusLevelSO& l) { l.busPosDatas[1].color = l.busPosDatas[0].color; }},
      {"levels/level_0001", 0, "more than 8 vehicles",
       [](BusLevelSO& l) {
         while (l.busPosDatas.size() < 9) l.busPosDatas.push_back(l.busPosDatas.back());
       }},
      {"levels/level_0001", 0, "does not face up",
       [](BusLevelSO& l) { l.busPosDatas[5].rotation = engine::Quaternion::Euler(0, 180, 0); }},
      {"levels/level_0001", 0, "blocked by a later vehicle",
       [](BusLevelSO& l) { l.busPosDatas[1].nodeIndexList = {3}; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), nullptr, [](BusLevelSO&) {}},
      {"levels/level_0005", Config::SwapCarTutLevel(), "is Brown",
       [](BusLevelSO& l) { l.busPosDatas[3].color = JunkColor::Brown; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "has gray vehicles",
       [](BusLevelSO& l) { l.grayBusIndexes = {29}; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "fewer than 32 vehicles",
       [](BusLevelSO& l) { l.busPosDatas.resize(31); }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "vehicle 29 weighs under 2",
       [](BusLevelSO& l) { l.busPosDatas[29].weight = 1; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "not a Car or Van",
       [](BusLevelSO& l) { l.busPosDatas[29].type = BusType::Bus; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "no free vehicle of vehicle 29's body",
       [](BusLevelSO& l) {
         for (BusPosData& b : l.busPosDatas)
           if (b.nodeIndexList.empty()) b.type = l.busPosDatas[29].type == BusType::Car ? BusType::Van : BusType::Car;
       }},
      {"levels/level_0010", Config::VipBusTutLevel(), nullptr, [](BusLevelSO&) {}},
      {"levels/level_0010", Config::VipBusTutLevel(), "is Pink",
       [](BusLevelSO& l) { l.busPosDatas[0].color = JunkColor::Pink; }},
      {"levels/level_0010", Config::VipBusTutLevel(), "has anchors",
       [](BusLevelSO& l) {
         l.anchorPoints.push_back({0, 3});
       }},
      {"levels/level_0015", Config::SwapMinionTutLevel(), nullptr, [](BusLevelSO&) {}},
      {"levels/level_0015", Config::SwapMinionTutLevel(), "is a fire truck",
       [](BusLevelSO& l) { l.busPosDatas[0].color = JunkColor::FireTruck; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.reason ? std::string(": ") + c.reason : ": as shipped"));
    const BusLevelSO* shipped = engine::Resources::Load<BusLevelSO>(c.file);
    ASSERT_NE(shipped, nullptr);
    BusLevelSO level = *shipped;
    c.change(level);
    if (!c.reason) {
      LevelReport r = Check(level, c.playerLevel);
      EXPECT_TRUE(r.ok()) << r.Errors();
      continue;
    }
    // The rule alone: some changes also break other checks (a special colour is refused until
    // special vehicles land), which stop the validator before its play rules.
    LevelReport r;
    TutorialRules::Check(level, c.playerLevel, nullptr, r);
    EXPECT_NE(r.Errors().find(c.reason), std::string::npos) << r.Errors();
  }
}

TEST(TutorialRules, OnlyAtTheirLevelsAndOnlyWithThePlayRules) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  // Level 3's file has more than 8 vehicles and fewer than 32: it breaks the hand and refresh rules.
  const BusLevelSO* level = engine::Resources::Load<BusLevelSO>("levels/level_0003");
  ASSERT_NE(level, nullptr);
  ASSERT_GT(level->busPosDatas.size(), 8u);
  ASSERT_LT(level->busPosDatas.size(), 32u);
  EXPECT_TRUE(Check(*level, 2).ok()) << Check(*level, 2).Errors();
  EXPECT_FALSE(Check(*level, 0).ok());
  EXPECT_FALSE(Check(*level, Config::SwapCarTutLevel()).ok());
  // The loader leaves them off: the tutorial itself skips on a level that lacks what it needs.
  EXPECT_TRUE(Check(*level, 0, false).ok());
  EXPECT_TRUE(Check(*level, Config::SwapCarTutLevel(), false).ok());
}
