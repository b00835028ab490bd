#include "liveops/oceanodyssey/RewardChest.h"

#include "liveops/oceanodyssey/OceanOdysseyEvents.h"

namespace LiveOps::OceanOdyssey {

void RewardChest::OnEnable() {
  engine::Ref<RewardChest> self(this);
  OceanOdysseyEvents::AddListenerShowChestReward(this, [self] {
    if (self) self->HideReward();
  });
}

void RewardChest::OnDisable() { OceanOdysseyEvents::RemoveListenerShowChestReward(this); }

void RewardChest::SetReward(int rank) {
  rewardBox = {};
  if (rank >= 1 && rank <= 3 && static_cast<size_t>(rank - 1) < rewardBoxs.size())
    rewardBox = rewardBoxs[static_cast<size_t>(rank - 1)];
  if (rewardBox) rewardBox->SetActive(false);
}

void RewardChest::ShowOrHideBox() {
  if (!rewardBox) return;
  const bool wasOpen = rewardBox->activeSelf();
  OceanOdysseyEvents::RaiseShowChestReward();
  if (!wasOpen && rewardBox) rewardBox->SetActive(true);
}

void RewardChest::HideReward() {
  if (rewardBox) rewardBox->SetActive(false);
}

}  // namespace LiveOps::OceanOdyssey
