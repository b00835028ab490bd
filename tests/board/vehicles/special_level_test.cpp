// A shipped level turned into a fixture with every special kind, built by the loader: the kinds
// the factory makes, the ambulance's count, the ground list, the backward blockers, the revving,
// and the next load clearing the fresh kinds away.
#include <gtest/gtest.h>

#include "board/BoardScene.h"
#include "board/level/BusLevelSO.h"
#include "board/vehicles/BusAmbulance.h"
#include "board/vehicles/BusAutoMove.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "board/vehicles/BusMultiDirection.h"
#include "board/vehicles/BusPolice.h"

using namespace boardtest;

namespace {

// level_0006 (asset index 5): 0 Car, 3 Bus, 4 Van, 8 Car, 9 Van are free or lightly blocked.
std::unique_ptr<BusLevelSO> Fixture(int ambulanceCount) {
  auto j = engine::Resources::ReadJson("levels/level_0006");
  EXPECT_TRUE(j.has_value());
  auto& v = (*j)["busPosDatas"];
  // The colour alone makes the loader build a special kind from these two entries; the
  // double-decker, multi-direction and auto-move vehicles are named by index lists instead.
  v[0]["color"] = static_cast<int>(JunkColor::PoliceCar);
  v[4]["color"] = static_cast<int>(JunkColor::Ambulance);
  (*j)["policeCarIndex"] = {10, 11, 12, 13};
  (*j)["ambulanceIndex"] = {20};
  (*j)["ambulanceCountDatas"] = nlohmann::json::array({{{"index", 4}, {"countNum", ambulanceCount}}});
  // The second deck borrows the colour of vehicle 5, which is why the test later compares the deck
  // with that entry.
  const int second = v[5]["color"].get<int>();
  (*j)["doubleDeckDataList"] =
      nlohmann::json::array({{{"index", 3}, {"firstDeckColor", v[3]["color"]}, {"secondDeckColor", second}}});
  (*j)["totalMinionNum"] = (*j)["totalMinionNum"].get<int>() + 2;
  (*j)["busMultiDirectionIndexList"] = {8};
  (*j)["busAutoMoveIndexList"] = {9};
  auto level = std::make_unique<BusLevelSO>();
  level->name = "special fixture";
  EXPECT_TRUE(level->FromJson(*j));
  return level;
}

TEST(SpecialLevel, TheLoaderBuildsEveryKind) {
  BoardScene s;
  s.store->gameData.level = 5;
  // The data's count is not always taken as it stands: 7 comes out as 10, while 15 is kept.
  // Loading twice also shows that the second load replaces the first.
  for (auto [count, expected] : {std::pair{7, 10}, std::pair{15, 15}}) {
    SCOPED_TRACE(count);
    auto level = Fixture(count);
    ASSERT_TRUE(level->LoadLevel(5));
    const auto& all = BusStation::cur->activeBus;
    ASSERT_EQ(all.size(), level->busPosDatas.size());
    // The specials are looked up by their index in the level data, so a replacement has to stand
    // at the same place in `activeBus` as the plain vehicle it replaces. A wrong kind gives null
    // from the cast and stops the test below.
    auto* police = dynamic_cast<BusPolice*>(all[0].get());
    auto* ambulance = dynamic_cast<BusAmbulance*>(all[4].get());
    auto* dd = dynamic_cast<BusDoubleDecker*>(all[3].get());
    auto* multi = dynamic_cast<BusMultiDirection*>(all[8].get());
    auto* autoMove = dynamic_cast<BusAutoMove*>(all[9].get());
    ASSERT_TRUE(police && ambulance && dd && multi && autoMove);
    EXPECT_EQ(ambulance->TargetNum, expected);
    EXPECT_EQ(ambulance->currentNum, expected);
    EXPECT_EQ(ambulance->countText->text, std::to_string(expected));
    EXPECT_EQ(dd->secondDeckColor, level->busPosDatas[5].color);
    EXPECT_EQ(multi->Weight, level->busPosDatas[8].weight);
    // The replacement must take over the weight and the blockers of its entry, or the way out
    // worked out for the level would be lost.
    EXPECT_EQ(multi->nextNodeList.size(), level->busPosDatas[8].nodeIndexList.size());
    EXPECT_TRUE(autoMove->moveTween.IsActive()) << "revving";
    const auto& ground = BusStation::cur->groundBus;
    for (size_t i : {0u, 3u, 4u, 8u, 9u})
      EXPECT_EQ(std::find(ground.begin(), ground.end(), all[i]), ground.end()) << "vehicle " << i;
    // The five specials are missing from the ground list and nothing else is, hence the total less
    // 5.
    EXPECT_EQ(ground.size(), all.size() - 5);
    EXPECT_TRUE(s.lot->IsSpecialCarPresent && s.lot->IsAmbulancePresent && s.lot->IsPoliceCarPresent);
    EXPECT_EQ(JunkPile::ins->activeBusMultiDirections.size(), 1u) << "the last load's went with the recall";
    // This holds after the second load too; vehicles surviving from the first would make it 2.
    EXPECT_EQ(JunkPile::ins->activeBusAutoMoves.size(), 1u);
    EXPECT_EQ(JunkPile::ins->activeBusDoubleDeckers.size(), 1u);
    // The replaced plain vehicles went back to their pools.
    for (const auto& b : JunkPile::ins->activeBuses) {
      // The list may still hold vehicles already handed back. Those marked `IsPushed` only have to
      // be switched off.
      if (b->IsPushed) {
        EXPECT_FALSE(b->gameObject()->activeSelf());
      }
    }
    s.h.RunFrames(1);
  }
}

}  // namespace
