// The race screens' lanes: a car and a rocket stand in proportion to their score, a finished car
// lane shows its place instead of the car, ranks break ties by the lower lane, and no rocket leads
// while every score is 0.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "features/CanvasCarGrand.h"
#include "features/CanvasSpaceMission.h"
#include "features/CarRaceDataFragment.h"
#include "features/LineCarRace.h"
#include "features/LineSpaceMission.h"
#include "player/PlayerFixture.h"

namespace {

// Makes a point as a child of the given object and returns its RectTransform. Start, end and car
// made under one root share a parent, so their anchored positions can be compared directly.
engine::RectTransform* RectAt(engine::GameObject* parent, engine::Vector2 at) {
  auto* g = engine::GameObject::CreateWith<engine::RectTransform>("Point", parent->transform());
  auto* r = g->GetComponent<engine::RectTransform>();
  r->SetAnchoredPosition(at);
  return r;
}

// Boots a full session on a temporary folder and keeps the race record at hand, because the tests
// steer a lane by writing to race->gameData. The folder is declared before the session, so it is
// destroyed after it.
struct RaceLanes : ::testing::Test {
  player_test::TempFolder dir;
  std::unique_ptr<player_test::Session> s;
  CarRaceDataFragment* race = nullptr;
  void SetUp() override {
    s = std::make_unique<player_test::Session>(dir.path());
    s->BootAndLoad();
    race = engine::Resources::Load<CarRaceDataFragment>("features/CarRaceDataFragment");
    race->OnLoaded();
    race->Load();
  }
};

TEST_F(RaceLanes, ACarStandsByItsScoreAndAFinishedLaneShowsItsPlace) {
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Lane");
  auto* lane = root->AddComponent<LineCarRace>();
  lane->startPos = RectAt(root, {-300, 0});
  lane->endPos = RectAt(root, {600, 0});
  lane->carTrans = RectAt(root, {0, 0});
  // One button per podium place for each kind of racer; the index is the place counted from 0.
  for (int i = 0; i < 3; ++i) {
    lane->obj_buttonUser.emplace_back(RectAt(root, {0, 0}));
    lane->obj_buttonBot.emplace_back(RectAt(root, {0, 0}));
  }
  lane->Reset();
  race->gameData.raceIndex = 2;  // target 9
  // The track runs from -300 to 600, 900 units long. A score of 6 out of 9 covers 600 of them, so
  // x is -300 + 600 = 300.
  lane->SetUpPos(6, 0);
  EXPECT_FLOAT_EQ(lane->carTrans->anchoredPosition().x, 300.0f) << "two thirds of the way";
  // The podium fields hold lane indexes: lane 3 came first and lane 0 second. Lane 0 at the full
  // score of 9 therefore shows button 1, not button 0.
  race->gameData.top1 = 3;
  race->gameData.top2 = 0;
  lane->SetUpPos(9, 0);
  EXPECT_FALSE(lane->carTrans->gameObject()->activeSelf());
  EXPECT_TRUE(lane->obj_buttonUser[1]->gameObject()->activeSelf()) << "the second-place claim button";
  EXPECT_FALSE(lane->obj_buttonUser[0]->gameObject()->activeSelf());
}

TEST_F(RaceLanes, RanksBreakTiesByTheLowerLaneAndNoRocketLeadsAtZero) {
  // The result lists lane indexes, best first, and stops at three. Lanes 1 and 2 tie at 5 and keep
  // their order; lanes 0 and 4 tie at 3, so lane 0 takes the last place and lane 4 is left out.
  EXPECT_EQ(CanvasCarGrand::DisplayRanks({3, 5, 5, 0, 3}), (std::vector<int>{1, 2, 0}));
  // -1 stands for no leader; the tie rule alone would have named lane 0.
  EXPECT_EQ(CanvasSpaceMission::Leader({0, 0, 0, 0, 0}, 3), -1);
  EXPECT_EQ(CanvasSpaceMission::Leader({1, 2, 2, 9, 0}, 3), 1) << "lanes past the mission's racers do not count";

  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Rocket");
  auto* rocket = root->AddComponent<LineSpaceMission>();
  rocket->startPos = RectAt(root, {0, -300});
  rocket->endPos = RectAt(root, {0, 200});
  rocket->rocket = RectAt(root, {0, 0});
  // Here the target comes first and the score second: 3 of 5 on a 500-unit path is 300, and -300 +
  // 300 = 0.
  rocket->SetUpPos(5, 3);
  EXPECT_FLOAT_EQ(rocket->rocket->anchoredPosition().y, 0.0f) << "three fifths of the way up";
}

}  // namespace
