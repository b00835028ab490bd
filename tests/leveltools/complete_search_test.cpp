// The complete Tier B search of a seed (its proofs and exact figures), the figures file beside a
// plan, and the proved counts of a verdict record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "levelcheck/CompleteSearch.h"
#include "levelcheck/LevelCheck.h"
#include "levelcheck/LevelFigures.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace velorim::levelcheck;
using velorim::levelsim::PlayResult;

namespace {

/// A deterministic toy game over `n` vehicles: every vehicle not yet tapped is free, the player
/// taps the lowest, the slots free before a tap are n minus the taps made (less one more after
/// vehicle 0 left), and `wins` judges a full order. The board is the set of vehicles gone.
struct Toy {
  int n = 3;
  std::function<bool(const std::vector<int>&)> wins;
  int plays = 0;
  PlayResult operator()(const std::vector<int>& prefix) {
    ++plays;
    PlayResult r;
    std::set<int> gone;
    for (int j = 0; j < n; ++j) {
      std::vector<int> free;
      for (int v = 0; v < n; ++v)
        if (!gone.count(v)) free.push_back(v);
      const int tap = j < static_cast<int>(prefix.size()) ? prefix[static_cast<size_t>(j)] : free.front();
      uint64_t board = 0;
      for (int g : gone) board |= 1ull << g;
      r.freeAtTap.push_back(free);
      r.freeSlotsAtTap.push_back(n - j - (gone.count(0) ? 1 : 0));
      r.boardAtTap.push_back(board);
      r.tapped.push_back(tap);
      gone.insert(tap);
    }
    r.outcome = wins(r.tapped) ? PlayResult::Outcome::Won : PlayResult::Outcome::Lost;
    return r;
  }
};

}  // namespace

// Three vehicles, six orders: the search plays each once, and its figures count the whole tree.
TEST(CompleteSearch, PlaysEveryOrderOnceAndCountsTheTreeExactly) {
  struct Row {
    const char* name;
    std::function<bool(const std::vector<int>&)> wins;
    CompleteResult::Settled settled;
    long winning, deadStates;
    int margin, forced;
  };
  const Row rows[] = {
      // Orders ending in 0 win: 0 leaves last, so the slot it frees is never missed.
      {"vehicle 0 last", [](const std::vector<int>& o) { return o.back() == 0; }, CompleteResult::Settled::Won, 2, 3, 1,
       2},
      // Only 2, 1, 0: every tap of the line is forced.
      {"one order",
       [](const std::vector<int>& o) {
         return o == std::vector<int>{2, 1, 0};
       },
       CompleteResult::Settled::Won, 1, 4, 1, 3},
      // The last tap, with one vehicle free, is forced wherever the seed is still winnable.
      {"every order wins", [](const std::vector<int>&) { return true; }, CompleteResult::Settled::Won, 6, 0, 1, 1},
      {"no order wins", [](const std::vector<int>&) { return false; }, CompleteResult::Settled::Unwinnable, 0, 7, -1,
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Toy toy{3, r.wins};
    const CompleteResult c = CompleteSearch(std::ref(toy), nullptr, {100});
    EXPECT_EQ(c.settled, r.settled);
    EXPECT_TRUE(c.complete);
    EXPECT_EQ(c.plays, 6);
    EXPECT_EQ(toy.plays, 6);
    EXPECT_EQ(c.figures.orders, 6);
    EXPECT_EQ(c.figures.winningOrders, r.winning);
    EXPECT_EQ(c.figures.positions, 10);  // 1 + 3 + 6 tap points
    EXPECT_EQ(c.figures.states, 7);      // the sets of vehicles gone, of 0, 1 or 2 vehicles
    EXPECT_EQ(c.figures.deadStates, r.deadStates);
    EXPECT_EQ(c.figures.tightestMargin, r.margin);
    EXPECT_EQ(c.figures.forcedTaps, r.forced);
    if (r.settled == CompleteResult::Settled::Won) {
      EXPECT_TRUE(r.wins(c.taps));
    }
  }
}

// The best line is the winning order whose tightest slot margin is the largest.
TEST(CompleteSearch, TheBestLineKeepsTheMostSlotsFree) {
  // 0 first costs a slot for the rest of the play; orders with 0 last keep one more.
  Toy toy{3, [](const std::vector<int>& o) { return o.front() == 0 || o.back() == 0; }};
  const CompleteResult c = CompleteSearch(std::ref(toy), nullptr, {100});
  ASSERT_EQ(c.settled, CompleteResult::Settled::Won);
  EXPECT_EQ(c.figures.winningOrders, 4);
  EXPECT_EQ(c.figures.tightestMargin, 1);
  EXPECT_EQ(c.taps.back(), 0);
}

// Past its budget, or where a play contradicts the tree, the search proves nothing.
TEST(CompleteSearch, ABudgetTooSmallOrABrokenPlayIsNoProof) {
  Toy lose{4, [](const std::vector<int>&) { return false; }};
  const CompleteResult small = CompleteSearch(std::ref(lose), nullptr, {10});  // 24 orders
  EXPECT_EQ(small.settled, CompleteResult::Settled::Unknown);
  EXPECT_FALSE(small.complete);
  EXPECT_LE(small.plays, 10);

  for (const char* reason : {"plan broken", "time limit"}) {
    SCOPED_TRACE(reason);
    Toy toy{3, [](const std::vector<int>&) { return false; }};
    int calls = 0;
    auto play = [&](const std::vector<int>& prefix) {
      PlayResult r = toy(prefix);
      if (++calls == 3) r.reason = reason;
      return r;
    };
    const CompleteResult c = CompleteSearch(play, nullptr, {100});
    EXPECT_EQ(c.settled, CompleteResult::Settled::Unknown);
    EXPECT_FALSE(c.complete);
  }

  // The caller's first play is the root: it is not played again.
  Toy toy{3, [](const std::vector<int>& o) { return o.back() == 0; }};
  const PlayResult first = toy({});
  toy.plays = 0;
  const CompleteResult c = CompleteSearch(std::ref(toy), &first, {100});
  EXPECT_EQ(c.plays, 6);
  EXPECT_EQ(toy.plays, 5);
}

TEST(LevelFigures, RoundTripAndMalformedFiles) {
  velorim::test::TempFolder dir;
  const fs::path file = FiguresPath(dir.path(), 12);
  EXPECT_EQ(file.filename(), "level_0012.figures");
  LevelFigures f;
  f.level = 12;
  f.firstSeed = 12345u;
  f.seeds = 3;
  f.budget = 256;
  SeedFigures exact;
  exact.orders = 120;
  exact.winningOrders = 36;
  exact.positions = 410;
  exact.states = 233;
  exact.deadStates = 101;
  exact.tightestMargin = 2;
  exact.forcedTaps = 3;
  SeedFigures lost = exact;
  lost.winningOrders = 0;
  lost.deadStates = lost.states;
  lost.tightestMargin = -1;
  f.records = {{12345u, CompleteResult::Settled::Won, 120, exact},
               {12346u, CompleteResult::Settled::Unwinnable, 120, lost},
               {12347u, CompleteResult::Settled::Unknown, 256, std::nullopt}};
  ASSERT_TRUE(WriteFigures(file, f));
  std::string why;
  auto back = ReadFigures(file, why);
  ASSERT_TRUE(back) << why;
  ASSERT_EQ(back->records.size(), 3u);
  EXPECT_EQ(back->level, 12);
  EXPECT_EQ(back->budget, 256);
  EXPECT_EQ(back->Count(CompleteResult::Settled::Unwinnable), 1);
  EXPECT_EQ(back->records[0].figures->deadStates, 101);
  EXPECT_EQ(back->records[1].figures->tightestMargin, -1);
  EXPECT_FALSE(back->records[2].figures);

  const std::string head = "level 12 seeds 12345 3 budget 256\n";
  for (const std::string& bad :
       {std::string("seed 1 won plays 3\n"), head + "seed 1 maybe plays 3\n", head + "seed 1 won plays\n",
        head + "seed 1 won plays 3 orders 6\n",
        head + "seed 1 won plays 3 orders 6 winning 7 positions 10 states 7 dead 0 margin 1 forced 0\n",
        head + "seed 1 won plays 3 winning 1 orders 6 positions 10 states 7 dead 0 margin 1 forced 0\n",
        head + "seed 1 won plays 3 orders 6 winning 1 positions 10 states 7 dead 0 margin 1 forced 0 x 1\n",
        head + head}) {
    SCOPED_TRACE(bad);
    std::ofstream(file) << bad;
    EXPECT_FALSE(ReadFigures(file, why));
    EXPECT_NE(why.find("malformed"), std::string::npos);
  }
  EXPECT_FALSE(ReadFigures(fs::path(dir.path()) / "none.figures", why));
}

// A record keeps the seeds proved unwinnable apart from the unknown ones; a miss of the band
// names both and the rates' intervals.
TEST(VerdictRecords, ProvedUnwinnableSeedsRoundTripAndShowInAMiss) {
  velorim::test::TempFolder dir;
  const fs::path file = fs::path(dir.path()) / "level_0012.plan";
  RecordedVerdict r{12345u, 64, 60, 50, 0x0123456789abcdefull};
  r.unwinnable = 3;
  ASSERT_TRUE(WritePlan(file, {1u, {2, 3}, r}));
  std::string why;
  auto back = ReadPlan(file, why);
  ASSERT_TRUE(back && back->verdict) << why;
  EXPECT_EQ(back->verdict->unwinnable, 3);
  const std::string head = "seed 1\ntaps 1\nverdict seeds 1 64 solvable 60 agent 50 hash 0123456789abcdef";
  for (const std::string& bad : {head + " unwinnable 5", head + " unwinnable 0", head + " unwinnable -1",
                                 head + " unwinnable 1 unwinnable 1", head + " unwinnable x"}) {
    SCOPED_TRACE(bad);
    std::ofstream(file) << bad << "\n";
    EXPECT_FALSE(ReadPlan(file, why));
  }
  // Asset index 10 is Easy: 60 of 64 won misses 98 %.
  EXPECT_FALSE(VerdictHolds(r, 10, r.levelHash, 64, why));
  EXPECT_NE(why.find("60 won, 3 proved unwinnable, 1 unknown of 64"), std::string::npos) << why;
  EXPECT_NE(why.find("95% 85-98"), std::string::npos) << why;
}

TEST(VerdictRecords, WilsonIntervals) {
  struct Row {
    int k, n;
    double low, high;
  };
  // Reference values of the 95 % Wilson score interval.
  const Row rows[] = {{0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {64, 64, 0.9434, 1.0}, {32, 64, 0.3810, 0.6190}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.k << " of " << r.n);
    const RateInterval w = Wilson(r.k, r.n);
    EXPECT_NEAR(w.low, r.low, 1e-4);
    EXPECT_NEAR(w.high, r.high, 1e-4);
  }
  // An agent rate in its band by the point estimate only, and one surely inside.
  EXPECT_FALSE(AgentSurelyInBand(RecordedVerdict{1, 32, 32, 23, 0}, 10));  // 72 %, Easy 70-95 %
  EXPECT_TRUE(AgentSurelyInBand(RecordedVerdict{1, 64, 64, 53, 0}, 10));   // 83 %
}

// On the game: the prefixes the search plays are the tree the first play reported (no play
// leaves its plan), a seed the patient player wins is won whatever the budget, its figures only
// come with the whole tree, and the verdict lists the seed.
TEST(CompleteSearch, OnTheGameThePrefixesReplayAndAnOpenTreeHasNoFigures) {
  Verifier v(VELORIM_ASSETS_DIR);
  const uint32_t seed = 12345u;
  int broken = 0;
  const CompleteResult c = CompleteSearch(
      [&](const std::vector<int>& prefix) {
        PlayResult r = v.PlayAt(1, seed, &prefix);
        broken += r.reason == "plan broken" ? 1 : 0;
        EXPECT_EQ(r.freeSlotsAtTap.size(), r.tapped.size());
        EXPECT_EQ(r.boardAtTap.size(), r.tapped.size());
        return r;
      },
      nullptr, {12});
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(c.settled, CompleteResult::Settled::Won);
  EXPECT_FALSE(c.complete);
  EXPECT_EQ(c.figures.orders, 0);
  std::string why;
  EXPECT_TRUE(v.Replay(1, {seed, c.taps, std::nullopt}, why)) << why;

  VerifyOptions o;
  o.seeds = {seed};
  o.replayVariants = false;
  o.completePlays = 4;
  const LevelVerdict verdict = v.Verify(1, o);
  ASSERT_EQ(verdict.figures.records.size(), 1u);
  EXPECT_EQ(verdict.figures.records[0].settled, CompleteResult::Settled::Won);
  EXPECT_FALSE(verdict.figures.records[0].figures);
  EXPECT_EQ(verdict.unwinnable, 0);
  EXPECT_EQ(verdict.search.completeWon, 1);
}
