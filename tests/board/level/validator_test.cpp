/*
 * Checks how a level's blocking data is derived from the poses of its vehicles, and that the
 * validator accepts a good level and reports what is wrong with a bad one. The tests build small
 * levels from Vehicle and Lane, let LevelDerivation::WriteDerived fill in the stored lists, then
 * change something and search the error text. Where a moved vehicle should still be accepted,
 * WriteDerived runs again first, because the validator compares the stored lists with a new
 * derivation. The later tests run the same validator over the shipped levels and compare the key
 * order of their JSON files with BusLevelSO::VisitFields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "board/LevelDataFragment.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "monetisation/AdsManager.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Yaw 0 drives towards growing z, yaw 90 towards growing x and yaw -90 towards falling x. The
// height is fixed at 0 because the validator refuses a vehicle off the ground. The blocking lists
// and the weight keep their defaults until WriteDerived runs.
BusPosData Vehicle(BusType t, float x, float z, float yawDeg = 0, JunkColor c = JunkColor::Blue) {
  BusPosData b;
  b.type = t;
  b.color = c;
  b.position = {x, 0, z};
  b.rotation = Quaternion::Euler(0, yawDeg, 0);
  return b;
}

/// A lane of three Cars facing the slots at x = 0, front first, fit 1.
std::unique_ptr<BusLevelSO> Lane() {
  // The fit scale and scaleFactor are both 1 because the validator refuses a level in which the
  // two differ.
  auto l = std::make_unique<BusLevelSO>();
  l->scaleSetting = {{0, 0, 0}, 1};
  l->scaleFactor = 1;
  l->busPosDatas = {Vehicle(BusType::Car, 0, -8), Vehicle(BusType::Car, 0, -9.5), Vehicle(BusType::Car, 0, -11)};
  // This must come after the vehicles are placed, since it computes from their poses. It also
  // stores the row total: three Cars of 4 rows give 12.
  LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
  return l;
}

TEST(LevelDerivation, Table) {
  LotGeometry lot;
  {
    auto l = Lane();
    DerivedBlocking d = LevelDerivation::Derive(*l, lot);
    // Vehicle 2 starts at z -11 and drives towards growing z, so it meets vehicle 1 at -9.5 and
    // then vehicle 0 at -8. The order of the list matters as well as its content.
    EXPECT_EQ(d.nodeIndexList[2], (std::vector<int32_t>{0, 1})) << "farthest first, the nearest last";
    EXPECT_EQ(d.weight, (std::vector<int32_t>{0, 1, 2}));
    // backTrackList is the reverse relation: it holds the vehicles that wait for this one, here
    // both cars behind the front one.
    EXPECT_EQ(d.backTrackList[0], (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(l->totalMinionNum, 12);
  }
  {  // closure wider than direct blockers: a Car behind a side-facing one that is itself blocked
    BusLevelSO l;
    l.scaleSetting = {{0, 0, 0}, 1};
    // Vehicle 1 faces vehicle 0 along z -12, and vehicle 2 drives up x 0 into vehicle 1 only. The
    // direct list of vehicle 2 therefore has one entry, while its weight counts both vehicles that
    // have to go before it.
    l.busPosDatas = {Vehicle(BusType::Car, 2.5f, -12, 90), Vehicle(BusType::Car, 0, -12, 90),
                     Vehicle(BusType::Car, 0, -14)};
    DerivedBlocking d = LevelDerivation::Derive(l, lot);
    EXPECT_EQ(d.nodeIndexList[2], (std::vector<int32_t>{1}));
    EXPECT_EQ(d.weight[2], 2) << "vehicle 0 blocks vehicle 1, so it must leave before 2 too";
  }
  {  // a 0.005 graze is no blocker (footprints shrunk by 0.01)
    BusLevelSO l;
    l.scaleSetting = {{0, 0, 0}, 1};
    // The cars stand 0.6229442 - 0.005 = 0.6179442 apart sideways. Footprints w wide would overlap
    // by 0.005, which is less than the 0.01 shrink, so the path counts as free.
    const float w = 0.6229442f;
    l.busPosDatas = {Vehicle(BusType::Car, w + 0.0f - 0.005f, -8), Vehicle(BusType::Car, 0, -10)};
    EXPECT_TRUE(LevelDerivation::Derive(l, lot).nodeIndexList[1].empty());
  }
  {  // a cycle: two vehicles facing each other across the lot's width
    BusLevelSO l;
    l.scaleSetting = {{0, 0, 0}, 1};
    l.busPosDatas = {Vehicle(BusType::Car, -1, -12, 90), Vehicle(BusType::Car, 1, -12, -90)};
    // Each car stands in the other's path, so neither could leave first. Derive still returns a
    // result and reports the cycle through acyclic().
    EXPECT_FALSE(LevelDerivation::Derive(l, lot).acyclic());
  }
  {  // a 45 degree corridor meets a vehicle up and to the right
    BusLevelSO l;
    l.scaleSetting = {{0, 0, 0}, 1};
    // At 45 degrees x and z grow equally, so after 1.5 on both axes the corridor from (0, -12)
    // passes exactly through (1.5, -10.5), where vehicle 0 stands.
    l.busPosDatas = {Vehicle(BusType::Car, 1.5f, -10.5f), Vehicle(BusType::Car, 0, -12, 45)};
    EXPECT_EQ(LevelDerivation::Derive(l, lot).nodeIndexList[1], (std::vector<int32_t>{0}));
  }
}

// Shows first that the unchanged lane passes, then breaks one rule at a time on a new lane. The
// second half covers the reserved ground, which depends on the level being played, and a finding
// that is only a warning.
TEST(LevelValidator, OneMutationPerError) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  ValidationContext ctx;
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  ASSERT_NE(ctx.dictionary, nullptr);
  {
    // This baseline has to pass before the table runs. If the plain lane were already refused, the
    // refusals below would prove nothing about the mutations.
    auto l = Lane();
    l->loopType = MapLoopType::Ellipse;
    LevelReport r = LevelValidator::Validate(*l, ctx);
    ASSERT_TRUE(r.ok()) << r.Errors();
  }
  struct Case {
    const char* what;
    std::function<void(BusLevelSO&)> mutate;
    // A fragment of the error text, not the whole message, so rewording a validator message can
    // break a row here.
    const char* expect;
  };
  // Several rows depend on the exact numbers of the lane. The swap turns {0, 1} into {1, 0}, the
  // same vehicles in the wrong order. Weight 1 stands against a derived 2, and 13 rows against a
  // derived 12. Letting vehicle 0 wait for vehicle 2 closes a ring, because 2 already waits for 0
  // and 1, and 1 waits for 0, so all three remain. The small fit sets both scales to 0.4, which
  // keeps the check that they are equal out of the way.
  const Case cases[] = {
      {"multi-line layout", [](BusLevelSO& l) { l.mapType = MapType::TripleLine; }, "mapType"},
      {"shape without a map", [](BusLevelSO& l) { l.loopType = MapLoopType::Heart; }, "loopType 3"},
      {"fit too small", [](BusLevelSO& l) { l.scaleSetting.scale = l.scaleFactor = 0.4f; }, "fit scale"},
      {"fit not a number", [](BusLevelSO& l) { l.scaleSetting.scale = NAN; }, "fit scale"},
      {"tunnel scale unlike the fit", [](BusLevelSO& l) { l.scaleFactor = 0.9f; }, "scaleFactor"},
      {"high weight", [](BusLevelSO& l) { l.highWeightConfig.busCount = 0; }, "highWeightConfig"},
      {"no vehicles", [](BusLevelSO& l) { l.busPosDatas.clear(); }, "no vehicles"},
      {"body 3", [](BusLevelSO& l) { l.busPosDatas[1].type = static_cast<BusType>(3); }, "not a body"},
      {"colour 17", [](BusLevelSO& l) { l.busPosDatas[1].color = static_cast<JunkColor>(17); }, "out of 0..16"},
      {"special colour on another body", [](BusLevelSO& l) { l.busPosDatas[1].color = JunkColor::Ambulance; },
       "a Ambulance is a Van"},
      {"off the ground", [](BusLevelSO& l) { l.busPosDatas[1].position.y = 0.2f; }, "off the ground"},
      {"tilted", [](BusLevelSO& l) { l.busPosDatas[1].rotation = Quaternion::Euler(10, 0, 0); }, "unit yaw"},
      {"outside the lot", [](BusLevelSO& l) { l.busPosDatas[2].position.x = 4.2f; }, "inset lot"},
      {"too close", [](BusLevelSO& l) { l.busPosDatas[1].position.z = -9.3f; }, "0.08 s"},
      {"exit near a corner", [](BusLevelSO& l) { l.busPosDatas[0] = Vehicle(BusType::Car, 3.0f, -8, 45); }, "corner"},
      {"bad index", [](BusLevelSO& l) { l.busPosDatas[2].nodeIndexList.push_back(7); }, "not a vehicle"},
      {"self index", [](BusLevelSO& l) { l.busPosDatas[2].nodeIndexList.push_back(2); }, "blocks itself"},
      {"repeated index", [](BusLevelSO& l) { l.busPosDatas[2].nodeIndexList.push_back(0); }, "repeated"},
      {"order not derived",
       [](BusLevelSO& l) { std::swap(l.busPosDatas[2].nodeIndexList[0], l.busPosDatas[2].nodeIndexList[1]); },
       "nodeIndexList"},
      {"weight not derived", [](BusLevelSO& l) { l.busPosDatas[2].weight = 1; }, "weight"},
      {"a vehicle that never gets out", [](BusLevelSO& l) { l.busPosDatas[0].nodeIndexList = {2}; },
       "elimination fails: 3 vehicles"},
      {"rows", [](BusLevelSO& l) { l.totalMinionNum = 13; }, "totalMinionNum"},
      {"tunnel front off its mouth", [](BusLevelSO& l) { l.tunnelDataPacks.emplace_back(); }, "not on the park point"},
      {"key",
       [](BusLevelSO& l) {
         // The level gets a single key entry and no lock entry to go with it.
         l.keyDatas.push_back({0, KeyType::key_1});
       },
       "keys"},
      {"gray index", [](BusLevelSO& l) { l.grayBusIndexes = {5}; }, "grayBusIndexes"},
      {"anchor point",
       [](BusLevelSO& l) {
         l.anchorPoints = {{0, 0}};
       },
       "anchor point below 1"},
  };
  for (const Case& c : cases) {
    // A new lane for each case keeps the mutations from piling up. WriteDerived is deliberately
    // not called after the mutation, as it would put the wrong order, weight or row total right
    // again.
    auto l = Lane();
    l->loopType = MapLoopType::Ellipse;
    c.mutate(*l);
    LevelReport r = LevelValidator::Validate(*l, ctx);
    EXPECT_FALSE(r.ok()) << c.what;
    // The text only has to occur among the errors, so a mutation may break further rules without
    // failing the case.
    EXPECT_NE(r.Errors().find(c.expect), std::string::npos) << c.what << ": " << r.Errors();
  }
  {  // the clear tutorial's car is set down at (0.22, 0, -17.33) on its level: that ground stays free
    auto l = Lane();
    l->loopType = MapLoopType::Ellipse;
    l->busPosDatas.push_back(Vehicle(BusType::Car, 1.6f, -17.4f, 90));
    // The added car changes the row total and may change the blocking lists. Deriving again leaves
    // the reserved ground as the one thing the validator can object to.
    LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
    ValidationContext at = ctx;
    struct Level {
      int asset, player;
      bool refused;
    };
    // The player level decides when it is given, and -1 falls back to the asset index. Asset 9 is
    // refused alone but accepted when played at level 8, and asset 3 is refused when played at
    // level 9.
    for (Level c : {Level{9, -1, true}, Level{9, 8, false}, Level{3, 9, true}, Level{8, -1, false}}) {
      at.assetIndex = c.asset;
      at.playerLevel = c.player;
      LevelReport r = LevelValidator::Validate(*l, at);
      EXPECT_EQ(!r.ok(), c.refused) << "asset " << c.asset << ", player level " << c.player << ": " << r.Errors();
      if (c.refused) {
        EXPECT_NE(r.Errors().find("vehicle 3: on a reserved region"), std::string::npos) << r.Errors();
      }
    }
    l->busPosDatas[3].position.x = 1.9f;  // its left end at x 1.26, clear of the region
    LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
    at.playerLevel = 9;
    EXPECT_TRUE(LevelValidator::Validate(*l, at).ok());
    // Back onto the reserved ground, so that the next two checks differ from the refusal above
    // only in the tutorial level.
    l->busPosDatas[3].position.x = 1.6f;
    LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
    // The component is created this late because its presence moves the region: from here on level
    // 9 is free and level 12 is reserved. Any check that relies on level 9 has to run before it.
    engine::GameObject::Create("Ads")->AddComponent<AdsManager>()->VipBUsTutLevel = 12;
    EXPECT_TRUE(LevelValidator::Validate(*l, at).ok()) << "the region follows the facade's tutorial level";
    at.playerLevel = 12;
    EXPECT_FALSE(LevelValidator::Validate(*l, at).ok());
  }
  auto l = Lane();
  // Set last because ctx is shared by the whole test. Index 4 calls for a Hard level, which the
  // lane is not marked as, and this gives the single warning.
  ctx.assetIndex = 4;
  l->loopType = MapLoopType::Ellipse;
  LevelReport r = LevelValidator::Validate(*l, ctx);
  EXPECT_TRUE(r.ok());
  ASSERT_EQ(r.issues.size(), 1u);
  EXPECT_FALSE(r.issues[0].error) << "a hardness unlike the position only warns";
}

TEST(LevelValidator, EveryShippedLevelPassesAndMatchesItsDerivation) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  ASSERT_NE(store, nullptr);
  ASSERT_GE(store->busLevelSoList.size(), 10u);
  ValidationContext ctx;
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  // Starting from 0 lets the first level pass the size comparison; equal sizes are allowed too.
  size_t previous = 0;
  for (size_t i = 0; i < store->busLevelSoList.size(); ++i) {
    BusLevelSO* level = store->busLevelSoList[i].get();
    ASSERT_NE(level, nullptr) << store->busLevelSoList[i].name();
    ctx.assetIndex = static_cast<int>(i);
    LevelReport r = LevelValidator::Validate(*level, ctx);
    EXPECT_TRUE(r.ok()) << level->name << ": " << r.Errors();
    // An issue that is not an error is a warning, so this loop demands that shipped levels raise
    // no warnings, which ok() alone would let through.
    for (const LevelIssue& issue : r.issues) EXPECT_TRUE(issue.error) << level->name << " warns: " << issue.what;
    // The hand-made first four ramp up; the later levels are generated in bands.
    if (i < 4) {
      EXPECT_GE(level->busPosDatas.size(), previous) << "the first four rise in size";
      previous = level->busPosDatas.size();
    }
  }
  // The hand tutorial: vehicles 0..3 plain and free, two colours alternating, up to 8, weights <= 1.
  BusLevelSO* first = store->busLevelSoList[0].get();
  ASSERT_LE(first->busPosDatas.size(), 8u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(first->busPosDatas[static_cast<size_t>(k)].nodeIndexList.empty());
    // Colour values 0, 1, 0, 1 for the vehicles 0 to 3.
    EXPECT_EQ(static_cast<int>(first->busPosDatas[static_cast<size_t>(k)].color), k % 2);
  }
  for (const BusPosData& b : first->busPosDatas) EXPECT_LE(b.weight, 1);
}

}  // namespace

namespace {

TEST(LevelFiles, CarryAllThirtyFieldsInOrder) {
  std::vector<std::string> expected;
  // The visitor gives the field names in the order of the class, so adding, renaming or moving a
  // field there means changing the files as well.
  BusLevelSO::VisitFields([&](const char* name, auto) { expected.emplace_back(name); });
  ASSERT_EQ(expected.size(), 30u);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VELORIM_ASSETS_DIR) / "levels")) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    // ordered_json keeps the keys as they stand in the file. The plain json type sorts them by
    // name and would hide a wrong order.
    auto j = nlohmann::ordered_json::parse(in);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, expected) << e.path();
    ++files;
  }
  // Without a minimum the test would pass on an empty folder, since the loop would compare
  // nothing.
  EXPECT_GE(files, 10);
}

}  // namespace
