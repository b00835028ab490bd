// Fixture levels with a colour link, a tunnel, the slide and all three, played headless by the
// patient player with every invariant checked each frame: level 6 of the shipped list is replaced
// by the fixture in a copy of the asset folder (the other files linked).
#include <gtest/gtest.h>

#include <functional>

#include "board/items/BusSlide.h"
#include "board/items/ItemFixtureLevels.h"
#include "board/items/LinksTunnelSlideFixture.h"
#include "board/level/JunkPile.h"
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

struct Case {
  const char* items;
  std::function<void(BusLevelSO&)> keep;
};

void Derive(BusLevelSO& l) { LevelDerivation::WriteDerived(l, LotGeometry::FromScene(), 5); }

const Case kCases[] = {
    {"colour link",
     [](BusLevelSO& l) {
       l.tunnelDataPacks.clear();
       l.busSlideDataList.clear();
       l.busSlideAnchorPoints.clear();
     }},
    {"tunnel",
     [](BusLevelSO& l) {
       l.colorLinkDatas.clear();
       l.busSlideDataList.clear();
       l.busSlideAnchorPoints.clear();
     }},
    {"slide",
     [](BusLevelSO& l) {
       l.colorLinkDatas.clear();
       l.tunnelDataPacks.clear();
     }},
    {"all three", [](BusLevelSO&) {}},
};

TEST(LinksTunnelsSlideFixtures, EachIsWonHeadless) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.items);
    auto level = itemstest::Fixture();
    c.keep(*level);
    Derive(*level);
    velorim::test::TempFolder root;
    itemstest::WriteAssetsWithLevel(root.path(), kLevel, engine::JsonUtility::ToJson(*level, true));
    velorim::test::Harness h;
    engine::Resources::SetRoot(root.path());
    LevelPlayer player(h.engine());
    PlayResult r = player.Play(6);
    EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
    for (const auto& v : r.violations) ADD_FAILURE() << v;
    ASSERT_TRUE(BusLevelSO::active);
    EXPECT_EQ(BusLevelSO::active->colorLinkDatas.size(), level->colorLinkDatas.size()) << "the fixture was played";
    EXPECT_EQ(BusLevelSO::active->tunnelDataPacks.size(), level->tunnelDataPacks.size());
    if (!level->busSlideDataList.empty()) {
      EXPECT_EQ(BusSlide::cur->remainNum, 0) << "every slide vehicle left";
    }
  }
}

}  // namespace
