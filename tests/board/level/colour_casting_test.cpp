// Colour casting of a level's working copies: removal (campaign table, hardness penalty), the
// permutation, the cyclic spread of removed colours across vehicles, tunnel and slide entries, and
// the mould's recolouring through the asset's cache.
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "monetisation/AdsManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

BusPosData Entry(JunkColor c) {
  BusPosData d;
  d.color = c;
  return d;
}
// A tunnel with a single entry, enough to follow one colour through the casting.
TunnelDataPack Tunnel(JunkColor c) {
  TunnelBusData d;
  d.color = c;
  TunnelDataPack t;
  t.datas = {d};
  return t;
}
SlideBusData Slide(JunkColor c) {
  SlideBusData d;
  d.color = c;
  return d;
}

constexpr JunkColor kRed = JunkColor::Red, kPurple = JunkColor::Purple, kCyan = static_cast<JunkColor>(7);

// The level plays the asset, and the three vectors are the working copies that casting may change.
// Tests fill the level and the settings, call Cast, then compare the copies with what they expect
// and the level with what it was.
struct Casting : ::testing::Test {
  velorim::test::Harness h;
  LevelDataFragment* levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  PlayerRecordDataFragment* records = engine::Resources::Keep(std::make_unique<PlayerRecordDataFragment>());
  GrandManager* gm = engine::GameObject::Create("GrandManager")->AddComponent<GrandManager>();
  AdsManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  void AdsManagerSwitch(bool iap) { ads->IsTreatLikeIapCamp = iap; }
  BusLevelSO level;
  std::vector<BusPosData> vehicles;
  std::vector<TunnelDataPack> tunnels;
  std::vector<SlideBusData> slide;

  void SetUp() override {
    LevelDataFragment::cur = levels;
    PlayerRecordDataFragment::cur = records;
    // Index 0 selects the first row, and Permutation below writes matrices of just one row, so
    // each test knows which permutation applies.
    levels->gameData.permutationIndex = 0;
  }
  void Vehicles(std::initializer_list<JunkColor> colors) {
    for (JunkColor c : colors) level.busPosDatas.push_back(Entry(c));
  }
  void Permutation(std::vector<LevelDataFragment::Permutation>& matrix, std::vector<int32_t> p) {
    matrix = {LevelDataFragment::Permutation{std::move(p)}};
  }
  void MinusForNormalUsers(std::vector<JunkColor> colors) {
    gm->normalConfigListHolder.levelIapConfigDatas = {{0, 0, std::move(colors)}};
  }
  // Copies the level's lists afresh on each call, so a second Cast starts from the asset's colours
  // and not from colours already cast. It returns the vehicles' colours only; tunnels and slide
  // entries are read from the members.
  std::vector<JunkColor> Cast() {
    vehicles = level.busPosDatas;
    tunnels = level.tunnelDataPacks;
    slide = level.busSlideDataList;
    level.CastNewColor(vehicles, tunnels, slide);
    std::vector<JunkColor> out;
    for (const auto& v : vehicles) out.push_back(v.color);
    return out;
  }
  // Player level 25 on a colour-truncate level at a penalty, four anchor points.
  void PenaltyLevel(int penalty) {
    levels->gameData.level = 25;
    levels->gameData.hardnessPenaltyCount = penalty;
    levels->colorTruncateConfigData.colorTruncateLevels = {0};
    // The penalty scales down how many of these anchor points trigger: with a factor of 0.25, 1 of
    // the 4 is left, and with 0 none.
    level.anchorPoints = {{0, 1}, {0, 2}, {0, 3}, {0, 4}};
  }
};

TEST_F(Casting, PermutationAndRemovalTable) {
  struct Case {
    const char* what;
    std::vector<JunkColor> colors;
    std::vector<JunkColor> minus;
    std::vector<int32_t> permutation;  // of the remaining colour count
    std::vector<JunkColor> expected;
  };
  // A permutation entry is an index into the sorted remaining colours. With Red, Purple, Cyan and
  // [2, 0, 1], Red at index 0 takes index 2, Cyan. When Purple is removed, Red and Cyan remain:
  // the first Purple starts at index 1, Cyan, which [1, 0] then turns into Red.
  const Case cases[] = {
      {"{1, 4, 7} with [2, 0, 1]: Red to Cyan, Purple to Red, Cyan to Purple; School stays",
       {kRed, kPurple, kCyan, JunkColor::School},
       {},
       {2, 0, 1},
       {kCyan, kRed, kPurple, JunkColor::School}},
      {"minus {4} with [1, 0]: the first Purple goes to Cyan then Red, the second to Red then Cyan",
       {kRed, kPurple, kPurple, kCyan},
       {kPurple},
       {1, 0},
       {kCyan, kRed, kCyan, kRed}},
      {"a minus list covering every colour removes nothing", {kRed, kPurple}, {kRed, kPurple}, {0, 1}, {kRed, kPurple}},
      {"one colour left: the permutation points past it, the colour stays",
       {kRed, kPurple, kPurple},
       {kPurple},
       {1, 0},
       {kRed, kRed, kRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one level, so the vehicles of the case before have to go first.
    level.busPosDatas.clear();
    for (JunkColor col : c.colors) level.busPosDatas.push_back(Entry(col));
    MinusForNormalUsers(c.minus);
    // The matrix is chosen by the permutation's length. The last case has only one colour left but
    // still fills the matrix for two, so its index 1 lies past the end and the colour must stay as
    // it is.
    auto& matrix = c.permutation.size() == 3 ? levels->matrix_3 : levels->matrix_2;
    Permutation(matrix, c.permutation);
    EXPECT_EQ(Cast(), c.expected);
    for (size_t i = 0; i < c.colors.size(); ++i)
      EXPECT_EQ(level.busPosDatas[i].color, c.colors[i]) << "asset unchanged";
  }
}

TEST_F(Casting, RemovedColoursSpreadCyclicallyAcrossVehiclesTunnelsAndSlide) {
  // Origin {0, 1, 4}; Blue removed; identity permutation of two colours.
  Vehicles({JunkColor::Blue, kRed, JunkColor::Blue});
  // One counter runs on from the vehicles to the tunnels and then the slide. The removed Blues are
  // vehicle 0, vehicle 2, the tunnel entry and the first slide entry, and they take Purple, Red,
  // Purple, Red; a counter restarted for each list would turn the slide entry Purple.
  level.tunnelDataPacks = {Tunnel(JunkColor::Blue)};
  level.busSlideDataList = {Slide(JunkColor::Blue), Slide(kPurple)};
  MinusForNormalUsers({JunkColor::Blue});
  // The identity leaves the spread visible: what a removed entry takes from the remaining colours
  // is also its final colour.
  Permutation(levels->matrix_2, {0, 1});
  // Remaining origin [Red, Purple]: the removed ones take origin[1], origin[0], origin[1], origin[0].
  EXPECT_EQ(Cast(), (std::vector<JunkColor>{kPurple, kRed, kRed}));
  EXPECT_EQ(tunnels[0].datas[0].color, kPurple);
  EXPECT_EQ(slide[0].color, kRed);
  EXPECT_EQ(slide[1].color, kPurple);
  EXPECT_EQ(level.tunnelDataPacks[0].datas[0].color, JunkColor::Blue) << "the asset's tunnel list is unchanged";
  EXPECT_EQ(level.busSlideDataList[0].color, JunkColor::Blue);
  std::vector<JunkColor> origin;
  // Counts the asset's own colours, so Blue is still among the three although casting removed it,
  // and the list comes back in ascending order.
  EXPECT_EQ(level.GetColorNum(origin), 3);
  EXPECT_EQ(origin, (std::vector<JunkColor>{JunkColor::Blue, kRed, kPurple}));
}

TEST_F(Casting, TheCacheRecolorsMouldsAndIsInertBeforeAnyCasting) {
  // With an empty cache the colour comes back unchanged, so a mould set up without casting keeps
  // its target.
  EXPECT_EQ(level.CastColorFromCache(kPurple), kPurple) << "no casting yet";
  Vehicles({kRed, kPurple, kCyan});
  MinusForNormalUsers({kPurple});
  Permutation(levels->matrix_2, {1, 0});
  Cast();
  // The cache holds one answer per colour and cannot follow the cyclic spread. Purple goes to Red,
  // the first remaining colour, and [1, 0] turns that into Cyan, the same result as for Red
  // itself.
  EXPECT_EQ(level.CastColorFromCache(kPurple), kCyan) << "a removed colour goes to the first remaining one";
  EXPECT_EQ(level.CastColorFromCache(kRed), kCyan);
  EXPECT_EQ(level.CastColorFromCache(JunkColor::Green), JunkColor::Green) << "not in the cache";
  EXPECT_EQ(level.CastColorFromCache(JunkColor::School), JunkColor::School);
  // One colour left: the removed colour goes to the remaining one, past the permutation.
  level.busPosDatas = {Entry(kRed), Entry(kPurple)};
  // The second cast has to replace the cache: Purple led to Cyan before and must now lead to Red,
  // the one colour that is left.
  Cast();
  EXPECT_EQ(level.CastColorFromCache(kPurple), kRed);
}

TEST_F(Casting, TheHardnessPenaltyRemovesTheLowestColours) {
  Vehicles({JunkColor::Green, kRed, kPurple, JunkColor::White});
  // Identity permutations, so a colour that changes in this test was removed and not just
  // reordered.
  Permutation(levels->matrix_3, {0, 1, 2});
  Permutation(levels->matrix_2, {0, 1});
  struct Case {
    const char* what;
    int level, penalty;
    bool iap;
    bool oneRemoved;
    std::vector<JunkColor> expected;
  };
  const Case cases[] = {
      {"factor 0.25 keeps 1 of 4 triggers: nothing removed",
       25,
       65,
       false,
       false,
       {JunkColor::Green, kRed, kPurple, JunkColor::White}},
      {"factor 0 keeps none: Red, the lowest of 0..9, goes",
       25,
       70,
       false,
       true,
       {JunkColor::Green, kPurple, kPurple, JunkColor::White}},
      {"below level 20 nothing", 19, 70, false, false, {JunkColor::Green, kRed, kPurple, JunkColor::White}},
      {"a purchase-campaign user keeps the colours",
       25,
       70,
       true,
       false,
       {JunkColor::Green, kRed, kPurple, JunkColor::White}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PenaltyLevel(c.penalty);
    // Set after PenaltyLevel, which always writes level 25; the other way round the case below
    // level 20 would never be tested.
    levels->gameData.level = c.level;
    // A removal stores the penalty here, so the 70 from the second case has to be wiped. No case
    // uses -10 as its penalty, so finding it afterwards shows that nothing was written.
    levels->gameData.currentFirstTruncateColorMilestone = -10;
    AdsManagerSwitch(c.iap);
    std::vector<JunkColor> got = Cast();
    // The records live through the whole table, so the two cases after the removal also check that
    // the flag goes back to false.
    EXPECT_EQ(records->IsRemoveOneColor, c.oneRemoved);
    EXPECT_EQ(levels->gameData.currentFirstTruncateColorMilestone, c.oneRemoved ? c.penalty : -10);
    // Origin 1, 2, 4, 10; with Red removed its vehicle takes the second remaining colour.
    EXPECT_EQ(got, c.expected);
    // The cached list must be emptied again when a later cast removes nothing, or Red would still
    // count as removed.
    EXPECT_EQ(level.CachedMinusColorList(), c.oneRemoved ? std::vector<JunkColor>{kRed} : std::vector<JunkColor>{});
  }
}

}  // namespace
