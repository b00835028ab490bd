// InprogressSection: the finished table's header and its two buttons.
#include <string>

#include "engine/core/Debug.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/InprogressSection.h"
#include "liveops/oceanodyssey/RewardGrant.h"
#include "liveops/oceanodyssey/VictorySection.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

namespace LiveOps::OceanOdyssey {

// Shows the finished event's result and settles it through one of two buttons. The rows arrive by
// value, so sorting and ranking them for display leaves the store's table alone; the rank that
// picks the panel, the chest and the bundle is read from the store. Both buttons hand
// TryClaimOceanOdysseyReward a callback, which the store runs before that call returns; the
// callback reports the result and then clears the event. Whatever is needed from the record must
// therefore be read before ResetEvent.
void InprogressSection::ShowResult(Rows rows) {
  OceanOdysseyDataFragment::SortAndRecalculateRank(&rows);
  ShowPlayersInfo(std::move(rows), true);
  const int rank = PlayerRank();
  ShowRewardPanel(rank);
  SummarizeResults(rank);
}

int InprogressSection::PlayerRank() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  return store ? store->data().CurrentPlayerData().rank : 0;
}

void InprogressSection::ShowRewardPanel(int currentRank) {
  // A rank of 0 (no player row) has nothing to claim: Continue.
  const bool rewarded = currentRank >= 1 && currentRank <= 10;
  if (rewardPanel) rewardPanel->SetActive(rewarded);
  if (continuePanel) continuePanel->SetActive(!rewarded);
}

void InprogressSection::SummarizeResults(int rank) {
  _finalRank = rank;
  if (finishTable) finishTable->SetActive(true);
  if (inprogressTable) inprogressTable->SetActive(false);
  if (txt_finalRank) txt_finalRank->text = "#" + std::to_string(rank);
  for (auto& chest : rewardChests)
    if (chest) chest->SetActive(false);
  // Slots 0 to 2 belong to ranks 1 to 3, slot 3 is shared by ranks 4 to 10, and slot 4 takes the
  // rest, rank 0 included: rank 2 gives 1, rank 7 gives 3, rank 23 stays at 4.
  size_t entry = 4;
  if (rank >= 1 && rank <= 3) entry = static_cast<size_t>(rank - 1);
  if (rank >= 4 && rank <= 10) entry = 3;
  if (entry < rewardChests.size() && rewardChests[entry]) rewardChests[entry]->SetActive(true);
  if (entry == 3) ShowBundleReward(rank);
}

void InprogressSection::ShowBundleReward(int rank) {
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const OceanOdysseyDataFragment::RewardBundle* bundle = store ? store->GetRankFirstReward(rank) : nullptr;
  if (img_boosterReward) img_boosterReward->gameObject()->SetActive(bundle != nullptr);
  if (txt_boosterAmount) txt_boosterAmount->gameObject()->SetActive(bundle != nullptr);
  if (!bundle) return;
  engine::Debug::Log("reward type " + std::to_string(bundle->rewardFlag()));
  if (txt_boosterAmount) txt_boosterAmount->text = "x" + std::to_string(bundle->num);
  // The flag doubles as the index into boosterSprites; a value past the list's end keeps the
  // sprite the image already has.
  const auto kind = static_cast<size_t>(bundle->rewardFlag());
  if (img_boosterReward && kind < boosterSprites.size()) {
    img_boosterReward->sprite = boosterSprites[kind];
    img_boosterReward->SetNativeSize();
  }
}

// Has to run before ResetEvent, because the multiplier, milestone and score come from the live
// record.
void InprogressSection::LogComplete(int rank) {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store || !FirebaseManager::Ins) return;
  auto& d = store->data();
  FirebaseManager::Ins->win_streak_event_complete(MultiplierText(d.multiplier), d.currentMilestone + 1, rank,
                                                  static_cast<int>(d.CurrentPlayerData().sc));
}

void InprogressSection::Btn_Continue() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  engine::Ref<LiveOpsUICanvas> canvas = canvasBase;
  // Read now and captured by value: once ResetEvent has emptied the table, PlayerRank() would read
  // a fresh row.
  const int rank = PlayerRank();
  store->TryClaimOceanOdysseyReward([canvas, rank](const OceanOdysseyDataFragment::ResponsePlayerRank*) {
    LogComplete(rank);
    if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->ResetEvent();
    if (canvas) canvas->CloseImmediately();
    if (CanvasHome::cur) CanvasHome::cur->CheckOceanOdysseyButton();
  });
}

void InprogressSection::Btn_ClaimReward() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  auto* canvas = dynamic_cast<CanvasOceanOdyssey*>(canvasBase.get());
  if (!store || !canvas) return;
  const int rank = PlayerRank();
  // The victory section is opened and filled before the claim, since the claim's callback clears
  // the event within the same call.
  canvas->ChangeSection(CanvasOceanOdyssey::SectionState::Victory);
  if (VictorySection* victory = canvas->GetSection<VictorySection>()) victory->InitRewardUI(rank);
  store->TryClaimOceanOdysseyReward([rank](const OceanOdysseyDataFragment::ResponsePlayerRank*) {
    RewardGrant::ClaimRankReward(rank);
    LogComplete(rank);
    if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->ResetEvent();
    if (CanvasHome::cur) CanvasHome::cur->CheckOceanOdysseyButton();
  });
}

}  // namespace LiveOps::OceanOdyssey
