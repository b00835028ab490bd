#pragma once
// UIWeeklyCountdown: the home label of the weekly contest. While the leaderboard is locked its
// object is hidden. Otherwise, from its activation and then every second of scaled time: "Join
// Event" before the player joined, the time left in the contest week once last week is dealt with
// (CheckWeeklyTime, which may roll the week), "Claim rewards!" while it is not (both terms
// translated, in upper case).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class UIWeeklyCountdown : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::GameObject> showObject;

  void OnEnable() override;
  /// Writes the label once.
  void Tick();

 private:
  std::string claimText_, joinText_;
};
