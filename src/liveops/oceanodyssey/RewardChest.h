#pragma once
// RewardChest: a Doduz Orezuva row's prize chest. Ranks 1 to 3 have a tooltip box (rewardBoxs[rank
// - 1]); other ranks none, and their taps do nothing. A tap first raises the hub's
// OnShowChestReward, which closes every open box (this one too), then opens this box unless it
// was the one open, so one box at most is open and a second tap closes it. The box opened becomes
// the table section's CurrentShowingReward (so a tap elsewhere closes it); hiding clears that.
#include <vector>

#include "engine/core/Core.h"
#include "liveops/EventSection.h"

namespace LiveOps::OceanOdyssey {

class RewardChest : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> rewardBoxs;
  engine::Ref<engine::GameObject> rewardBox;
  /// The table section (an InprogressSection) that lists the row (set by the section).
  engine::Ref<EventSection> section;

  void OnEnable() override;
  void OnDisable() override;
  void SetReward(int rank);
  /// The chest button.
  void ShowOrHideBox();
  void HideReward();
};

}  // namespace LiveOps::OceanOdyssey
