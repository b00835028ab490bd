/*
 * Runs the prize page: Begin reads the survivor count and the reward from the saved event data,
 * records the gold, then fills in the figures and texts. amount_ carries the reward from Begin to
 * the claim button. isCanClaim is the gate between them: Begin closes it and a timer opens it. The
 * payment belongs to showing the page, so the buttons only close it and play the effects.
 */
#include "liveops/lavaquest/VictorySection.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/Timer.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/lavaquest/LavaQuestEvent.h"
#include "player/DataFragment.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"

namespace LiveOps::LavaQuest {

// Hides every figure and both result texts, because Begin only switches on what it needs and
// leaves the rest as it finds them.
void VictorySection::ResetUI() {
  for (auto& p : otherVictoryPlayers)
    if (p) p->gameObject()->SetActive(false);
  if (txt_sharingPlayers) txt_sharingPlayers->SetActive(false);
  if (txt_rewardAll) txt_rewardAll->SetActive(false);
}

void VictorySection::Begin() {
  // Closed again on each showing, so a claim has to wait for the timer started at the end of
  // Begin.
  isCanClaim = false;
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (user && profile) {
    auto [avatar, frame] = profile->GetAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
    user->SetVisual(avatar, frame);
  }
  LavaQuestDataFragment* store = LavaQuestDataFragment::cur.get();
  if (!store) return;
  const int survivors = store->GetFinalSurvivor();
  amount_ = store->GetFinalReward();
  {
    // The gold is pending before the prize is marked taken, and both reach the store together.
    SavePoint point;
    // isClaimReward makes the payment happen once: a later showing skips this block but still
    // displays amount_.
    if (!store->gameData.isClaimReward) {
      if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get()) {
        wallet->PendingGold(amount_, kPlacement);
        wallet->Save();
      }
      store->gameData.isClaimReward = true;
    }
    store->Save();
  }
  // The player is one of the survivors, so 4 survivors give 3 others; with 2 figures in the scene,
  // shown becomes 2 while the sharing text still says 3. The max keeps a survivor count of 0 from
  // giving -1.
  const int others = std::max(survivors - 1, 0);
  const int shown = std::min(static_cast<int>(otherVictoryPlayers.size()), others);
  const auto& remain = store->gameData.remainPlayers;
  for (int i = 0; i < shown; ++i) {
    LoobyPlayer* figure = otherVictoryPlayers[static_cast<size_t>(i)].get();
    if (!figure) continue;
    figure->gameObject()->SetActive(true);
    // A figure beyond the end of remainPlayers is still shown, but keeps the look it already has.
    if (i < static_cast<int>(remain.size())) figure->Init(remain[static_cast<size_t>(i)]);
  }
  if (txt_rewardAmount) txt_rewardAmount->text = std::to_string(amount_);
  if (survivors == 1) {
    if (txt_rewardAll) txt_rewardAll->SetActive(true);
  } else {
    if (txt_sharingPlayers) txt_sharingPlayers->SetActive(true);
    if (textLocalizeAutoSwitchContent) textLocalizeAutoSwitchContent->SetContextPro(others);
  }
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_lava_quest_complete(7, amount_, "ticket");
  // The task holds a Ref and tests it, as the page can be gone before the 1.5 s are over.
  engine::Ref<VictorySection> self(this);
  Timer::SchedulePro(this, 1.5f, Timer::Task(this, [self] {
                       if (self) self->isCanClaim = true;
                     }));
}

void VictorySection::Btn_ClaimReward() {
  // Taps before the timer fires are ignored. The wallet is not touched in this method, since Begin
  // has already recorded the gold.
  if (!isCanClaim) return;
  LavaQuestEvent::RaiseChangeState();
  if (canvasBase) canvasBase->CloseImmediately();
  engine::Debug::LogFormat("Final Reward {}", amount_);
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopGoldNoff(0, 0, amount_);
}

void VictorySection::Btn_Close() {
  if (canvasBase) canvasBase->CloseImmediately();
}

}  // namespace LiveOps::LavaQuest
