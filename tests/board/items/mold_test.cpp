// Moulds on small boards built by the loader: what each kind counts, the covered vehicles, the
// opening's timeline, a board cleared mid-opening, and the cap of colour moulds.
#include <gtest/gtest.h>

#include "board/items/ItemMold.h"
#include "board/items/ItemsFixture.h"
#include "board/level/BusLevelSO_LoadItemsA.h"
#include "board/level/JunkPile.h"
#include "engine/core/Debug.h"
#include "framework/Timer.h"
#include "monetisation/AdsManager.h"

using namespace itemstest;

namespace {

// Four free vehicles in a row (0..3) and one behind vehicle 0 (4), which the mould covers.
std::vector<Vehicle> Row(JunkColor c0 = JunkColor::Blue, JunkColor c1 = JunkColor::Blue, JunkColor c2 = JunkColor::Blue,
                         JunkColor c3 = JunkColor::Red) {
  // A vehicle's position in this list is the index that Tap, At and a mould's indexList use.
  // Vehicle 4 takes no colour parameter and is Red, so in the colour tests that ask for Red the
  // covered vehicle has the very colour its own mould waits for.
  return {{-3, -8, BusType::Car, c0},
          {-1.5f, -8, BusType::Car, c1},
          {0, -8, BusType::Car, c2},
          {1.5f, -8, BusType::Car, c3},
          {-3, -10, BusType::Car, JunkColor::Red}};
}

// The cover sits at x -3, z -10, which is vehicle 4's place in Row. The target colour is not set
// here, so a colour test has to fill in targetColor before it adds the data to the level.
ItemMoldData Mold(ItemMoldType kind, std::vector<int32_t> covered, int number) {
  ItemMoldData d;
  d.itemMoldType = kind;
  d.indexList = std::move(covered);
  d.numberOfBus = number;
  d.coverPosition = {-3, 0, -10};
  d.coverScale = {1, 1, 1.5f};
  return d;
}

// Null for no mould as well as for several, so a test that asserts the result also checks that the
// loader made exactly one. The pointer does not own the mould: once the board is cleared it may
// dangle, and a test that looks later than that needs an engine::Ref.
ItemMold* OnlyMold() {
  const auto& molds = JunkPile::ins->activeItemMolds;
  return molds.size() == 1 ? molds.front().get() : nullptr;
}

TEST(ItemMolds, ACountMouldOpensAtTheThirdMoveOutAnywhere) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(MakeLevel(
      Row(), [](BusLevelSO& l) { l.itemMoldDataList.push_back(Mold(ItemMoldType::RequireNumberOfCar, {4}, 3)); })));
  ItemMold* mold = OnlyMold();
  ASSERT_TRUE(mold);
  Bus* covered = b.At(4);
  // The level data holds the weight without the boost, so the sum below shows that the boost was
  // added exactly once.
  const int weight = b.level->busPosDatas[4].weight;
  EXPECT_EQ(covered->Weight, weight + ItemMold::BOOST_WEIGHT);
  EXPECT_FALSE(covered->IsTouchable);
  EXPECT_EQ(mold->numberReqText->text, "3");
  EXPECT_TRUE(mold->numberReqTextObject->activeSelf());
  EXPECT_FALSE(mold->keyReqTextObject->activeSelf());
  EXPECT_EQ(mold->coverTrans->position(), (engine::Vector3{-3, 0, -10}));

  b.Tap(0);  // vehicle 0 leaves: its blocker is gone, but the mould still holds vehicle 4
  // The press goes straight to the covered vehicle and a frame runs after it, so a press that was
  // wrongly accepted would have started the vehicle by the time it is checked.
  covered->OnPressed();
  b.h.RunFrames(1);
  EXPECT_TRUE(covered->IsStayOnBusZone) << "a covered vehicle cannot be tapped";
  EXPECT_EQ(mold->numberReqText->text, "2");
  // The count goes 3, 2, 1 with vehicles 0 and 1. One move-out is still missing here, so the mould
  // must hold.
  b.Tap(1);
  EXPECT_FALSE(mold->IsReleased());
  b.Tap(3);  // a Red vehicle counts as well
  EXPECT_TRUE(mold->IsReleased());
  EXPECT_EQ(mold->numberReqText->text, "0");
  EXPECT_TRUE(covered->IsTouchable);
  EXPECT_LE(covered->Weight, weight) << "the boost is gone";
  // The counter has to stop at 0: a fourth move-out must neither take it to -1 nor open the mould
  // again.
  b.Tap(2);
  EXPECT_EQ(mold->busMoveRemain, 0) << "later move-outs change nothing";
}

// A tow takes a covered vehicle off the board before its mould opens. The later release must then
// leave that vehicle alone, although it is still in the mould's list.
TEST(ItemMolds, AVehicleTowedOutFromUnderItsMouldIsNotSentOffTwice) {
  ItemBoard b;
  // Vehicle 4 (covered) is towed by vehicle 0 in front of it.
  ASSERT_TRUE(b.Load(MakeLevel(Row(), [](BusLevelSO& l) {
    l.itemMoldDataList.push_back(Mold(ItemMoldType::RequireNumberOfCar, {4}, 3));
    // The pair names the tower first and the towed vehicle second.
    l.itemRopeDatas.push_back({0, 4});
  })));
  ItemMold* mold = OnlyMold();
  // One tap sends two vehicles off, so the count falls from 3 to 1. Vehicle 1 then brings it to 0
  // and opens the mould with nothing left under it.
  b.Tap(0);
  Bus* towed = b.At(4);
  EXPECT_FALSE(towed->IsStayOnBusZone) << "the tower took it along";
  EXPECT_EQ(mold->busMoveRemain, 1) << "both move-outs counted";
  b.Tap(1);
  ASSERT_TRUE(mold->IsReleased());
  EXPECT_FALSE(towed->IsTouchable);
  // Read after the release and before the press, so a difference can only come from the towed
  // vehicle being handed over again.
  const int moved = BusStation::cur->MovedBus;
  towed->OnPressed();
  b.h.RunFrames(1);
  EXPECT_EQ(BusStation::cur->MovedBus, moved) << "no second hand-over";
}

// Measured from the release, the labels wait 0.4 s and shrink for 0.64 s, then the curtain opens
// for about 0.8 s and the object goes inactive. That puts the curtain's start near 1.04 s and the
// end near 1.84 s.
TEST(ItemMolds, TheOpeningTimeline) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(MakeLevel(
      Row(), [](BusLevelSO& l) { l.itemMoldDataList.push_back(Mold(ItemMoldType::RequireNumberOfCar, {4}, 1)); })));
  ItemMold* mold = OnlyMold();
  // The reference turns false when the mould is destroyed, which lets the last check tell an
  // inactive mould from a destroyed one.
  engine::Ref<ItemMold> alive(mold);
  b.Tap(1);
  ASSERT_TRUE(mold->IsReleased());
  const double t0 = engine::Time::realtimeSinceStartup;
  b.h.RunFor(0.35);
  EXPECT_FLOAT_EQ(mold->numberReqTextTrans->localScale().x, 1) << "the labels wait 0.4 s";
  // 0.72 s is the middle of the shrink, which runs from 0.4 s to 1.04 s.
  b.h.RunUntil([&] { return engine::Time::realtimeSinceStartup - t0 >= 0.4 + 0.32; }, 2);
  const float mid = mold->numberReqTextTrans->localScale().x;
  // The bounds are wide on purpose: they prove that the labels are between full size and nothing
  // without fixing the curve of the shrink.
  EXPECT_GT(mid, 0.05f);
  EXPECT_LT(mid, 0.95f);
  auto* state = mold->curtainAnim->animationState();
  EXPECT_EQ(state->GetCurrent(0), nullptr) << "the curtain waits for the shrink";
  // The shrink ends at 1.04 s, and the extra 0.05 s leaves room for the frame step before the
  // scale must be 0 and the curtain playing.
  b.h.RunUntil([&] { return engine::Time::realtimeSinceStartup - t0 >= 0.4 + 0.64 + 0.05; }, 2);
  EXPECT_FLOAT_EQ(mold->numberReqTextTrans->localScale().x, 0);
  ASSERT_NE(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->GetCurrent(0)->animationName, "open");
  EXPECT_TRUE(mold->gameObject()->activeSelf());
  ASSERT_TRUE(b.h.RunUntil([&] { return !mold->gameObject()->activeSelf(); }, 2));
  // A lower bound of 1.79 s: the object must not vanish before the curtain has had its 0.8 s, less
  // 0.05 s for frame steps.
  EXPECT_GE(engine::Time::realtimeSinceStartup - t0, 0.4 + 0.64 + 0.8 - 0.05) << "gone once the curtain opened";
  ASSERT_TRUE(alive) << "inactive, not destroyed: the factory destroys it at the next clear";
}

TEST(ItemMolds, ABoardClearedMidOpeningLeavesNoTask) {
  ItemBoard b;
  b.h.RunFrames(1);
  // The coroutine runner may not exist before the first load, which counts as no running tasks.
  const int before = Timer::MonoSupreme ? Timer::MonoSupreme->RunningCoroutineCount() : 0;
  // One time for each phase of the opening: 0.1 s is in the wait, 0.6 s in the shrink (0.4 s to
  // 1.04 s) and 1.2 s while the curtain opens.
  for (double clearAt : {0.1, 0.6, 1.2}) {
    SCOPED_TRACE(clearAt);
    ASSERT_TRUE(b.Load(MakeLevel(
        Row(), [](BusLevelSO& l) { l.itemMoldDataList.push_back(Mold(ItemMoldType::RequireNumberOfCar, {4}, 1)); })));
    // A raw pointer would dangle after RecallAll; the reference can still be asked whether the
    // mould exists.
    engine::Ref<ItemMold> mold(OnlyMold());
    b.Tap(1);
    ASSERT_TRUE(mold->IsReleased());
    b.h.RunFor(clearAt);
    JunkPile::ins->RecallAll();
    b.h.RunFrames(2);
    EXPECT_FALSE(mold) << "the factory destroyed it";
    // Three seconds outlast whatever was left of the opening, so a task that merely had not
    // finished yet is not mistaken for one left behind.
    b.h.RunFor(3);
    // The vehicle left on the way may still hold seat-counter waits; the mould left none.
    EXPECT_LE(Timer::MonoSupreme->RunningCoroutineCount(), before);
  }
}

TEST(ItemMolds, AColourMouldCountsItsColourAndFollowsRecolouring) {
  ItemBoard b;
  ASSERT_TRUE(
      b.Load(MakeLevel(Row(JunkColor::Blue, JunkColor::Red, JunkColor::Blue, JunkColor::Red), [](BusLevelSO& l) {
        ItemMoldData d = Mold(ItemMoldType::RequireNumberOfColor, {4}, 2);
        d.targetColor = JunkColor::Red;
        l.itemMoldDataList.push_back(d);
      })));
  ItemMold* mold = OnlyMold();
  EXPECT_TRUE(mold->colorReqTextObject->activeSelf());
  EXPECT_EQ(mold->colorBusIconRend->color, JunkPile::ins->GetColor(JunkColor::Red));
  b.Tap(0);  // Blue
  // Two Blue move-outs leave the count at 2, where a RequireNumberOfCar mould would already be
  // open.
  b.Tap(2);  // Blue
  EXPECT_EQ(mold->busMoveRemain, 2);
  b.Tap(1);  // Red
  EXPECT_EQ(mold->colorReqText->text, "1");
  b.Tap(3);
  EXPECT_TRUE(mold->IsReleased());
}

TEST(ItemMolds, AColourMouldsTargetIsRecolouredWithItsLevel) {
  ItemBoard b;
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  // Threshold 0 and permutation index 1 prepare the level for recolouring; the assertion on
  // vehicle 1 confirms that it took place.
  ads->ChangeColorLevelThreshold = 0;
  b.store->gameData.permutationIndex = 1;
  ASSERT_TRUE(
      b.Load(MakeLevel(Row(JunkColor::Blue, JunkColor::Red, JunkColor::Green, JunkColor::Yellow), [](BusLevelSO& l) {
        ItemMoldData d = Mold(ItemMoldType::RequireNumberOfColor, {4}, 1);
        d.targetColor = JunkColor::Red;
        l.itemMoldDataList.push_back(d);
      })));
  ItemMold* mold = OnlyMold();
  // Had vehicle 1 stayed Red, the target check below would pass even if the mould had never been
  // recoloured.
  ASSERT_NE(b.At(1)->color, JunkColor::Red) << "the fixture is recoloured";
  EXPECT_EQ(mold->targetColor, b.At(1)->color) << "the target is the recoloured Red";
  b.Tap(0);
  EXPECT_FALSE(mold->IsReleased());
  b.Tap(1);
  EXPECT_TRUE(mold->IsReleased());
}

TEST(ItemMolds, ColourMouldsAskNoMoreThanStandsOutsideThem) {
  // Colour casting can take vehicles away from a mould's target after the file was checked: here
  // two of the three Red vehicles outside the mould turn Blue before the cap runs.
  ItemBoard b;
  ASSERT_TRUE(b.Load(MakeLevel(Row(JunkColor::Red, JunkColor::Red, JunkColor::Blue, JunkColor::Red), [](BusLevelSO& l) {
    ItemMoldData d = Mold(ItemMoldType::RequireNumberOfColor, {4}, 3);
    d.targetColor = JunkColor::Red;  // vehicle 4 is Red but under the mould
    l.itemMoldDataList.push_back(d);
  })));
  ItemMold* mold = OnlyMold();
  EXPECT_EQ(mold->busMoveRemain, 3) << "enough Red outside";
  // Both changes are made after loading, so vehicle 1 is now the only Red one outside, while the
  // mould still asks for 3.
  JunkPile::ins->ChangeColor(b.At(0), JunkColor::Blue);
  JunkPile::ins->ChangeColor(b.At(3), JunkColor::Blue);
  std::vector<TunnelDataPack> tunnels(1);
  // Only the Red entry can serve the mould; the Green one must not raise the cap.
  tunnels[0].datas = {{BusType::Car, JunkColor::Red, false}, {BusType::Van, JunkColor::Green, false}};
  engine::LogCapture log;
  MoldKeyRopeSteps::CapColorMolds(b.board, tunnels, {});
  EXPECT_EQ(mold->busMoveRemain, 2) << "one Red on the board, one in a tunnel";
  EXPECT_EQ(mold->colorReqText->text, "2");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "colour mould wants 3"));
  // The cap works on what the mould still asks for: without the tunnel only vehicle 1 is left, so
  // 2 becomes 1.
  MoldKeyRopeSteps::CapColorMolds(b.board, {}, {});
  EXPECT_EQ(mold->busMoveRemain, 1);
  b.Tap(1);
  EXPECT_TRUE(mold->IsReleased()) << "the level can be finished";
}

TEST(ItemMolds, AColourMouldWithNoTargetLeftOpensAtOnce) {
  ItemBoard b;
  ASSERT_TRUE(
      b.Load(MakeLevel(Row(JunkColor::Red, JunkColor::Blue, JunkColor::Blue, JunkColor::Blue), [](BusLevelSO& l) {
        ItemMoldData d = Mold(ItemMoldType::RequireNumberOfColor, {4}, 1);
        d.targetColor = JunkColor::Red;
        l.itemMoldDataList.push_back(d);
      })));
  // The only Red vehicle left is number 4, which the mould itself holds. Waiting for it would lock
  // the board for good, so the cap has to open the mould instead of leaving it at 1.
  JunkPile::ins->ChangeColor(b.At(0), JunkColor::Green);
  MoldKeyRopeSteps::CapColorMolds(b.board, {}, {});
  EXPECT_TRUE(OnlyMold()->IsReleased());
  EXPECT_TRUE(b.At(4)->IsTouchable);
}

}  // namespace
