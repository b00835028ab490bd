/*
 * Steps up the goal ladder at most one rung per call, so a count past several goals needs repeated
 * calls.
 */
#include "features/Achivement.h"

bool Achivement::GetCurrentAchiveState() {
  const int64_t next = static_cast<int64_t>(curIndex) + 1;
  if (next < 0 || next >= static_cast<int64_t>(achiveGoal.size())) return false;
  if (current < achiveGoal[static_cast<size_t>(next)]) return false;
  curIndex += 1;
  return true;
}
