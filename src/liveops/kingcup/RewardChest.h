#pragma once
// LiveOps::KingCup::RewardChest: the chest on a King Cup row. Its box (the prize of the row's
// rank: ranks 1, 2, 3 and 4 to 10, none above 10) opens and closes with a tap on the chest; one
// box is open at a time, registered with the running-event section so a tap elsewhere closes it.
#include <vector>

#include "engine/core/Core.h"

namespace LiveOps::KingCup {

class InprogressSection;

class RewardChest : public engine::MonoBehaviour {
 public:
  /// The boxes of ranks 1, 2, 3 and 4 to 10.
  std::vector<engine::Ref<engine::GameObject>> rewardBoxs;
  engine::Ref<engine::GameObject> rewardBox;
  /// The running-event section that owns the row (set by the section).
  engine::Ref<InprogressSection> section;

  /// Chooses the box of `rank`; every box is hidden.
  void SetReward(int rank);
  /// The chest's tap: hides an open box, else shows it and registers the chest.
  void ShowOrHideBox();
  /// Hides the box and unregisters the chest if it is the registered one.
  void HideReward();
};

}  // namespace LiveOps::KingCup
