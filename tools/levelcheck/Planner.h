#pragma once
// Tier A: the planner. A depth-first search over tap orders on the untimed model of
// PlannerState.h, each tap run to quiescence. The taps of a node are tried most riding colour
// first (the rows in sight of the vehicle's colour that no parked vehicle will take, as the patient
// player measures them), then in the level's order. A transposition table of the states already
// searched prunes orders that meet again (tapping two independent vehicles either way round).
// The search stops at the first won state (the plan), when every order was searched (no plan in
// the model), or after its node budget (unknown).
//
// A plan is only a proposal: the game's headless simulation (Tier B) replays it, and only a Tier
// B win counts.
#include <cstdint>
#include <vector>

#include "levelcheck/PlannerState.h"

namespace velorim::levelcheck {

struct PlannerOptions {
  int nodes = 200000;  // taps played in the model per seed
};

struct PlannerResult {
  enum class Verdict { Plan, NoPlan, Unknown };
  Verdict verdict = Verdict::Unknown;
  std::vector<int> taps;  // busPosDatas indexes, the plan's tap format
  int nodes = 0;          // taps played in the model
  int pruned = 0;         // states met again and not searched twice
};

const char* VerdictName(PlannerResult::Verdict v);

PlannerResult Plan(const PlannerLevel& level, const PlannerState& start, const PlannerOptions& options = {});

}  // namespace velorim::levelcheck
