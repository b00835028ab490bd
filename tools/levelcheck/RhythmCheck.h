#pragma once
// The rhythm of the level list, read from the agent rates of the stored verdicts (levelcheck
// --rhythm FIRST-LAST). A level's position in its block of ten is (asset index mod 10) + 1: 5 is
// Hard, 10 SuperHard, the rest Easy. Rates are fractions (0.81 = 81 %); a lower agent rate is a
// harder level. The tutorial levels (asset index <= 4, 9 and 14) take no part: their band is their
// own. The check passes when every clause below holds:
//   - "ramp 1-4": the mean rate of positions 1, 2, 3, 4 falls at each step by at least
//     kRampStep (2 points);
//   - "ramp 7-9": the same over positions 7, 8, 9;
//   - "hard 5": position 5's mean is at least kSpike (10 points) below the mean of the Easy
//     positions, and at least kRampStep below position 4's;
//   - "breather 6": position 6's mean is at least kBreather (5 points) above position 5's and
//     above each of positions 4, 7, 8, 9 (it is the easiest of the block after the ramp's start);
//   - "superhard 10": position 10's mean is at least kSpike below position 5's;
//   - "spikes per block": in every block of the range with all ten rates, levels 5 and 10 lie
//     below the mean of the block's Easy levels (SuperHard by at least kSpike);
//   - "easy grows harder": the median Easy rate of each fifty (levels 1-50, 51-100, ...) rises by
//     at most kEasyRise (3 points) over the previous fifty's, and the last fifty's is at least
//     kEasyFall (5 points) below the first fifty's.
// A clause without the levels it needs (a position with no rate, a range under two fifties) fails,
// and says so.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velorim::levelcheck {

constexpr double kRampStep = 0.02;
constexpr double kSpike = 0.10;
constexpr double kBreather = 0.05;
constexpr double kEasyRise = 0.03;
constexpr double kEasyFall = 0.05;

struct RhythmClause {
  std::string name;
  bool ok = false;
  std::string detail;  // the figures the clause compared
};

struct RhythmReport {
  /// Mean agent rate per position 1 ... 10 (index 0 ... 9) over the levels with a rate; -1 when none.
  std::array<double, 10> positionMean{};
  std::array<int, 10> positionCount{};
  /// Median Easy rate of each fifty, from the fifty holding the range's first level.
  std::vector<double> easyMedians;
  std::vector<RhythmClause> clauses;
  bool ok() const;
};

/// The rhythm of the rates given by shown level number (from 1); tutorial levels are left out.
RhythmReport CheckRhythm(const std::map<int, double>& agentByLevel);

/// "rhythm: position means 77 71 ... ; easy medians 88 ... " then one line per clause
/// ("  ok ramp 1-4: ..." or "  FAILED ramp 1-4: ...").
std::string FormatRhythm(const RhythmReport& report);

/// The agent rates of the stored verdicts of levels FIRST ... LAST (levels/plans/level_NNNN.plan
/// under `assets`): agent / seeds of each verdict recorded for the file as it is now. The levels
/// without one (no plan, no verdict, a changed file) go to `missing`. Needs the game scene on the
/// current engine (the progression names each level's file).
std::map<int, double> StoredAgentRates(const std::filesystem::path& assets, int first, int last,
                                       std::vector<int>& missing);

}  // namespace velorim::levelcheck
