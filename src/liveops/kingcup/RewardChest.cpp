/*
 * Picks a row's box by rank and keeps the section's record of the open chest in step. A tap does
 * nothing while rewardBox is empty, as for ranks above 10.
 */
#include "liveops/kingcup/RewardChest.h"

#include "liveops/kingcup/InprogressSection.h"
#include "liveops/kingcup/KingCupReward.h"

namespace LiveOps::KingCup {

void RewardChest::SetReward(int rank) {
  const int at = RewardListIndex(rank);
  rewardBox = at >= 0 && static_cast<size_t>(at) < rewardBoxs.size() ? rewardBoxs[static_cast<size_t>(at)]
                                                                     : engine::Ref<engine::GameObject>();
  for (auto& box : rewardBoxs)  // a reused row may still hold another rank's open box
    if (box) box->SetActive(false);
}

void RewardChest::ShowOrHideBox() {
  if (!rewardBox) return;
  if (rewardBox->activeSelf()) {
    HideReward();
    return;
  }
  // Close the registered chest before replacing it, or nothing would remember its open box.
  if (section && section->CurrentShowingReward() && section->CurrentShowingReward() != this)
    section->CurrentShowingReward()->HideReward();
  rewardBox->SetActive(true);
  if (section) section->SetCurrentShowingReward(this);
}

void RewardChest::HideReward() {
  if (rewardBox) rewardBox->SetActive(false);
  // Hiding a chest that is not registered leaves the entry alone.
  if (section && section->CurrentShowingReward() == this) section->SetCurrentShowingReward(nullptr);
}

}  // namespace LiveOps::KingCup
