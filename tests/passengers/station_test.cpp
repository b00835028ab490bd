// The station's colour calls on small fixture boards: walks, anchors, set-aside data, penalties,
// chunk cuts and the early call of heavy vehicles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/BoardScene.h"
#include "board/level/Config.h"
#include "engine/core/Random.h"

using namespace boardtest;

namespace {

// A board whose BusStation holds nothing but what a test adds. The constructor empties the lists
// the scene may have filled, fixes the seed so that shuffles repeat, and picks level 3 because
// level 0 keeps vehicle order instead of mixing.
struct Station : BoardScene {
  // The BoardScene base is constructed before this member, so the station already exists when cur
  // is read.
  BusStation* st = BusStation::cur.get();
  Station() {
    st->activeBus.clear();
    st->groundBus.clear();
    st->anchorPoints.clear();
    st->AwaitForFetchDataBus.clear();
    st->PenaltyColorData.clear();
    st->AwaitBusDatas.clear();
    st->MovedBus = 0;
    st->SeedGenerator(7);
    store->gameData.level = 3;
    lot->AwaitMinions.clear();
  }
  // Vehicles go into activeBus in the order they are added, and the walks depend on that order.
  // Weight 0 means free to leave; higher weights are reached only by the later walks of a call.
  Bus* Add(BusType type, JunkColor color, int weight) {
    Bus* b = JunkPile::ins->GetBus(type, color, {0, 0, -10}, engine::Quaternion::identity());
    b->Weight = weight;
    b->IsBusTaken = false;
    st->activeBus.emplace_back(b);
    return b;
  }
  // Reading an absent colour from the result gives 0, which lets tests check that a colour was not
  // called.
  static std::map<JunkColor, int> Count(const std::vector<JunkColor>& colors) {
    std::map<JunkColor, int> m;
    for (JunkColor c : colors) ++m[c];
    return m;
  }
};

TEST(StationCalls, FirstLevelKeepsVehicleOrderAndLeaderRowsApart) {
  Station s;
  s.store->gameData.level = 0;
  s.Add(BusType::Car, JunkColor::Blue, 0);
  s.Add(BusType::Van, JunkColor::Red, 0)->IsLeaderBus = true;  // its leader comes separately
  s.Add(BusType::Car, JunkColor::Blue, 0);
  std::vector<JunkColor> colors;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  // Two cars of 4 rows give 8 Blue. The van has 6 rows, but its leader row is left out, so 5 Red
  // follow.
  std::vector<JunkColor> want(8, JunkColor::Blue);
  want.insert(want.end(), 5, JunkColor::Red);
  EXPECT_EQ(colors, want) << "merged per colour in order of first appearance";
  for (auto& b : s.st->activeBus) EXPECT_TRUE(b->IsBusTaken);
}

TEST(StationCalls, ChunkCutsOfOneColour) {
  Station s;
  // Entry n - 1 lists the cuts for n rows. The size depends only on what is left: 7 gives 3, the
  // remaining 4 gives 3 again, and the last 1 stands alone.
  const std::vector<std::vector<int>> cuts = {{1},    {2},       {2, 1}, {3, 1}, {4, 1},
                                              {5, 1}, {3, 3, 1}, {6, 2}, {7, 2}, {8, 2}};
  for (int n = 1; n <= 10; ++n) {
    std::vector<int> got;
    for (int left = n; left > 0;) {
      // The loop ends only because a chunk holds at least one row.
      int size = s.st->NextChunkSize(left);
      got.push_back(size);
      left -= size;
    }
    EXPECT_EQ(got, cuts[static_cast<size_t>(n - 1)]) << n << " rows";
  }
  for (int i = 0; i < 50; ++i) {
    // From 11 rows on the size is no longer fixed, so for 11 to 60 rows just the range 3 to 6 is
    // checked.
    int size = s.st->NextChunkSize(11 + i);
    EXPECT_GE(size, 3);
    EXPECT_LE(size, 6);
  }
  // One colour only: the chunks stay together whatever the shuffle.
  EXPECT_EQ(s.st->MixMinions({{4, JunkColor::Green}}), std::vector<JunkColor>(4, JunkColor::Green));
}

TEST(StationCalls, SpacingSeparatesChunksOfOneColourWhenAnotherFollows) {
  Station s;
  // Blue 4 rows cut 3 + 1, Red 1 row: whichever shuffle, no two Blue chunks end up adjacent unless
  // the Red chunk came first (nothing later to swap in).
  for (int seed = 0; seed < 32; ++seed) {
    s.st->SeedGenerator(seed);
    auto out = s.st->MixMinions({{4, JunkColor::Blue}, {1, JunkColor::Red}});
    ASSERT_EQ(out.size(), 5u);
    auto red = std::find(out.begin(), out.end(), JunkColor::Red) - out.begin();
    // Red is a single row, so its index tells the layout: 1 or 3 puts it between the Blue chunks,
    // and 0 is the allowed exception. Index 4 would mean both Blue chunks stand side by side with
    // Red behind them.
    EXPECT_TRUE(red != 4 || out[0] == JunkColor::Red) << "seed " << seed;
  }
}

TEST(StationCalls, OwnGeneratorIsUntouchedByOtherDraws) {
  Station s;
  // Seeds once and then mixes five times, so a single foreign draw would shift all that follows.
  // Blue's 14 rows lie above 10, where chunk sizes are no longer fixed and the generator matters.
  auto mix = [&](bool drawBetween) {
    s.st->SeedGenerator(42);
    std::vector<JunkColor> all;
    for (int i = 0; i < 5; ++i) {
      if (drawBetween) (void)engine::Random::Range(0, 100);  // a shake, an effect
      auto out = s.st->MixMinions({{14, JunkColor::Blue}, {9, JunkColor::Red}, {5, JunkColor::Cyan}});
      all.insert(all.end(), out.begin(), out.end());
    }
    return all;
  };
  EXPECT_EQ(mix(false), mix(true));
}

TEST(StationCalls, FreeWalkStopsPastTheCallSize) {
  Station s;
  // A bus is worth 10 rows. The sum is tested before the next vehicle: 0, 10 and 20 are not past
  // 21, 30 is, so the fourth bus stays.
  for (int i = 0; i < 4; ++i) s.Add(BusType::Bus, JunkColor::Blue, 0);
  s.Add(BusType::Car, JunkColor::Red, 1);
  std::vector<JunkColor> colors;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  EXPECT_EQ(colors.size(), 30u) << "10 + 10 + 10: the walk stops once past 21; no last chance";
  EXPECT_FALSE(s.st->activeBus[3]->IsBusTaken);
  EXPECT_FALSE(s.st->activeBus[4]->IsBusTaken);
}

TEST(StationCalls, LastChanceWalksCanPassFortyRows) {
  Station s;
  s.Add(BusType::Bus, JunkColor::Blue, 0);
  s.Add(BusType::Bus, JunkColor::Blue, 0);  // free vehicles worth 20 rows
  Bus* w2 = s.Add(BusType::Bus, JunkColor::Green, 2);
  // Starting from its own 0, the weight-1 walk passes 21 only after the third bus: 10, 20, 30.
  // Added to the 20 free rows this makes 50.
  for (int i = 0; i < 3; ++i) s.Add(BusType::Bus, JunkColor::Red, 1);
  std::vector<JunkColor> colors;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  auto count = Station::Count(colors);
  EXPECT_EQ(count[JunkColor::Blue], 20);
  EXPECT_EQ(count[JunkColor::Red], 30) << "the weight-1 walk has its own sum from 0";
  EXPECT_EQ(colors.size(), 50u);
  EXPECT_FALSE(w2->IsBusTaken) << "the later walks share the sum already past 21";
}

TEST(StationCalls, AnchorsAndSetAsideData) {
  Station s;
  Bus* heavy = s.Add(BusType::Van, JunkColor::Purple, 5);
  Bus* taken = s.Add(BusType::Car, JunkColor::Black, 5);
  taken->IsBusTaken = true;
  Bus* blocked = s.Add(BusType::Car, JunkColor::Pink, 3);
  // Both anchors are due at once, as no vehicle has moved and their point is 0. The first names a
  // taken vehicle, which brings no rows yet still uses up this call's anchor.
  s.st->anchorPoints = {{taken, 0}, {heavy, 0}};
  // Blocks the Pink car, whose weight drops from 3 to 2 when the entry is fetched. The call totals
  // 4 Orange, 4 Pink and 6 Purple, 14 rows, so it never passes 21 and the later walks run.
  s.st->AwaitForFetchDataBus.push_back({4, JunkColor::Orange, {engine::Ref<Bus>(blocked)}});
  std::vector<JunkColor> colors;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  // The first due anchor is consumed although its vehicle was taken; only one per call.
  EXPECT_EQ(s.st->anchorPoints.size(), 1u);
  EXPECT_EQ(s.st->anchorPoints[0].bus.get(), heavy);
  auto count = Station::Count(colors);
  EXPECT_EQ(count[JunkColor::Orange], 4) << "set-aside rows join the call";
  EXPECT_EQ(count[JunkColor::Black], 0);
  EXPECT_EQ(blocked->Weight, 2) << "the set-aside entry lowered the weight of the vehicle it blocked";
  EXPECT_EQ(count[JunkColor::Pink], 4) << "then the weight-2 walk takes it";
  EXPECT_EQ(count[JunkColor::Purple], 6) << "and the walk over any untaken vehicle";
  EXPECT_TRUE(s.st->AwaitForFetchDataBus.empty());

  // The second anchor is due only once enough vehicles moved.
  s.st->anchorPoints[0].anchorPoint = 2;
  s.st->MovedBus = 1;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  EXPECT_EQ(s.st->anchorPoints.size(), 1u);
  s.st->MovedBus = 2;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  EXPECT_TRUE(s.st->anchorPoints.empty());
}

TEST(StationCalls, PenaltiesThatEmptyACallCallAgainAndNothingLeftEnds) {
  Station s;
  s.Add(BusType::Car, JunkColor::Blue, 0);
  Bus* later = s.Add(BusType::Car, JunkColor::Red, 7);
  later->IsBusTaken = true;  // not called in the first round
  // A penalty is a number of rows of a colour that were already served and must be left out of
  // later calls.
  s.st->PenaltyColorData = {{4, JunkColor::Blue}, {2, JunkColor::Red}};
  std::vector<JunkColor> colors;
  // Round one gives Blue x4, all served already: the station calls again; round two has nothing
  // untaken, so the list stays empty (true: vehicles remain on the board).
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  EXPECT_TRUE(colors.empty());
  ASSERT_EQ(s.st->PenaltyColorData.size(), 1u);
  EXPECT_EQ(s.st->PenaltyColorData[0], (BusColorData{2, JunkColor::Red}));

  // The car has 4 Red rows and 2 are owed, so 2 remain and the penalty is used up.
  later->IsBusTaken = false;
  ASSERT_TRUE(s.st->CallOfDuty(colors));
  EXPECT_EQ(colors, std::vector<JunkColor>(2, JunkColor::Red)) << "two of the four served";
  EXPECT_TRUE(s.st->PenaltyColorData.empty());

  // Special colours are kept unless truncating specials.
  s.st->PenaltyColorData = {{1, JunkColor::PoliceCar}};
  std::vector<JunkColor> list = {JunkColor::PoliceCar, JunkColor::Blue};
  // The penalty has to survive this refusal, because the next call still finds it and cuts the
  // police row.
  EXPECT_FALSE(s.st->ProcessPenaltyColor(list, false));
  EXPECT_TRUE(s.st->ProcessPenaltyColor(list, true));
  EXPECT_EQ(list, std::vector<JunkColor>{JunkColor::Blue});

  // False means that no vehicle is left on the board. An empty colour list alone does not end the
  // calls, as the first round above returned true with one.
  s.st->activeBus.clear();
  EXPECT_FALSE(s.st->CallOfDuty(colors));
  EXPECT_TRUE(colors.empty());
}

TEST(StationCalls, HighWeightPointCallsTheHeaviestFirst) {
  Station s;
  // In order: the count at which the point is due, the weight wanted, and how many vehicles to
  // call.
  s.st->highWeightConfig = {3, 9, 2};
  Bus* anchored = s.Add(BusType::Bus, JunkColor::Green, 12);
  Bus* a = s.Add(BusType::Car, JunkColor::Blue, 4);
  Bus* b = s.Add(BusType::Van, JunkColor::Red, 6);
  Bus* c = s.Add(BusType::Car, JunkColor::Cyan, 6);
  // The anchored bus is the heaviest and the only one above 9, so it would be called first if
  // anchors were not respected.
  s.st->anchorPoints = {{anchored, 50}};
  // A colour already waiting shows where the early rows go: Red is put before White, then Cyan
  // before Red.
  s.lot->AwaitMinions = {JunkColor::White};
  s.st->HighWeightCount = 2;
  s.st->CheckHighWeightPoint();
  EXPECT_FALSE(b->IsBusTaken) << "not yet at the point";
  s.st->HighWeightCount = 3;
  s.st->CheckHighWeightPoint();
  // The count starts over, so the next early call needs 3 more.
  EXPECT_EQ(s.st->HighWeightCount, 0);
  EXPECT_TRUE(b->IsBusTaken) << "none reaches 9: the heaviest, the first of equals";
  EXPECT_TRUE(c->IsBusTaken) << "busCount 2";
  EXPECT_FALSE(a->IsBusTaken);
  EXPECT_FALSE(anchored->IsBusTaken) << "anchored vehicles are never called early";
  ASSERT_FALSE(s.lot->AwaitMinions.empty());
  EXPECT_EQ(s.lot->AwaitMinions.front(), JunkColor::Cyan) << "the later call goes in front";
  EXPECT_EQ(s.lot->AwaitMinions.back(), JunkColor::White);
}

}  // namespace
