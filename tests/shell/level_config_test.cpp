// The game manager's level configuration: campaign-segmented trigger counts, colours and tunnel
// sizes, and the remote hardness rows with their checks.
#include <gtest/gtest.h>

#include "board/level/IapCampConfig.h"
#include "board/level/IapTunnelConfig.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "monetisation/AdsManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

// Checks how the game manager answers questions about a level from campaign tables and from remote
// hardness text. The tables are written straight into the manager or built from their editor
// texts, while the hardness rows go through the ads facade and a fetch. The campaign flag on the
// facade decides which table is read, so a test sets it before asking. Lookups that find no row
// hand back the caller's own value, an empty list or false.
struct LevelConfig : ::testing::Test {
  // Members are built in the order they are declared. The harness has to come first, because the
  // initialisers of the next two already create engine objects.
  velorim::test::Harness h;
  GrandManager* gm = engine::GameObject::Create("GrandManager")->AddComponent<GrandManager>();
  AdsManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  // Each call replaces the rows of the one before, so a test can go through several texts without
  // clearing anything.
  void Hardness(const std::string& text) {
    ads->HardnessConfigString(text);
    gm->FetchHardnessConfig();
  }
};

TEST_F(LevelConfig, EachSegmentReadsOnlyItsOwnTable) {
  // A row holds the level, the trigger count and the colours to remove. Level 4 appears twice,
  // with 2 and 9, and a campaign user gets 2. The table of the other segment is ignored, so the
  // same user gets the passed 6 from the normal lookup.
  gm->iapConfigListHolder.levelIapConfigDatas = {{4, 2, {JunkColor::Red, JunkColor::School}}, {4, 9, {}}};
  gm->normalConfigListHolder.levelIapConfigDatas = {{4, 3, {JunkColor::Green}}};
  for (bool iap : {false, true}) {
    SCOPED_TRACE(iap ? "purchase-campaign user" : "other user");
    ads->IsTreatLikeIapCamp = iap;
    EXPECT_EQ(gm->GetTriggerNumForIapCamp(4, 6), iap ? 2 : 6) << "the first row wins";
    EXPECT_EQ(gm->GetTriggerNumForNormalCamp(4, 6), iap ? 6 : 3);
    EXPECT_EQ(gm->GetTriggerNumForIapCamp(5, 6), 6) << "no row: the level's own count";
    EXPECT_EQ(gm->GetMinusColorListForIapCamp(4),
              iap ? std::vector<JunkColor>{JunkColor::Red} : std::vector<JunkColor>{})
        << "special colours are dropped";
    EXPECT_EQ(gm->GetMinusColorListForNormalCamp(4),
              iap ? std::vector<JunkColor>{} : std::vector<JunkColor>{JunkColor::Green});
  }
}

TEST_F(LevelConfig, ColourTextsAndTunnelSizes) {
  struct Case {
    std::string text;
    std::vector<JunkColor> colors;
  };
  // One bad entry empties the whole list: a letter, the number 50 or a trailing comma costs the
  // valid 1 as well. A space after the comma is accepted.
  const Case cases[] = {{"1,12,105", {JunkColor::Red, JunkColor::PoliceCar, static_cast<JunkColor>(105)}},
                        {"1,x", {}},
                        {"1,50", {}},
                        {"", {}},
                        {"3, 7", {JunkColor::Yellow, static_cast<JunkColor>(7)}},
                        {"1,", {}}};
  for (const Case& c : cases) EXPECT_EQ(IapCampConfig::ConvertStringToColorList(c.text), c.colors) << c.text;
  EXPECT_EQ(IapCampConfig::ConvertColorListToString({JunkColor::Red, JunkColor::School}), "1,16");
  EXPECT_EQ(IapCampConfig::ConvertColorListToString({}), "");
  // The row 1,12,105 removes only colour 1.
  ads->IsTreatLikeIapCamp = true;
  IapCampConfig table;
  // The three lists are parallel, and entry i of each forms one row. The text survives the round
  // trip with its special colours, which are dropped only when the manager answers a lookup.
  table.levelIndex = {8};
  table.triggerThreshold = {1};
  table.minusColorStringList = {"1,12,105"};
  gm->iapConfigListHolder.levelIapConfigDatas = table.GetData();
  EXPECT_EQ(gm->GetMinusColorListForIapCamp(8), std::vector<JunkColor>{JunkColor::Red});
  IapCampConfig rebuilt;
  rebuilt.FetchData(table.GetData());
  EXPECT_EQ(rebuilt.minusColorStringList, std::vector<std::string>{"1,12,105"});

  // The second and third lists are parallel too: tunnel 0 has size 3 and tunnel 2 has size 1.
  // Tunnel 1 is not listed, so the passed 5 comes back.
  LevelIapTunnelData row{3, {0, 2}, {3, 1}};
  EXPECT_EQ(row.GetTunnelNum(0, 5), 3);
  EXPECT_EQ(row.GetTunnelNum(1, 5), 5);
  EXPECT_EQ(row.GetTunnelNum(2, 5), 1);
  gm->iapTunnelConfig.levelIapTunnelDatas = {row};
  EXPECT_EQ(gm->GetIapTunnelConfig().GetTunnelData(3).tunnelNum, (std::vector<int32_t>{3, 1}));
  EXPECT_TRUE(gm->GetIapTunnelConfig().GetTunnelData(4).tunnelIndex.empty());
  // The editor texts round-trip the tables.
  gm->GetTunnelConfigForIap();
  // The table is emptied between writing the texts and reading them, so what is found afterwards
  // can only have come from the texts.
  gm->iapTunnelConfig = {};
  gm->SetTunnelConfigForIap();
  EXPECT_EQ(gm->iapTunnelConfig.GetTunnelData(3).tunnelIndex, (std::vector<int32_t>{0, 2}));
  gm->GetIapConfig();
  gm->iapConfigListHolder.levelIapConfigDatas.clear();
  gm->SetIapConfig();
  EXPECT_EQ(gm->GetTriggerNumForIapCamp(8, 6), 1);
}

TEST_F(LevelConfig, HardnessRowsInBothFormsFirstRowWinsAndAShortRowStops) {
  // The values are level, shape, anchor point, minimum weight, bus count and the nerf flag. So 4,
  // 2, 3, 5, 1, true gives level 4 the triangle, anchor 3, weight 5 and one bus. The text may be a
  // bare array or wrapped in an object, may start with blanks, and may write the flag as 1.
  const std::string forms[] = {"[[4, 2, 3, 5, 1, true]]", R"({"hardnessDatas": [[4, 2, 3, 5, 1, true]]})",
                               "  \n [[4, 2, 3, 5, 1, 1]]"};
  for (const std::string& text : forms) {
    SCOPED_TRACE(text);
    Hardness(text);
    ASSERT_EQ(gm->hardnessConfig.hardnessDatas.size(), 1u);
    HighWeightConfig hw;
    ASSERT_TRUE(gm->TryGetHighWeightConfig(4, hw));
    EXPECT_EQ(hw.anchorPoint, 3);
    EXPECT_EQ(hw.minWeight, 5);
    EXPECT_EQ(hw.busCount, 1);
    EXPECT_TRUE(gm->TryGetTriggerNerfUser(4));
    MapConfigItem item;
    ASSERT_TRUE(gm->TryGetMapConfig(4, item)) << "no map loader: the shape is answered";
    EXPECT_EQ(item.levelIndex, 4);
    EXPECT_EQ(item.mapType, MapLoopType::Triangle);
  }
  Hardness(
      "[[4, 2, 3, 5, 1, false], [4, 9, 8, 8, 8, true], [6, 1, 2, 2, 2, true], [7, 1, 2, 2, 2], [8, 1, 2, 2, 2, true]]");
  // Both rows for level 4 and the row for level 6 are kept, which makes three. Parsing ends at the
  // short row for level 7, so the complete row for level 8 behind it is lost as well.
  EXPECT_EQ(gm->hardnessConfig.hardnessDatas.size(), 3u) << "the five-value row stops the parse";
  EXPECT_FALSE(gm->TryGetTriggerNerfUser(4)) << "the first row of an index wins";
  EXPECT_TRUE(gm->TryGetTriggerNerfUser(6));
  HighWeightConfig hw;
  EXPECT_FALSE(gm->TryGetHighWeightConfig(8, hw));
  EXPECT_EQ(hw.anchorPoint, 0);
  Hardness(R"({"other": 1})");
  EXPECT_TRUE(gm->hardnessConfig.hardnessDatas.empty());
  engine::LogCapture log;
  Hardness("[[1, 2");
  // Broken text empties the table instead of keeping the previous rows, and logs a single error.
  EXPECT_TRUE(gm->hardnessConfig.hardnessDatas.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  Hardness("");
  EXPECT_TRUE(gm->hardnessConfig.hardnessDatas.empty());
}

TEST_F(LevelConfig, RemoteHardnessRowsAreClampedAndABadShapeIsIgnored) {
  engine::LogCapture log;
  // Row 1 has three values raised, anchor 0 to 1, weight -3 to 0 and bus count -2 to 1, and rows 2
  // and 3 have shapes that do not exist. That makes the five warnings counted below.
  Hardness("[[1, 1, 0, -3, -2, false], [2, 77, 4, 4, 2, false], [3, -1, 4, 4, 2, false]]");
  HighWeightConfig hw;
  ASSERT_TRUE(gm->TryGetHighWeightConfig(1, hw));
  EXPECT_EQ(hw.anchorPoint, 1);
  EXPECT_EQ(hw.minWeight, 0);
  EXPECT_EQ(hw.busCount, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5) << "each clamp and each bad shape logged";
  MapConfigItem item;
  EXPECT_FALSE(gm->TryGetMapConfig(2, item)) << "no MapLoopType: the level keeps its layout";
  EXPECT_FALSE(gm->TryGetMapConfig(3, item));
  ASSERT_TRUE(gm->TryGetHighWeightConfig(2, hw)) << "the rest of the row stays usable";
  EXPECT_EQ(hw.anchorPoint, 4);
}

}  // namespace
