/*
 * Opens and closes a row's prize box, keeping one open at a time. A tap raises the shared event,
 * each enabled chest closes its box in answer, and the tapped one then opens unless it was open
 * before. The table section is told which chest is showing.
 */
#include "liveops/oceanodyssey/RewardChest.h"

#include "liveops/oceanodyssey/InprogressSection.h"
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
  // Clears the table's record only if it names this chest, so another chest's open box stays
  // recorded.
  auto* table = dynamic_cast<InprogressSection*>(section.get());
  if (table && table->CurrentShowingReward() == this) table->SetCurrentShowingReward(nullptr);
}

void RewardChest::ShowOrHideBox() {
  if (!rewardBox) return;
  // Read before the event, because this chest listens too and closes its own box; read afterwards,
  // a second tap would reopen it.
  const bool wasOpen = rewardBox->activeSelf();
  OceanOdysseyEvents::RaiseShowChestReward();
  if (wasOpen || !rewardBox) return;
  rewardBox->SetActive(true);
  if (auto* table = dynamic_cast<InprogressSection*>(section.get())) table->SetCurrentShowingReward(this);
}

void RewardChest::HideReward() {
  if (rewardBox) rewardBox->SetActive(false);
  auto* table = dynamic_cast<InprogressSection*>(section.get());
  if (table && table->CurrentShowingReward() == this) table->SetCurrentShowingReward(nullptr);
}

}  // namespace LiveOps::OceanOdyssey
