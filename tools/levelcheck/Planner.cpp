/*
 * Searches tap orders depth first on the model and turns the first winning path into a plan. Plan
 * settles the start, then Visit copies the state for each tap, lets the model play it out and
 * recurses into states whose hash is new. The path, the seen hashes and the node count are shared
 * by the whole recursion.
 */
#include "levelcheck/Planner.h"

#include <algorithm>
#include <unordered_set>

namespace velorim::levelcheck {

const char* VerdictName(PlannerResult::Verdict v) {
  switch (v) {
    case PlannerResult::Verdict::Plan:
      return "plan";
    case PlannerResult::Verdict::NoPlan:
      return "no plan";
    case PlannerResult::Verdict::Unknown:
      break;
  }
  return "unknown";
}

namespace {

struct Search {
  const PlannerModel& model;
  const PlannerOptions& options;
  PlannerResult& result;
  std::unordered_set<uint64_t> seen;
  std::vector<int> path;  // positions in the level's vehicles
  bool outOfBudget = false;

  /// True when a won state was reached below s (path then holds the plan).
  bool Visit(const PlannerState& s) {
    std::vector<int> actions = model.Actions(s);
    std::vector<std::pair<int, int>> order;  // (riding rows, vehicle)
    order.reserve(actions.size());
    for (int a : actions) order.push_back({model.RidingRows(s, a), a});
    // Stable, so ties keep the level's order: riding rows 2, 5, 2 for vehicles 0, 1, 2 give the
    // order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [riding, a] : order) {
      if (result.nodes >= options.nodes) {
        outOfBudget = true;
        return false;
      }
      PlannerState next = s;
      model.Tap(next, a);
      ++result.nodes;
      path.push_back(a);
      if (next.outcome == PlannerState::Outcome::Won) return true;
      if (next.outcome == PlannerState::Outcome::Playing) {
        if (!seen.insert(next.Hash(model.Level())).second) {
          ++result.pruned;
        } else if (Visit(next)) {
          return true;
        }
      }
      path.pop_back();
      // Once the budget is spent, this unwinds all the levels above without trying their other
      // taps.
      if (outOfBudget) return false;
    }
    return false;
  }
};

}  // namespace

PlannerResult Plan(const PlannerLevel& level, const PlannerState& start, const PlannerOptions& options) {
  PlannerResult result;
  PlannerModel model(level);
  PlannerState s = start;
  // The start may still have rows to board; it can even be won here, which gives a plan with no
  // taps.
  model.Settle(s);
  if (s.outcome == PlannerState::Outcome::Won) {
    result.verdict = PlannerResult::Verdict::Plan;
    return result;
  }
  Search search{model, options, result, {}, {}, false};
  search.seen.insert(s.Hash(level));
  if (s.outcome == PlannerState::Outcome::Playing && search.Visit(s)) {
    result.verdict = PlannerResult::Verdict::Plan;
    for (int v : search.path) result.taps.push_back(level.vehicles[static_cast<size_t>(v)].busIndex);
  } else {
    // An exhausted search or a start already lost means no plan; a search cut short proves
    // nothing.
    result.verdict = search.outOfBudget ? PlannerResult::Verdict::Unknown : PlannerResult::Verdict::NoPlan;
  }
  return result;
}

}  // namespace velorim::levelcheck
