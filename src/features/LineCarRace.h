#pragma once
// LineCarRace: one lane of the car race screen. HandleOnClaim records the player's finish at
// place `index` (0 first, 1 second, 2 third, -1 none): the race is over (no reward pending, not
// running, the race index one higher, at most 20) and the place reward of the race just run is
// credited at once with the placement "car_race" (SORT before CLEAR when two boosters):
//   race 0: SORT / REFRESH / 10 gold;  race 1: CLEAR / SORT / 15 gold;
//   later:  SORT and CLEAR / SORT / REFRESH.
// The record is saved with the prize in one step.
#include "engine/core/Core.h"

class LineCarRace : public engine::MonoBehaviour {
 public:
  static void HandleOnClaim(int index);
};
