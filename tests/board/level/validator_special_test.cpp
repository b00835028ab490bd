// The validator's checks of the special kinds, their passenger schedules and the kinds the loader
// makes fresh for each level: one lane fixture, one mutation per error.
#include <gtest/gtest.h>

#include <functional>

#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"

using namespace Game::Scripts::Bus;
using engine::Quaternion;

namespace {

// All vehicles share x 0 and the same heading, so they form one lane in which those behind wait
// for those in front.
BusPosData Vehicle(BusType t, float z, JunkColor c) {
  BusPosData b;
  b.type = t;
  b.color = c;
  b.position = {0, 0, z};
  b.rotation = Quaternion::identity();
  return b;
}

/// A lane facing the slots, front first: a police car (4 rows), an ambulance (6), a Bus (10)
/// and a Car, with the police and ambulance schedules they need.
std::unique_ptr<BusLevelSO> Lane() {
  auto l = std::make_unique<BusLevelSO>();
  l->scaleSetting = {{0, 0, 0}, 1};
  l->scaleFactor = 1;
  l->busPosDatas = {Vehicle(BusType::Car, -7.5f, JunkColor::PoliceCar), Vehicle(BusType::Van, -9, JunkColor::Ambulance),
                    Vehicle(BusType::Bus, -11, JunkColor::Red), Vehicle(BusType::Car, -13.5f, JunkColor::Blue)};
  // Run after the vehicles are in place, as it derives the row data that the schedules below are
  // checked against.
  LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
  // The police car needs one position for each of its 4 rows, in strictly ascending order.
  l->policeCarIndex = {2, 3, 4, 5};
  // An ambulance takes a single position, however many rows it has.
  l->ambulanceIndex = {8};
  return l;
}

TEST(LevelValidatorSpecial, AcceptsTheKindsAndRefusesBadUses) {
  {
    auto l = Lane();
    LevelReport r = LevelValidator::Validate(*l, {});
    ASSERT_TRUE(r.ok()) << r.Errors();
    // This is stricter than ok(), which allows warnings: the plain fixture must raise no issue at
    // all.
    EXPECT_TRUE(r.issues.empty());
    l->busMultiDirectionIndexList = {3};
    // The entry names the vehicle, then its two deck colours. The first has to match the vehicle's
    // own, Red here.
    l->doubleDeckDataList = {{2, JunkColor::Red, JunkColor::Green}};
    // The double-decker brings 2 more to the total. Without this step the level would be refused
    // for its totalMinionNum, as the last case below shows.
    l->totalMinionNum += 2;
    EXPECT_TRUE(LevelValidator::Validate(*l, {}).ok()) << LevelValidator::Validate(*l, {}).Errors();
    // Multi-direction is cleared before auto-move goes on the same vehicle, because the two may
    // not be combined.
    l->busMultiDirectionIndexList = {};
    l->busAutoMoveIndexList = {3};
    EXPECT_TRUE(LevelValidator::Validate(*l, {}).ok());
    l->doubleDeckDataList = {};
    // The total goes back down together with the double-decker entry, since the two have to agree.
    l->totalMinionNum -= 2;
    // The two leader lists run in parallel: vehicle 2 has its leader at position 12.
    l->leaderBusIndex = {2};
    l->leaderMinionIndex = {12};
    EXPECT_TRUE(LevelValidator::Validate(*l, {}).ok()) << LevelValidator::Validate(*l, {}).Errors();
  }
  struct Case {
    const char* what;
    std::function<void(BusLevelSO&)> mutate;
    const char* expect;
  };
  const Case cases[] = {
      {"police on a Van", [](BusLevelSO& l) { l.busPosDatas[1].color = JunkColor::PoliceCar; }, "a PoliceCar is a Car"},
      {"a row short",
       [](BusLevelSO& l) {
         l.policeCarIndex = {2, 3, 4};
       },
       "policeCarIndex: 3 entries for 4 rows"},
      {"not ascending",
       [](BusLevelSO& l) {
         // The number of entries is right, so the order alone is wrong: 3 follows 4.
         l.policeCarIndex = {2, 4, 3, 5};
       },
       "not strictly ascending"},
      {"too late",
       [](BusLevelSO& l) {
         // The list still has four ascending entries; the last position alone is out of range.
         l.policeCarIndex = {2, 3, 4, 23};
       },
       "position 23 outside"},
      {"school rows without a school bus", [](BusLevelSO& l) { l.schoolIndex = {1}; }, "schoolIndex: 1 entries for 0"},
      {"ambulance unscheduled", [](BusLevelSO& l) { l.ambulanceIndex = {}; }, "ambulanceIndex: 0 entries for 1"},
      {"ambulance too late", [](BusLevelSO& l) { l.ambulanceIndex = {18}; }, "totalMinionNum - 7"},
      {"count on a plain vehicle",
       [](BusLevelSO& l) {
         // Vehicle 2 is the Red Bus, and a count belongs to an ambulance.
         l.ambulanceCountDatas = {{2, 12}};
       },
       "is not an ambulance"},
      {"ambulance blocked too long",
       [](BusLevelSO& l) {
         l.busPosDatas[1].weight = 12;  // stands for twelve vehicles that must leave first
       },
       "the ambulance needs 12 move-outs"},
      {"bad index", [](BusLevelSO& l) { l.busAutoMoveIndexList = {9}; }, "auto-move: index 9"},
      {"two kinds on one vehicle",
       [](BusLevelSO& l) {
         l.busAutoMoveIndexList = {3};
         l.busMultiDirectionIndexList = {3};
       },
       "auto-move and multi-direction"},
      {"fresh kind on a special vehicle", [](BusLevelSO& l) { l.busMultiDirectionIndexList = {0}; }, "special colour"},
      {"double-decker on a Car",
       [](BusLevelSO& l) {
         // Vehicle 3 is Blue like the first deck, and the total is raised by 2, so the body type
         // is the one thing wrong.
         l.doubleDeckDataList = {{3, JunkColor::Blue, JunkColor::Red}};
         l.totalMinionNum += 2;
       },
       "stands on a Bus"},
      {"double-decker colour",
       [](BusLevelSO& l) {
         // The vehicle is a Bus and the total fits, but the first deck is Green on a Red vehicle.
         l.doubleDeckDataList = {{2, JunkColor::Green, JunkColor::Red}};
         l.totalMinionNum += 2;
       },
       "first deck's"},
      {"a leader row short",
       [](BusLevelSO& l) {
         // Two leader vehicles are given with one position, so the parallel lists differ in
         // length.
         l.leaderBusIndex = {2, 3};
         l.leaderMinionIndex = {12};
       },
       "leaderMinionIndex: 1 entries for 2"},
      {"leader rows not ascending",
       [](BusLevelSO& l) {
         // The vehicles ascend but their positions do not: 11 follows 12.
         l.leaderBusIndex = {2, 3};
         l.leaderMinionIndex = {12, 11};
       },
       "leaderMinionIndex is not strictly ascending"},
      {"leader row too late",
       [](BusLevelSO& l) {
         l.leaderBusIndex = {2};
         l.leaderMinionIndex = {23};
       },
       "leaderMinionIndex: position 23 outside"},
      {"leader on a special vehicle",
       [](BusLevelSO& l) {
         // Vehicle 0 is the police car, which cannot carry a leader.
         l.leaderBusIndex = {0};
         l.leaderMinionIndex = {12};
       },
       "leader on a special colour"},
      {"leader and auto-move on one vehicle",
       [](BusLevelSO& l) {
         // Vehicle 3 is a plain Car that may have either kind, as the accepted levels above show
         // for auto-move; having both is refused.
         l.busAutoMoveIndexList = {3};
         l.leaderBusIndex = {3};
         l.leaderMinionIndex = {12};
       },
       "leader and auto-move"},
      {"gray leader",
       [](BusLevelSO& l) {
         l.grayBusIndexes = {3};
         l.leaderBusIndex = {3};
         l.leaderMinionIndex = {12};
       },
       "a leader vehicle is gray"},
      {"double-decker rows",
       [](BusLevelSO& l) {
         // The decks are valid for vehicle 2, but the total is not raised by 2 to match.
         l.doubleDeckDataList = {{2, JunkColor::Red, JunkColor::Red}};
       },
       "totalMinionNum"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new lane, so changes such as the raised total do not add up.
    auto l = Lane();
    c.mutate(*l);
    LevelReport r = LevelValidator::Validate(*l, {});
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_NE(r.Errors().find(c.expect), std::string::npos) << c.what << ": " << r.Errors();
  }
  {  // warnings only
    auto l = Lane();
    // Vehicle 1 is the ambulance, so the entry is valid, but its count of 7 is worth a warning.
    l->ambulanceCountDatas = {{1, 7}};
    l->ambulanceIndex = {2};  // shares a position with a police row
    LevelReport r = LevelValidator::Validate(*l, {});
    EXPECT_TRUE(r.ok()) << r.Errors();
    // With ok() true, neither of the two issues is an error. The exact count makes the test fail
    // if a warning is lost or another one appears.
    EXPECT_EQ(r.issues.size(), 2u);
  }
}

}  // namespace
