/*
 * Builds synthetic lists of 300 level rates and runs them through CheckRhythm to pin which clauses
 * fail. A table of lists, each bent in one respect from a passing rhythm or flat throughout, is
 * compared with the exact set of failed clause names. A second test overwrites the tutorial levels
 * to show that they leave the means untouched.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "levelcheck/RhythmCheck.h"

namespace {

using velorim::levelcheck::CheckRhythm;
using velorim::levelcheck::RhythmReport;

/// Rates of levels 1 ... 300 from a mean per position (points) and an Easy drift (points over the
/// whole list, negative: Easy grows harder); a small wobble per block so no two blocks are alike.
std::map<int, double> List(const std::array<int, 10>& points, double easyDrift) {
  std::map<int, double> rates;
  for (int level = 1; level <= 300; ++level) {
    const int position = (level - 1) % 10 + 1;
    const bool easy = position != 5 && position != 10;
    // Cycles -0.01, 0, +0.01 over successive blocks; the 30 blocks hold ten full cycles, so it
    // cancels out of a position's mean.
    const double wobble = ((level - 1) / 10 % 3 - 1) * 0.01;
    // With easyDrift -8, level 1 gets about +0.079, level 150 gets 0 and level 300 gets -0.08.
    // Positions 5 and 10 stay level.
    const double drift = easy ? easyDrift / 100 * (level - 150) / 150.0 : 0;
    rates[level] = points[static_cast<size_t>(position - 1)] / 100.0 + drift + wobble;
  }
  return rates;
}

std::set<std::string> Failed(const RhythmReport& r) {
  std::set<std::string> failed;
  for (const auto& c : r.clauses)
    if (!c.ok) failed.insert(c.name);
  return failed;
}

}  // namespace

TEST(RhythmCheck, EachClauseFailsOnTheListThatBreaksIt) {
  const std::array<int, 10> rhythm = {92, 88, 84, 80, 58, 93, 86, 82, 78, 34};
  struct Case {
    const char* what;
    std::function<std::map<int, double>()> rates;
    std::set<std::string> failed;
  };
  const Case cases[] = {
      {"ramps, spikes, a breather and Easy growing harder", [&] { return List(rhythm, -8); }, {}},
      {"today's shipped means: no ramps, no breather, Easy flat",
       [] {
         return List({77, 71, 79, 81, 49, 77, 71, 74, 78, 34}, 0);
       },
       {"ramp 1-4", "ramp 7-9", "breather 6", "easy grows harder"}},
      {"a ramp of one point a step is no ramp",
       [] {
         return List({84, 83, 82, 81, 58, 93, 86, 82, 78, 34}, -8);
       },
       {"ramp 1-4"}},
      {"Hard no harder than the ramp's end",
       [] {
         return List({92, 88, 84, 80, 80, 93, 86, 82, 78, 34}, -8);
       },
       {"hard 5", "spikes per block"}},
      {"SuperHard no harder than Hard",
       [] {
         // 52 is still below Hard's 58, yet the clause fails; the per-block check still holds.
         return List({92, 88, 84, 80, 58, 93, 86, 82, 78, 52}, -8);
       },
       {"superhard 10"}},
      {"the breather no easier than the ramp's start",
       [] {
         return List({92, 88, 84, 80, 58, 84, 86, 82, 78, 34}, -8);
       },
       {"breather 6"}},
      {"Easy growing easier over the list", [&] { return List(rhythm, 8); }, {"easy grows harder"}},
      {"one block whose SuperHard plays easy",
       [&] {
         auto r = List(rhythm, -8);
         // Level 120 is position 10 of its block. One outlier among 30 lifts that mean only from
         // 0.34 to about 0.36, so just the per-block clause notices.
         r[120] = 0.90;
         return r;
       },
       {"spikes per block"}},
      {"no rate at position 3",
       [&] {
         auto r = List(rhythm, -8);
         for (int level = 3; level <= 300; level += 10) r.erase(level);
         return r;
       },
       {"ramp 1-4", "spikes per block"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RhythmReport r = CheckRhythm(c.rates());
    // Comparing whole sets also catches a clause that fails unexpectedly.
    EXPECT_EQ(Failed(r), c.failed) << velorim::levelcheck::FormatRhythm(r);
    EXPECT_EQ(r.ok(), c.failed.empty());
  }
}

TEST(RhythmCheck, TutorialLevelsTakeNoPartAndMeansArePerPosition) {
  auto rates = List({92, 88, 84, 80, 58, 93, 86, 82, 78, 34}, -8);
  const RhythmReport before = CheckRhythm(rates);
  for (int level : {1, 2, 3, 4, 5, 10, 15}) rates[level] = 0.01;  // the tutorials' own band
  const RhythmReport after = CheckRhythm(rates);
  EXPECT_EQ(before.positionMean, after.positionMean);
  EXPECT_TRUE(after.ok()) << velorim::levelcheck::FormatRhythm(after);
  // Index 9 is position 10: 30 blocks less one.
  EXPECT_EQ(after.positionCount[9], 29);  // level 10 left out
  EXPECT_NEAR(after.positionMean[9], 0.34, 0.005);
  EXPECT_EQ(after.easyMedians.size(), 6u);
  // An empty list still reports all seven clauses and must not pass for want of data.
  EXPECT_TRUE(CheckRhythm({}).clauses.size() == 7 && !CheckRhythm({}).ok());
}
