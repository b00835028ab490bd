// The lot's scenery in the shipped game scene: a loaded level's passengers-left count and level
// number on their labels, the single-line scenery alone on a single-line level, and the barrier
// lights and counters of the multi-line layouts answering the transport centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardScene.h"
#include "engine/ui/Canvas.h"
#include "passengers/Minion.h"

namespace {

using namespace Game::Scripts::Bus;
using boardtest::BoardScene;

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
bool Shown(const engine::Ref<engine::Text>& t) { return t && t->gameObject()->activeInHierarchy(); }

/// The game scene with a plain level loaded (its booster tutorials already seen).
struct LevelScene : BoardScene {
  explicit LevelScene(int level) {
    store->gameData.isSwapCarTutShowed = store->gameData.isVipBusTutShowed = store->gameData.isSwapMinionTutShowed =
        true;
    store->gameData.level = level;
    loaded = store->LoadLevel();
  }
  bool loaded = false;
};

TEST(LotScenery, TheSceneHoldsEveryLabelAndTheBarrierArrays) {
  BoardScene s;
  ParkingLot& lot = *s.lot;
  for (auto* t : {&lot.minionCountText, &lot.minionMultiCountText, &lot.currentLevelText}) {
    ASSERT_TRUE(*t);
    EXPECT_EQ((*t)->gameObject()->GetComponentInParent<engine::Canvas>(), nullptr)
        << (*t)->gameObject()->name << " is a world text, drawn where it stands on the lot";
  }
  for (auto* o : {&lot.singleLineObject, &lot.multiLineObject, &lot.stopBoardObject, &lot.showLevelTextObject})
    EXPECT_TRUE(*o);
  struct Array {
    const char* what;
    size_t size, expected;
    bool allSet;
  };
  auto set = [](const auto& v) {
    for (const auto& r : v)
      if (!r) return false;
    return true;
  };
  const Array arrays[] = {
      {"barrierObjects", lot.barrierObjects.size(), 3, set(lot.barrierObjects)},
      {"barrierLightObjects", lot.barrierLightObjects.size(), 6, set(lot.barrierLightObjects)},
      {"barrierCountObjects", lot.barrierCountObjects.size(), 3, set(lot.barrierCountObjects)},
      {"barrierCountTexts", lot.barrierCountTexts.size(), 3, set(lot.barrierCountTexts)},
      {"barrierTextObjects", lot.barrierTextObjects.size(), 6, set(lot.barrierTextObjects)},
  };
  for (const Array& a : arrays) {
    EXPECT_EQ(a.size, a.expected) << a.what;
    EXPECT_TRUE(a.allSet) << a.what;
  }
}

TEST(LotScenery, ALoadedLevelShowsItsPassengersLeftAndItsNumber) {
  LevelScene s(7);
  ASSERT_TRUE(s.loaded);
  ParkingLot& lot = *s.lot;
  ASSERT_TRUE(lot.isSingleLine);
  ASSERT_TRUE(lot.minionCountText && lot.currentLevelText) << "the scene wires the lot's labels";
  EXPECT_EQ(lot.minionCountText->text, std::to_string(lot.MinionsLeft())) << "the level's own count at its start";
  EXPECT_GT(lot.MinionsLeft(), 0);
  EXPECT_EQ(lot.currentLevelText->text, "8") << "the number the player knows the level by";

  // The single-line scenery stands alone: the count on the stop board, no barrier part anywhere.
  EXPECT_TRUE(Shown(lot.singleLineObject) && Shown(lot.stopBoardObject) && Shown(lot.minionCountText));
  EXPECT_FALSE(Shown(lot.multiLineObject) || Shown(lot.minionMultiCountText));
  for (const auto* list :
       {&lot.barrierObjects, &lot.barrierLightObjects, &lot.barrierCountObjects, &lot.barrierTextObjects})
    for (const auto& o : *list) EXPECT_FALSE(Shown(o)) << o->name;

  lot.FetchMinionsNUm(62);
  EXPECT_EQ(lot.minionCountText->text, "248");
  // 31 passengers sent to board, through the call the boarding makes for each.
  const std::vector<engine::Ref<Minion>> waiting = lot.MinionsQueue();
  ASSERT_GE(waiting.size(), 31u);
  for (size_t i = 0; i < 31; ++i) lot.PopMinion(waiting[i].get());
  EXPECT_EQ(lot.minionCountText->text, "217");
  EXPECT_EQ(lot.MinionsLeft(), 217);
}

TEST(LotScenery, TheCountFollowsPassengersBoardingAParkedVehicle) {
  LevelScene s(2);
  ASSERT_TRUE(s.loaded);
  ParkingLot& lot = *s.lot;
  ASSERT_TRUE(lot.minionCountText);
  const int start = lot.MinionsLeft();
  // The free vehicles are tapped: they drive to slots, where rows of their colours board.
  for (auto& b : BusStation::cur->activeBus)
    if (b && b->TakesTap() && b->IsClearAllNextNode()) b->OnPressed();
  ASSERT_TRUE(s.h.RunUntil([&] { return lot.MinionsLeft() <= start - 8; }, 30.0)) << "nobody boarded";
  EXPECT_EQ(lot.minionCountText->text, std::to_string(lot.MinionsLeft()));
}

TEST(LotScenery, BarrierCountersAndLightsFollowTheTurn) {
  BoardScene s;
  ParkingLot& lot = *s.lot;
  TransportCenter& centre = *TransportCenter::cur;
  ASSERT_EQ(lot.barrierCountTexts.size(), 3u) << "the scene builds the barrier arrays";
  ASSERT_EQ(lot.barrierTextObjects.size(), 6u);
  ASSERT_EQ(lot.barrierLightObjects.size(), 6u);
  ASSERT_EQ(lot.barrierObjects.size(), 3u);
  ASSERT_EQ(lot.barrierCountObjects.size(), 3u);

  // Three counting lines: the counters stand, the barriers (and their lights) do not.
  lot.isSingleLine = false;
  lot.isThirdLineOpen = lot.isBarrier = lot.isCountMinion = true;
  lot.SetupMap();
  EXPECT_TRUE(Shown(lot.multiLineObject) && Shown(lot.minionMultiCountText));
  EXPECT_FALSE(Shown(lot.singleLineObject) || Shown(lot.stopBoardObject)) << "no line is closed";
  for (int j = 0; j < 3; ++j) {
    EXPECT_TRUE(Shown(lot.barrierCountObjects[static_cast<size_t>(j)])) << j;
    EXPECT_FALSE(Shown(lot.barrierObjects[static_cast<size_t>(j)])) << j;
  }
  lot.SecondMinionQueue.assign(20, engine::Ref<Minion>());
  centre.barrierIndex = 0;
  centre.IncreaseBarrier();  // the second line's turn; its counter shows at most 15
  EXPECT_EQ(lot.barrierCountTexts[1]->text, "15");
  EXPECT_TRUE(Shown(lot.barrierCountTexts[1]));
  for (int j : {0, 2}) {
    EXPECT_FALSE(Shown(lot.barrierTextObjects[static_cast<size_t>(2 * j)])) << j;
    EXPECT_TRUE(Shown(lot.barrierTextObjects[static_cast<size_t>(2 * j + 1)])) << j;
  }
  EXPECT_FALSE(centre.IsEndCount());
  EXPECT_EQ(lot.barrierCountTexts[1]->text, "14");
  centre.countNumber = 1;
  EXPECT_TRUE(centre.IsEndCount());
  EXPECT_FALSE(Shown(lot.barrierCountTexts[1]));
  EXPECT_TRUE(Shown(lot.barrierTextObjects[3])) << "a spent counter shows its mark";

  // Two barrier lines with lights: the third line closed (its stop board up), the turn light moves.
  lot.isThirdLineOpen = lot.isCountMinion = false;
  lot.SetupMap();
  EXPECT_TRUE(Shown(lot.stopBoardObject));
  EXPECT_TRUE(Shown(lot.barrierObjects[0]) && Shown(lot.barrierObjects[1]));
  EXPECT_FALSE(Shown(lot.barrierObjects[2]) || Shown(lot.barrierCountObjects[0]));
  centre.barrierIndex = 0;
  for (int turn : {1, 0, 1}) {
    centre.IncreaseBarrier();
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(Shown(lot.barrierLightObjects[static_cast<size_t>(2 * j)]), j == turn) << turn << " " << j;
      EXPECT_EQ(Shown(lot.barrierLightObjects[static_cast<size_t>(2 * j + 1)]), j != turn) << turn << " " << j;
    }
  }
}

}  // namespace
