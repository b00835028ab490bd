// The fixture level with every board item together (tests/board/items/AllItemsFixture.h): accepted
// by the validator, then won headless by the patient player with every invariant checked each
// frame, as level 6 of a copy of the asset folder (the other files linked). The player's own choice
// wins it: no stored taps.
#include <gtest/gtest.h>

#include "board/items/AllItemsFixture.h"
#include "board/items/BusSlide.h"
#include "board/items/ItemFixtureLevels.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "levelsim/LevelSim.h"
#include "passengers/BusStation.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

using namespace Game::Scripts::Bus;
using velorim::levelsim::LevelPlayer;
using velorim::levelsim::PlayResult;

constexpr const char* kLevel = "level_0006.json";

TEST(AllItemsFixture, IsValidAndWonHeadless) {
  auto level = itemstest::AllItemsFixture();
  LevelReport report = LevelValidator::Validate(*level, {});
  ASSERT_TRUE(report.ok()) << report.Errors();

  velorim::test::TempFolder root;
  itemstest::WriteAssetsWithLevel(root.path(), kLevel, engine::JsonUtility::ToJson(*level, true));
  velorim::test::Harness h;
  engine::Resources::SetRoot(root.path());
  LevelPlayer player(h.engine());
  PlayResult r = player.Play(6);
  EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
  for (const auto& v : r.violations) ADD_FAILURE() << v;

  ASSERT_TRUE(BusLevelSO::active);
  EXPECT_EQ(BusLevelSO::active->itemMoldDataList.size(), 3u) << "the fixture was played";
  EXPECT_EQ(BusLevelSO::active->tunnelDataPacks.size(), 1u);
  ASSERT_TRUE(BusStation::cur);
  EXPECT_TRUE(BusStation::cur->IsAllTunnelOutOfData()) << "the tunnel released all it held";
  ASSERT_TRUE(BusSlide::cur);
  EXPECT_EQ(BusSlide::cur->remainNum, 0) << "every slide vehicle left";
}

// The link's Yellow made Red and the Red mould asking for every Red outside it (2, 4, 7, 10, 12):
// the mould then needs the pair's Red from 12, while 13 waits behind the mould. Played, the board
// stalls whenever 12 leaves Pink; the validator reports that order of play.
TEST(AllItemsFixture, ALinkThatCanLeaveTheMouldsLastRedBehindItIsReported) {
  auto level = itemstest::AllItemsFixture();
  level->busPosDatas[12].color = JunkColor::Red;
  level->itemMoldDataList[1].numberOfBus = 5;
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), 5);
  LevelReport report = LevelValidator::Validate(*level, {});
  ASSERT_TRUE(report.ok()) << report.Errors();
  std::string warnings;
  for (const LevelIssue& i : report.issues)
    if (!i.error) warnings += i.what + "; ";
  EXPECT_NE(warnings.find("an order of play stalls the board"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("when vehicle 12 leaves Pink, Red stays on vehicle 13"), std::string::npos) << warnings;
}

}  // namespace
