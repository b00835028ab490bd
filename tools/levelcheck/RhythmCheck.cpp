/*
 * Turns agent win rates per level into a verdict on how difficulty rises and falls over each run
 * of ten levels. StoredAgentRates gathers the rates from stored plans, and CheckRhythm drops the
 * tutorial levels, averages the rest by position in the ten and takes medians of the Easy
 * positions per fifty levels. Each clause function then tests one rule on those figures and
 * returns its result with the numbers behind it. A higher rate means an easier level, so "harder"
 * is a fall throughout. FormatRhythm prints the finished report.
 */
#include "levelcheck/RhythmCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "levelcheck/LevelCheck.h"

namespace velorim::levelcheck {

namespace {

bool IsTutorial(int level) { return std::strcmp(BandOf(level - 1).name, "Tutorial") == 0; }
// Maps levels to 1-10: level 10 gives 10 and level 11 gives 1. Needs level >= 1, which CheckRhythm
// ensures by filtering first.
int PositionOf(int level) { return (level - 1) % 10 + 1; }
bool IsEasyPosition(int position) { return position != 5 && position != 10; }
// Whole percent for display, rounded half up for non-negative rates: 0.476 becomes 48. The clauses
// compare unrounded rates, so two equal printed numbers can still differ in a test.
int Points(double rate) { return static_cast<int>(rate * 100 + 0.5); }

// Needs at least one value, since an empty vector would index out of range. The by-value parameter
// lets it sort without disturbing the caller's order.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Positions here are 1-based over 0-based arrays. Check has(p) before at(p), because a position
// without rates holds the marker -1, which would otherwise pass for a very hard one.
struct Means {
  const RhythmReport& r;
  bool has(int p) const { return r.positionCount[static_cast<size_t>(p - 1)] > 0; }
  double at(int p) const { return r.positionMean[static_cast<size_t>(p - 1)]; }
};

/// Positions `from` ... `to` fall by kRampStep at each step.
RhythmClause Ramp(const Means& m, int from, int to) {
  RhythmClause c{fmt::format("ramp {}-{}", from, to), true, ""};
  for (int p = from; p <= to; ++p) {
    if (!m.has(p)) return {c.name, false, fmt::format("no rate at position {}", p)};
    c.detail += fmt::format("{}{}", p == from ? "" : " > ", Points(m.at(p)));
    if (p > from && m.at(p) > m.at(p - 1) - kRampStep) c.ok = false;
  }
  return c;
}

// The Easy mean averages position means, so each position weighs the same however many levels it
// has.
RhythmClause HardAtFive(const Means& m) {
  double easy = 0;
  int n = 0;
  for (int p = 1; p <= 9; ++p)
    if (IsEasyPosition(p) && m.has(p)) {
      easy += m.at(p);
      ++n;
    }
  if (!m.has(5) || !m.has(4) || n == 0) return {"hard 5", false, "no rate at position 4 or 5"};
  easy /= n;
  const bool ok = m.at(5) <= easy - kSpike && m.at(5) <= m.at(4) - kRampStep;
  return {"hard 5", ok, fmt::format("5 at {}, Easy mean {}, 4 at {}", Points(m.at(5)), Points(easy), Points(m.at(4)))};
}

RhythmClause BreatherAtSix(const Means& m) {
  for (int p : {4, 5, 6, 7, 8, 9})
    if (!m.has(p)) return {"breather 6", false, fmt::format("no rate at position {}", p)};
  bool ok = m.at(6) >= m.at(5) + kBreather;
  for (int p : {4, 7, 8, 9}) ok = ok && m.at(6) > m.at(p);
  return {"breather 6", ok,
          fmt::format("6 at {}; 4, 5, 7, 8, 9 at {} {} {} {} {}", Points(m.at(6)), Points(m.at(4)), Points(m.at(5)),
                      Points(m.at(7)), Points(m.at(8)), Points(m.at(9)))};
}

RhythmClause SuperHardAtTen(const Means& m) {
  if (!m.has(5) || !m.has(10)) return {"superhard 10", false, "no rate at position 5 or 10"};
  return {"superhard 10", m.at(10) <= m.at(5) - kSpike,
          fmt::format("10 at {}, 5 at {}", Points(m.at(10)), Points(m.at(5)))};
}

/// Every whole block of the range: 5 and 10 below the block's Easy mean (10 by kSpike).
RhythmClause SpikesPerBlock(const std::map<int, double>& rates) {
  RhythmClause c{"spikes per block", true, ""};
  int blocks = 0;
  std::vector<int> missed;
  const int first = rates.empty() ? 1 : rates.begin()->first, last = rates.empty() ? 0 : rates.rbegin()->first;
  // Starts at the block containing the first rate: first = 27 gives 21, and that block is then
  // skipped as not whole. With no rates, last = 0 keeps the loop from running and the clause
  // fails.
  for (int start = (first - 1) / 10 * 10 + 1; start + 9 <= last; start += 10) {
    double easy = 0;
    int n = 0;
    bool whole = true;
    for (int l = start; l < start + 10; ++l) {
      const auto it = rates.find(l);
      if (it == rates.end()) whole = false;
      if (it != rates.end() && IsEasyPosition(PositionOf(l))) {
        easy += it->second;
        ++n;
      }
    }
    if (!whole || n == 0) continue;
    ++blocks;
    easy /= n;
    if (rates.at(start + 4) >= easy || rates.at(start + 9) > easy - kSpike) missed.push_back(start);
  }
  c.ok = blocks > 0 && missed.empty();
  c.detail =
      blocks == 0 ? "no block with all ten rates" : fmt::format("{} of {} blocks hold", blocks - missed.size(), blocks);
  if (!missed.empty()) {
    c.detail += "; not the blocks from";
    for (size_t k = 0; k < missed.size() && k < 12; ++k) c.detail += fmt::format(" {}", missed[k]);
    if (missed.size() > 12) c.detail += " ...";
  }
  return c;
}

// Neighbouring medians may rise by up to kEasyRise, but the last must still lie at least kEasyFall
// below the first.
RhythmClause EasyGrowsHarder(const std::vector<double>& medians) {
  RhythmClause c{"easy grows harder", medians.size() >= 2, ""};
  for (size_t k = 0; k < medians.size(); ++k) {
    c.detail += fmt::format("{}{}", k ? " " : "", Points(medians[k]));
    if (k > 0 && medians[k] > medians[k - 1] + kEasyRise) c.ok = false;
  }
  if (medians.size() < 2) return {c.name, false, "fewer than two fifties with Easy rates"};
  if (medians.back() > medians.front() - kEasyFall) c.ok = false;
  return c;
}

}  // namespace

bool RhythmReport::ok() const {
  // all_of is true on an empty list, so a report that was never filled needs the extra test to
  // fail.
  return !clauses.empty() && std::all_of(clauses.begin(), clauses.end(), [](const RhythmClause& c) { return c.ok; });
}

RhythmReport CheckRhythm(const std::map<int, double>& agentByLevel) {
  RhythmReport r;
  std::map<int, double> rates;
  for (const auto& [level, rate] : agentByLevel)
    if (level >= 1 && !IsTutorial(level)) rates[level] = rate;
  std::array<double, 10> sum{};
  std::map<int, std::vector<double>> easyByFifty;
  for (const auto& [level, rate] : rates) {
    const size_t p = static_cast<size_t>(PositionOf(level) - 1);
    sum[p] += rate;
    ++r.positionCount[p];
    // Levels 1-50 fall in group 0 and 51-100 in group 1. A group exists only once it has a rate,
    // so Median never gets an empty vector, and the ordered map yields the medians in level order.
    if (IsEasyPosition(PositionOf(level))) easyByFifty[(level - 1) / 50].push_back(rate);
  }
  for (size_t p = 0; p < 10; ++p) r.positionMean[p] = r.positionCount[p] ? sum[p] / r.positionCount[p] : -1;
  for (const auto& [fifty, v] : easyByFifty) r.easyMedians.push_back(Median(v));
  const Means m{r};
  r.clauses = {Ramp(m, 1, 4),
               Ramp(m, 7, 9),
               HardAtFive(m),
               BreatherAtSix(m),
               SuperHardAtTen(m),
               SpikesPerBlock(rates),
               EasyGrowsHarder(r.easyMedians)};
  return r;
}

std::string FormatRhythm(const RhythmReport& report) {
  std::string out = "rhythm: position means";
  for (size_t p = 0; p < 10; ++p)
    out += report.positionCount[p] ? fmt::format(" {}", Points(report.positionMean[p])) : std::string(" -");
  out += "; easy medians per fifty";
  for (double m : report.easyMedians) out += fmt::format(" {}", Points(m));
  out += report.ok() ? "; holds\n" : "; does not hold\n";
  for (const RhythmClause& c : report.clauses)
    out += fmt::format("  {} {}: {}\n", c.ok ? "ok" : "FAILED", c.name, c.detail);
  return out;
}

std::map<int, double> StoredAgentRates(const std::filesystem::path& assets, int first, int last,
                                       std::vector<int>& missing) {
  std::map<int, double> rates;
  for (int level = first; level <= last; ++level) {
    std::string why;
    const auto plan = ReadPlan(PlanPath(assets, level), why);
    const std::string file = FileOf(level);
    // A verdict counts only if its hash matches the level file as it is now, so an edited level is
    // reported missing until it has a new verdict. Requiring seeds > 0 also protects the division
    // below.
    const bool current = plan && plan->verdict && plan->verdict->seeds > 0 && !file.empty() &&
                         plan->verdict->levelHash == FileHash(assets / (file + ".json"));
    if (!current) {
      missing.push_back(level);
      continue;
    }
    rates[level] = static_cast<double>(plan->verdict->agent) / plan->verdict->seeds;
  }
  return rates;
}

}  // namespace velorim::levelcheck
