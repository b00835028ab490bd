/*
 * Checks a level's data on its own, with no board built: records are read from JSON text or filled
 * in by hand, then fitted to a target area. CalculateFit works out one scale and one offset from
 * the vehicles' boxes and stores them in scaleSetting, which FitPosition later applies to single
 * positions. ApplyFit does the same for a list of boxes with a setting passed in. The remaining
 * cases cover refused input and the fallback values used when data is absent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/level/BusLevelSO.h"
#include "engine/core/Debug.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using engine::Vector2;
using engine::Vector3;

namespace {

// Malformed text makes nlohmann throw its own exception type, which is not a std::runtime_error,
// so the errors expected below come from FromJson.
std::unique_ptr<BusLevelSO> Read(const char* text) {
  auto level = std::make_unique<BusLevelSO>();
  level->FromJson(nlohmann::json::parse(text));
  return level;
}

TEST(LevelAsset, ReadsRecordsAndKeepsDefaults) {
  velorim::test::Harness h;
  auto l = Read(R"({"mapType":0,"loopType":1,"busPosDatas":[{"color":1,"type":2,
      "position":{"x":-1,"y":0,"z":-10},"rotation":{"x":0,"y":0,"z":0,"w":1},"nodeIndexList":[0],
      "backTrackList":[],"weight":1}],"totalMinionNum":10,"anchorPoints":[{"busIndex":0,"anchorPoint":3}],
      "scaleSetting":{"offset":{"x":0,"y":0,"z":0},"scale":1.1},"unknownKey":5})");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->loopType, MapLoopType::Ellipse);
  ASSERT_EQ(l->busPosDatas.size(), 1u);
  EXPECT_EQ(l->busPosDatas[0].type, BusType::Bus);
  EXPECT_EQ(l->busPosDatas[0].position.z, -10.0f);
  EXPECT_EQ(l->anchorPoints[0].anchorPoint, 3);
  // Neither highWeightConfig nor mapIndex is in the text, so these are the defaults that a sparse
  // level file relies on.
  EXPECT_EQ(l->highWeightConfig.anchorPoint, 10);
  EXPECT_EQ(l->highWeightConfig.minWeight, 6);
  EXPECT_EQ(l->highWeightConfig.busCount, 1);
  EXPECT_EQ(l->mapIndex, 1);
  EXPECT_FLOAT_EQ(l->scaleSetting.scale, 1.1f);
}

TEST(LevelAsset, AValueThatDoesNotConvertRefusesTheFile) {
  velorim::test::Harness h;
  // The reader throws to the asset loader, which logs one line naming the file.
  EXPECT_THROW(Read(R"({"totalMinionNum":3.5})"), std::runtime_error);
  try {
    Read(R"({"busPosDatas":[{"position":[0,0,0]}]})");
    ADD_FAILURE() << "a vector written as an array refuses the file";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("busPosDatas[0].position"), std::string::npos) << e.what();
  }
  // A number written with a decimal point is accepted for an integer field as long as it has no
  // fraction: 3.0 reads as 3, while 3.5 above is refused.
  EXPECT_EQ(Read(R"({"totalMinionNum":3.0})")->totalMinionNum, 3);
}

TEST(LevelAsset, FitPositionAndAmbulanceCountdown) {
  BusLevelSO l;
  // Only x and z are scaled: x = 1 + 2 * 0.5 = 2 and z = -1 + 3 * 0.5 = 0.5, but y = 0.5 + 1 =
  // 1.5.
  l.scaleSetting = {{1, 0.5f, -1}, 0.5f};
  Vector3 p = l.FitPosition({2, 1, 3});
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.y, 1.5f);
  EXPECT_FLOAT_EQ(p.z, 0.5f);
  // For a scale this small, negative or not finite, the position comes back unchanged, without
  // even the offset.
  for (float noFit : {0.05f, 0.0f, -1.0f, NAN, INFINITY}) {
    l.scaleSetting.scale = noFit;
    EXPECT_EQ(l.FitPosition({2, 1, 3}).x, 2.0f) << noFit;
    EXPECT_EQ(l.FitPosition({2, 1, 3}).y, 1.0f) << noFit;
  }
  // With no entry for the level the count is 10; with duplicate entries the first one wins.
  EXPECT_EQ(l.GetAmbulanceNum(3), 10);
  l.ambulanceCountDatas = {{3, 14}, {3, 7}};
  EXPECT_EQ(l.GetAmbulanceNum(3), 14);
}

TEST(LevelAsset, CalculateFit) {
  struct Case {
    const char* what;
    float boardWidth;  // vehicles side by side along x, centred at x = 2, z = -12
    Vector2 target;
    float scale;
  };
  // Two Cars facing +z: their boxes span 2 * half width + distance between them along x.
  const float carW = 0.6229442f;
  // The depth target of 100 leaves the width to decide. A distance of 4 spans 4 + carW, twice the
  // target, so the scale is 0.5. A distance of 8 would need 0.25 and is held at 0.5, and a single
  // car's width in 50 is held at 1.22.
  const Case cases[] = {
      {"twice as wide as the target", 4.0f, {2.0f + carW / 2, 100}, 0.5f},
      {"four times as wide still 0.5", 8.0f, {2.0f + carW / 4, 100}, 0.5f},
      {"a tiny board gets 1.22", 0.0f, {50, 50}, 1.22f},
  };
  for (const Case& c : cases) {
    BusLevelSO l;
    BusPosData a, b;
    a.position = {2 - c.boardWidth / 2, 0, -12};
    b.position = {2 + c.boardWidth / 2, 0, -12};
    l.busPosDatas = {a, b};
    l.CalculateFit(c.target, {0, 0, -12});
    EXPECT_NEAR(l.scaleSetting.scale, c.scale, 1e-4f) << c.what;
    // The offset moves the scaled board centre onto the requested one: at scale 0.5, x is 0 - 2 *
    // 0.5 = -1 and z is -12 + 12 * 0.5 = -6.
    EXPECT_NEAR(l.scaleSetting.offset.x, -2 * l.scaleSetting.scale, 1e-4f) << c.what;
    EXPECT_NEAR(l.scaleSetting.offset.z, -12 + 12 * l.scaleSetting.scale, 1e-4f) << c.what;
  }
  // A level without vehicles has no extent to divide by; it keeps scale 1 and a zero offset
  // whatever centre is asked for.
  BusLevelSO empty;
  empty.CalculateFit({10, 10}, {3, 0, 3});
  EXPECT_EQ(empty.scaleSetting.scale, 1.0f);
  EXPECT_EQ(empty.scaleSetting.offset.x, 0.0f);

  // Exact fit: a Van turned a quarter turn is as wide as its length.
  BusLevelSO turned;
  BusPosData v;
  v.type = BusType::Van;
  v.rotation = engine::Quaternion::Euler(0, 90, 0);
  turned.busPosDatas = {v};
  turned.CalculateFit({1.291679f, 100}, {0, 0, 0});
  EXPECT_NEAR(turned.scaleSetting.scale, 1.0f, 1e-4f);

  std::vector<BoxData> boxes = turned.CollectBoxes();
  BusLevelSO::ApplyFit(boxes, {{1, 2, 3}, 0.5f});
  EXPECT_FLOAT_EQ(boxes[0].position.x, 1);
  EXPECT_FLOAT_EQ(boxes[0].position.y, 2);
  // The size stays in the vehicle's own axes: z is still the Van's length although the Van is
  // turned.
  EXPECT_FLOAT_EQ(boxes[0].size.z, 1.291679f * 0.5f);
}

TEST(LevelAsset, IndexConversions) {
  std::vector<int> list{10, 20, 30};
  EXPECT_EQ(BusLevelSO::ConvertToBusList(list, {2, 0}), (std::vector<int>{30, 10}));
  // A value that is not in the list becomes -1, so the result keeps one index per input.
  EXPECT_EQ(BusLevelSO::ConvertToIndexList(list, {20, 99}), (std::vector<int32_t>{1, -1}));
}

}  // namespace
