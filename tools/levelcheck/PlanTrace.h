#pragma once
// The planner held against the game: where the model's play of a plan first parts from the
// game's (LEVELS.md's "keeping the planner honest": the cause of a plan that does not transfer).
//
// A state is described by what a plan can be compared on whatever order the snapshot listed the
// vehicles in: the vehicles on the board and those parked (by their plan index, with the seats
// filled), the rows on the trays (as a multiset), in each lineup (in order) and waiting (in
// order), the station (the vehicles it lists, those of them not called yet, the entries set aside and the
// vehicles moved out) and the outcome.
#include <cstdint>
#include <string>
#include <vector>

#include "levelcheck/PlannerState.h"

namespace velorim::levelcheck {

/// "board 0 3 7 | slots 2:4 5:0 | belt Blue*3 Red*1 | lineups [Blue Red] [] | waiting Red Red | station 9 listed,
/// 2 uncalled, 1 set aside, 4 moved | playing"
std::string DescribeState(const PlannerLevel& level, const PlannerState& s);

/// The model's position of the vehicle a plan names (its plan index); -1 when it is not listed.
int PositionOf(const PlannerLevel& level, int planIndex);

struct Divergence {
  int tap = -1;  // the taps played before the states part (-1: they never do)
  std::string model, game;
  std::string before;  // the state both agreed on one tap earlier (empty at the load)
};

}  // namespace velorim::levelcheck
