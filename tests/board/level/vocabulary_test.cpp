/*
 * Pins down the small lookups that the board code builds on: colour and leader conversions, layout
 * flags, rows per body, hardness by index, enum names and tuning values. Most cases are tables of
 * plain numbers cast to the enums, so values outside an enum are covered too. Only the tuning test
 * loads an asset and therefore needs the harness and the resource root.
 */
#include <gtest/gtest.h>

#include "board/level/BusBodies.h"
#include "board/level/BusMapHardness.h"
#include "board/level/BusType.h"
#include "board/level/Config.h"
#include "board/level/JunkColorHelper.h"
#include "board/level/KeyType.h"
#include "board/level/MapType.h"
#include "engine/assets/Resources.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

TEST(BoardVocabulary, LeaderConversions) {
  struct Case {
    int in, toLeader, fromLeader;
  };
  // Leader colours lie 100 above the plain ones, for 0 to 10 only: 5 becomes 105 and 105 goes back
  // to 5. The values 11, 111 and -1 lie outside both ranges and come back unchanged. Converting a
  // leader colour to a leader again changes nothing, so 105 stays 105.
  const Case cases[] = {{10, 110, 10}, {11, 11, 11}, {105, 105, 5}, {110, 110, 10}, {111, 111, 111},
                        {5, 105, 5},   {0, 100, 0},  {-1, -1, -1},  {100, 100, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(JunkColorHelper::ConvertToLeader(static_cast<JunkColor>(c.in))), c.toLeader) << c.in;
    EXPECT_EQ(static_cast<int>(JunkColorHelper::ConvertFromLeader(static_cast<JunkColor>(c.in))), c.fromLeader) << c.in;
  }
}

TEST(BoardVocabulary, MapTypeSetsTheLayoutFlags) {
  struct Case {
    int type;
    MapTypeFlags flags;
  };
  // Type 4 sets the flags of types 2 and 3 together, and type 6 adds the last flag to those. The
  // unknown values 7 and -1 set no flag, just like type 1.
  const Case cases[] = {
      {0, {true, false, false, false}}, {1, {false, false, false, false}}, {2, {false, true, false, false}},
      {3, {false, false, true, false}}, {4, {false, true, true, false}},   {5, {false, false, true, true}},
      {6, {false, true, true, true}},   {7, {false, false, false, false}}, {-1, {false, false, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(MapTypeFlags::Of(static_cast<MapType>(c.type)), c.flags) << c.type;
}

TEST(BoardVocabulary, CapacitiesAndBodies) {
  EXPECT_EQ(BusTypeRows(BusType::Car), 4);
  EXPECT_EQ(BusTypeRows(BusType::Van), 6);
  EXPECT_EQ(BusTypeRows(BusType::Bus), 10);
  // The lookups answer with an empty result for an unknown body, so callers have to test it before
  // reading a value.
  EXPECT_FALSE(BusTypeRows(static_cast<BusType>(3))) << "a body of 3 is rejected";
  EXPECT_FALSE(BusBody(static_cast<BusType>(-1)));
  EXPECT_FLOAT_EQ(BusBody(BusType::Bus)->center.z, -0.02022462f);
}

TEST(BoardVocabulary, HardnessByAssetIndexAndNames) {
  // The index counts from 0, so 4 and 14 are the fifth and fifteenth levels. Index 10 is Easy
  // again right after the SuperHard 9.
  EXPECT_EQ(HardnessOfAssetIndex(9), BusMapHardness::SuperHard);
  EXPECT_EQ(HardnessOfAssetIndex(4), BusMapHardness::Hard);
  EXPECT_EQ(HardnessOfAssetIndex(14), BusMapHardness::Hard);
  EXPECT_EQ(HardnessOfAssetIndex(10), BusMapHardness::Easy);
  EXPECT_EQ(HardnessOfAssetIndex(0), BusMapHardness::Easy);
  EXPECT_EQ(EnumName(JunkColor::LeaderWhite), "LeaderWhite");
  EXPECT_EQ(EnumName(static_cast<JunkColor>(17)), "");
  EXPECT_EQ(EnumName(KeyType::lock_3), "lock_3");
  EXPECT_TRUE(IsLock(KeyType::lock_4));
  EXPECT_FALSE(IsLock(KeyType::key_4));
}

TEST(BoardVocabulary, TuningAssetReadsAuthoredValuesAndKeepsDefaults) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  Config* c = engine::Resources::Load<Config>(Config::kAssetName);
  ASSERT_NE(c, nullptr);
  // Loading the asset also makes it the current Config, which the static tutorial getters below
  // need.
  EXPECT_EQ(Config::cur.get(), c);
  EXPECT_FLOAT_EQ(c->busMoveSpeed, 14);
  EXPECT_FLOAT_EQ(c->closeDistanceBetweenBuses, 0.2f);
  EXPECT_EQ(c->minionsPerCall, 21);
  EXPECT_FLOAT_EQ(c->carHeight, 0.65f);
  EXPECT_EQ(Config::SwapCarTutLevel(), 4);
  EXPECT_EQ(Config::VipBusTutLevel(), 9);
  EXPECT_EQ(Config::SwapMinionTutLevel(), 14);
  // A Config built directly, without the asset, shows the values that apply when nothing is
  // authored.
  Config defaults;
  EXPECT_FLOAT_EQ(defaults.delayBetweenBusLeave, 0.72f);
  EXPECT_EQ(defaults.pathCornerSegments, 4);
}

}  // namespace
