// A small fixture level with a colour link, a tunnel and the slide, through the validator and the
// loader: what the loader builds, the remote tunnel cut, and the validator's refusals.
#include <gtest/gtest.h>

#include "board/items/BusSlide.h"
#include "board/items/ColorLink.h"
#include "board/items/ItemsBoard.h"
#include "board/items/LinksTunnelSlideFixture.h"
#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/vehicles/BusHollow.h"
#include "shell/GrandManager.h"

using namespace itemstest;

namespace {

// The lot and the asset index are the same as those Fixture gives to WriteDerived. With others,
// the derived values could differ from what the validator expects.
LevelReport Check(const BusLevelSO& level) {
  ValidationContext ctx;
  ctx.lot = LotGeometry::FromScene();
  ctx.assetIndex = 0;
  return LevelValidator::Validate(level, ctx);
}

TEST(ItemsLevel, TheFixtureIsDerivedAndValid) {
  Board s;
  auto level = Fixture();
  // Vehicle 1 is listed with the tunnel, because it stays blocked for as long as the tunnel has
  // vehicles, not just until the front leaves.
  EXPECT_EQ(level->tunnelDataPacks[0].blockBusIndexList, (std::vector<int32_t>{1}));
  EXPECT_TRUE(level->busPosDatas[0].backTrackList.empty()) << "the vehicles its mouth blocks are not the front's";
  // Its own node list still names the front, so the two sides of the block are stored in different
  // places.
  EXPECT_EQ(level->busPosDatas[1].nodeIndexList, (std::vector<int32_t>{0}));
  // Four Cars and a Van on the board give 22, the Van and Car inside 10, the slide's six Cars 24:
  // 56 in all.
  EXPECT_EQ(level->totalMinionNum, 4 * 4 + 6 + 6 + 4 + 6 * 4) << "board, tunnel and slide rows";
  LevelReport r = Check(*level);
  EXPECT_TRUE(r.ok()) << r.Errors();
}

TEST(ItemsLevel, TheValidatorRefusesBrokenItems) {
  Board s;
  // Each case breaks one thing in a valid level and names a part of the message it must cause. The
  // lambdas capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* what;
    void (*mutate)(BusLevelSO&);
    const char* error;
    bool afterDerive = false;  // a hand edit of a derived value
  };
  const Case cases[] = {
      {"a link of one colour", [](BusLevelSO& l) { l.busPosDatas[3].color = JunkColor::Blue; }, "two normal colours"},
      {"a link of two bodies", [](BusLevelSO& l) { l.busPosDatas[2].type = BusType::Van; }, "joins two bodies"},
      {"a vehicle in two links",
       [](BusLevelSO& l) {
         // Vehicle 3 is already joined to 2 by the fixture's own link.
         l.colorLinkDatas.push_back({3, 4});
       },
       "in two colour links"},
      {"a link on the tunnel front",
       [](BusLevelSO& l) {
         // Vehicle 0 stands at the tunnel's mouth, so this link replaces the valid one instead of
         // adding to it.
         l.colorLinkDatas = {{0, 4}};
       },
       "another kind"},
      {"a special vehicle in a tunnel",
       [](BusLevelSO& l) { l.tunnelDataPacks[0].datas[1].color = JunkColor::PoliceCar; }, "a special colour inside"},
      {"a front off the park point", [](BusLevelSO& l) { l.tunnelDataPacks[0].position.x = -1.6f; },
       "not on the park point"},
      {"a block list not derived", [](BusLevelSO& l) { l.tunnelDataPacks[0].blockBusIndexList = {}; },
       "blockBusIndexList", true},
      {"a vehicle on the tunnel",
       [](BusLevelSO& l) {
         // Only 0.3 behind the tunnel's origin, so the vehicle overlaps the tunnel itself.
         l.busPosDatas.push_back(Placed(BusType::Car, JunkColor::Blue, {-2, 0, -16.3f}));
       },
       "stands on tunnel 0"},
      {"five slide vehicles", [](BusLevelSO& l) { l.busSlideDataList.pop_back(); }, "the scene's slide takes 6"},
      {"a special slide vehicle", [](BusLevelSO& l) { l.busSlideDataList[0].color = JunkColor::School; },
       "slide: a special colour"},
      {"a slide anchor past the slide", [](BusLevelSO& l) { l.busSlideAnchorPoints[0].busIndex = 6; },
       "not a slide vehicle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh level for each case keeps one mutation from causing the error of the next.
    auto level = Fixture();
    // After an ordinary mutation the derived values are written again, so that the broken item is
    // reported and not merely stale data. A hand edit of a derived value must skip this, because
    // deriving would put the right value back.
    if (!c.afterDerive) {
      c.mutate(*level);
      LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), 0);
    } else {
      c.mutate(*level);
    }
    LevelReport r = Check(*level);
    // Only a part of the text is looked for, since one broken item may cause several errors.
    EXPECT_NE(r.Errors().find(c.error), std::string::npos) << r.Errors();
  }
  auto level = Fixture();
  // Takes off the slide's 6 * 4 rows, leaving 32 of 56. Nothing is derived afterwards, so the
  // wrong total reaches the validator.
  level->totalMinionNum -= 24;
  EXPECT_NE(Check(*level).Errors().find("totalMinionNum"), std::string::npos) << "the slide's rows count";
}

TEST(ItemsLevel, TheLoaderBuildsLinksTunnelsAndTheSlide) {
  Board s;
  // The manager and its tunnel table must be in place before the load, which reads the count from
  // it.
  auto* gm = engine::GameObject::Create("GrandManager")->AddComponent<GrandManager>();
  LevelIapTunnelData row;
  row.levelIndex = s.store->GetLevelIndex();
  // For this level, tunnel 0 is to hold one vehicle instead of the two in the level data.
  row.tunnelIndex = {0};
  row.tunnelNum = {1};
  gm->normalTunnelConfig.levelIapTunnelDatas = {row};
  auto level = Fixture();
  ASSERT_TRUE(level->LoadLevel(s.store->GetLevelIndex()));
  BusStation* station = BusStation::cur.get();
  const auto& active = station->activeBus;
  // The board's vehicles keep their level indices 0 to 4 and the slide's follow from 5, so indices
  // in links and tunnels can be used on this list directly.
  ASSERT_EQ(active.size(), 5u + 6u) << "the slide's vehicles appended";

  ASSERT_EQ(JunkPile::ins->activeColorLinks.size(), 1u);
  ColorLink* link = JunkPile::ins->activeColorLinks[0].get();
  EXPECT_TRUE(link->bus == active[2] && link->subBus == active[3]);
  EXPECT_FALSE(Board::InGround(active[2].get()) || Board::InGround(active[3].get()));

  ASSERT_EQ(station->activeTunnels.size(), 1u);
  BusTunnel* tunnel = station->activeTunnels[0].get();
  ASSERT_EQ(tunnel->AwaitDataCount(), 1) << "the remote count keeps one: the Van that would leave first is cut";
  EXPECT_EQ(tunnel->awaitBuses[0].color, JunkColor::Pink);
  // The cut Van's 6 rows are taken off the level's total, as its passengers would never get a
  // vehicle: (56 - 6) * 4 = 200.
  EXPECT_EQ(s.lot->maxMinions(), (level->totalMinionNum - 6) * 4);
  EXPECT_TRUE(tunnel->CurrentLockBus == active[0]);
  // The derived weight covers the front; the one vehicle left inside adds 1. Without the cut it
  // would add 2.
  EXPECT_EQ(active[1]->Weight, level->busPosDatas[1].weight + 1);
  EXPECT_EQ(active[1]->GetNextNode(), tunnel->busHollow.get());

  BusSlide* slide = BusSlide::cur.get();
  EXPECT_TRUE(slide->IsActive && slide->IsPlatformMoving);
  EXPECT_TRUE(slide->slideObject->activeSelf());
  ASSERT_EQ(station->anchorPoints.size(), 1u);
  // The anchor's index 5 counts along the slide, not along the station's list, where the same
  // vehicle is at 10.
  EXPECT_TRUE(station->anchorPoints[0].bus == slide->busList[5]) << "the slide's anchor";

  // The save tool writes the board vehicles, the tunnel (from the tunnel) and the slide's data.
  BusLevelSO saved;
  // Saving reads the scene as it stands, so the tunnel is written with the one vehicle left after
  // the cut.
  saved.SaveLevel();
  EXPECT_EQ(saved.busPosDatas.size(), 5u) << "not the slide's vehicles";
  ASSERT_EQ(saved.tunnelDataPacks.size(), 1u);
  EXPECT_EQ(saved.tunnelDataPacks[0].lockBusIndex, 0);
  EXPECT_EQ(saved.tunnelDataPacks[0].datas.size(), 1u);
  EXPECT_EQ(saved.busSlideDataList.size(), 6u);

  // The next level without these items: the old ones go, the slide hides.
  auto plain = Fixture();
  plain->tunnelDataPacks.clear();
  plain->colorLinkDatas.clear();
  plain->busSlideDataList.clear();
  plain->busSlideAnchorPoints.clear();
  // Weights, block lists and the total still describe the removed items until they are derived
  // again.
  LevelDerivation::WriteDerived(*plain, LotGeometry::FromScene(), 0);
  ASSERT_TRUE(plain->LoadLevel(s.store->GetLevelIndex()));
  // The tunnel goes back to its pool during the load. The link is destroyed instead, so its list
  // is checked after a frame.
  EXPECT_TRUE(tunnel->IsPushed);
  EXPECT_TRUE(station->activeTunnels.empty());
  EXPECT_FALSE(slide->IsActive || slide->IsPlatformMoving);
  EXPECT_TRUE(slide->busList.empty());
  s.h.RunFrames(1);
  EXPECT_TRUE(JunkPile::ins->activeColorLinks.empty());
}

// Going home mid-play: the tunnel's front has just driven off (a release is under way) and a slide
// vehicle's tap has just stopped the platform. Nothing of the board stays active or comes out later.
TEST(ItemsLevel, GoingHomeLeavesNoSlideOrTunnelBehind) {
  Board s;
  auto* gm = engine::GameObject::Create("GrandManager")->AddComponent<GrandManager>();
  auto level = Fixture();
  ASSERT_TRUE(level->LoadLevel(s.store->GetLevelIndex()));
  BusSlide* slide = BusSlide::cur.get();
  // A copy of the list, because going home empties the slide's own. The references also tell
  // whether a vehicle has been destroyed.
  const std::vector<engine::Ref<Bus>> onSlide = slide->busList;
  ASSERT_EQ(onSlide.size(), 6u);
  ASSERT_EQ(BusStation::cur->activeTunnels.size(), 1u);
  engine::Ref<BusTunnel> tunnel = BusStation::cur->activeTunnels[0];
  engine::Ref<Bus> front = tunnel->CurrentLockBus;
  // The front's departure starts a release that takes some time, so there is something pending
  // that could bring a vehicle out later.
  ASSERT_TRUE(s.Press(front.get()));
  ASSERT_FALSE(front->IsStayOnBusZone);
  ASSERT_TRUE(tunnel->isSignalAccepted) << "the release is under way";
  Bus* tapped = nullptr;
  ASSERT_TRUE(s.h.RunUntil(
      [&] {
        for (const auto& b : onSlide) {
          const float x = b->transform()->position().x;
          // Stays half a unit inside both edges of the window, so that a vehicle just entering or
          // leaving it is not picked.
          if (x > slide->touchableMinMaxX.x + 0.5f && x < slide->touchableMinMaxX.y - 0.5f) tapped = b.get();
        }
        return tapped != nullptr;
      },
      10));
  // No frame runs between this tap and going home, so the attempt is still open when the board is
  // cleared.
  tapped->OnPressed();
  ASSERT_FALSE(slide->IsPlatformMoving) << "its attempt stopped the platform";

  gm->IntoHomeHandle();
  // The same checks run at once and after one and two more seconds, so a timer or movement that
  // outlived the board would show up.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame == 0 ? "at once" : "later");
    EXPECT_FALSE(slide->slideObject->activeInHierarchy()) << "the belt hides";
    EXPECT_FALSE(slide->IsActive || slide->IsPlatformMoving);
    EXPECT_TRUE(slide->busList.empty());
    // A vehicle may be either destroyed or pooled and inactive; both count as gone.
    for (const auto& b : onSlide) EXPECT_FALSE(b && b->gameObject()->activeInHierarchy());
    EXPECT_TRUE(tunnel && tunnel->IsPushed && !tunnel->gameObject()->activeInHierarchy());
    // The tunnel object still exists, as checked above, so this search must skip inactive objects.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BusTunnel>().empty());
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Bus>().empty()) << "no vehicle, slide vehicle or tunnel mouth";
    EXPECT_TRUE(BusStation::cur->activeTunnels.empty()) << "the station lists no pooled tunnel";
    s.h.RunFor(1);
  }
}

}  // namespace
