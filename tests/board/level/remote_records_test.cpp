// The board's remote records: a hardness row from its six wire values, and the rows' look-ups.
#include <gtest/gtest.h>

#include "board/level/HardnessRemoteConfig.h"
#include "board/level/HighWeightLevelConfig.h"
#include "board/level/MapConfigData.h"
#include "engine/json/Json.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

// One wire form of a hardness row and whether SetData must accept it. The what text names the case
// in a failure trace, since the cases share one loop.
struct RowCase {
  const char* what;
  const char* row;
  bool ok;
};

}  // namespace

TEST(HardnessRow, SixValuesInOrder) {
  const RowCase cases[] = {
      {"integers and a boolean", "[4, 2, 3, 5, 1, true]", true},
      {"the flag as 1", "[4, 2, 3, 5, 1, 1]", true},
      {"integer text and the flag as text", R"(["4", "2", "3", "5", "1", "true"])", true},
      {"a seventh value is ignored", "[4, 2, 3, 5, 1, true, 99]", true},
      {"five values", "[4, 2, 3, 5, 1]", false},
      {"a fraction", "[4, 2.5, 3, 5, 1, true]", false},
      {"a word", "[4, 2, \"x\", 5, 1, true]", false},
      {"a flag that is no boolean", "[4, 2, 3, 5, 1, \"maybe\"]", false},
      {"beyond 32 bits", "[4294967296, 2, 3, 5, 1, true]", false},
      {"an object", R"({"levelIndex": 4})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HardnessData row;
    // 77 occurs in none of the rows, so it shows whether a refused row wrote anything. The
    // five-value row begins with a valid 4, yet levelIndex must stay 77: the values have to be
    // checked as a whole before the first is stored.
    row.levelIndex = 77;
    std::string why;
    EXPECT_EQ(row.SetData(nlohmann::json::parse(c.row), &why), c.ok);
    if (c.ok) {
      EXPECT_EQ(row.levelIndex, 4);
      // The second wire value, 2, arrives as Triangle. The three after it fill highWeight in the
      // order anchorPoint, minWeight, busCount, so distinct numbers (3, 5, 1) would expose a swap.
      EXPECT_EQ(row.config.type, MapLoopType::Triangle);
      EXPECT_EQ(row.config.highWeight.anchorPoint, 3);
      EXPECT_EQ(row.config.highWeight.minWeight, 5);
      EXPECT_EQ(row.config.highWeight.busCount, 1);
      EXPECT_TRUE(row.config.isTriggerNerfUser);
    } else {
      EXPECT_EQ(row.levelIndex, 77);  // unchanged
      EXPECT_FALSE(why.empty());
    }
  }
}

TEST(RemoteRecords, LookUpsTakeTheFirstRowOrANewOne) {
  velorim::test::Harness h;
  // Both rows carry level 4 but differ in type, 2 and 3, so the type that comes back tells which
  // row was chosen.
  auto hardness = engine::JsonConvert::DeserializeObject<HardnessRemoteConfig>(
      R"({"hardnessDatas": [{"levelIndex": 4, "config": {"type": 2}}, {"levelIndex": 4, "config": {"type": 3}}]})");
  ASSERT_TRUE(hardness);
  EXPECT_EQ(hardness->GetHardnessConfigData(4).config.type, MapLoopType::Triangle);
  // A level without a row gives a default row: levelIndex is 0, not the 5 that was asked for.
  EXPECT_EQ(hardness->GetHardnessConfigData(5).levelIndex, 0);

  auto weights = engine::JsonConvert::DeserializeObject<HighWeightLevelConfig>(
      R"({"highWeightLevelDatas": [{"levelIndex": 9, "config": {"anchorPoint": 2, "minWeight": 6, "busCount": 1}}]})");
  ASSERT_TRUE(weights);
  EXPECT_EQ(weights->GetHighWeighConfigData(9).config.minWeight, 6);
  EXPECT_EQ(weights->GetHighWeighConfigData(8).config.anchorPoint, 0);

  auto maps =
      engine::JsonConvert::DeserializeObject<MapConfigData>(R"({"mapConfigItems": [{"levelIndex": 1, "mapType": 9}]})");
  ASSERT_TRUE(maps);
  EXPECT_EQ(maps->GetMapConfig(1).mapType, MapLoopType::Circle);
  // Unlike the hardness look-up, a missing map row comes back carrying the requested level, 3,
  // with mapType None.
  MapConfigItem none = maps->GetMapConfig(3);
  EXPECT_EQ(none.levelIndex, 3);
  EXPECT_EQ(none.mapType, MapLoopType::None);
}
