/*
 * Runs the prize page as a chain of gates. The answer to SendClaim sets _isCredited, the tap in
 * Btn_ClaimReward needs that flag and starts the opening animation, and the animation's event
 * reaches OnChestEvent, which spawns the items and later sets isCanClose for Btn_Close.
 * SetCurrentReward has to come before SendClaim, because the prize list is picked from the stored
 * rank when the claim is sent. Callbacks and the spawning coroutine hold a Ref to the page and
 * test it, since the page may go away while they are pending.
 */
#include "liveops/kingcup/VictorySection.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/Timer.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasHome.h"

namespace LiveOps::KingCup {

using engine::Ref;

void VictorySection::ResetUI() {
  _hasReward = false;
  if (!chestGraphic) return;
  engine::AnimationState* state = chestGraphic->animationState();
  if (!state) return;
  // Drops the listener of an earlier call on the same state. Without this a second ResetUI would
  // leave two listeners, and one chest event would spawn the rewards twice.
  if (listenedState_ == state) state->AnimationEvent.Remove(chestListener_);
  Ref<VictorySection> self(this);
  chestListener_ = state->AnimationEvent.Add(this, [self](engine::TrackEntry* entry, const std::string& name) {
    if (self) self->OnChestEvent(entry, name);
  });
  listenedState_ = state;
}

void VictorySection::CleanUI() {
  if (chestGraphic && chestGraphic->animationState()) chestGraphic->animationState()->SetAnimation(0, IDDE_ANIM, true);
  if (go_claimButton) go_claimButton->SetActive(false);
  // If the claim is already credited at this point the hint shows at once; otherwise the claim's
  // answer turns it on.
  if (go_tapToContinue) go_tapToContinue->SetActive(_isCredited);
  if (go_claimLost) go_claimLost->SetActive(false);
  for (auto& item : spawnedItems)
    if (item) engine::Object::Destroy(item->gameObject());
  spawnedItems.clear();
}

void VictorySection::SetCurrentReward(int rank) {
  _currentReward = rank;
  if (!chestGraphic) return;
  // Ranks outside 1 to 3 share key 4: with the default map rank 2 finds "red", while rank 7 and
  // also rank 0 find "green".
  const auto skin = chestSkins.find(rank >= 1 && rank <= 3 ? rank : 4);
  engine::Skeleton* skeleton = chestGraphic->skeleton();
  if (skin == chestSkins.end() || !skeleton) return;
  skeleton->SetSkin(skin->second);
  // Slots keep the attachments of the previous skin until they are reset, so a skin change alone
  // would not show fully.
  skeleton->SetSlotsToSetupPose();
  chestGraphic->SetVerticesDirty();
}

void VictorySection::SendClaim() {
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  // claimOut_ blocks a second claim during the wait, _isCredited blocks one after the credit. The
  // failure path clears only claimOut_, which is what lets Claim again pass here.
  if (!store || claimOut_ || _isCredited) return;
  claimOut_ = true;
  if (go_claimLost) go_claimLost->SetActive(false);
  Ref<VictorySection> self(this);
  // The prize travels with the claim: an answer credits it even when the page is gone meanwhile.
  const int at = RewardListIndex(_currentReward);
  RewardBundleList prize;
  // An index outside the configured lists leaves the prize empty; Credit then has nothing to loop
  // over.
  if (at >= 0 && static_cast<size_t>(at) < rewardBundleLists.size()) prize = rewardBundleLists[static_cast<size_t>(at)];
  store->TryClaimKingCupReward(
      [self, prize](std::optional<KingCupDataFragment::ResponsePlayerRank>) {
        // The credit, the reset and the button check use only the captured copy and global
        // objects, so they must stay above the self check. The button check comes last so that it
        // runs after the contest was reset.
        Credit(prize);
        if (KingCupDataFragment::cur) KingCupDataFragment::cur->ResetEvent();
        if (CanvasHome::cur) CanvasHome::cur->CheckKingCupButton();
        if (!self) return;
        self->claimOut_ = false;
        self->_isCredited = true;
        if (self->go_tapToContinue && !self->_hasReward) self->go_tapToContinue->SetActive(true);
      },
      [self] {
        if (!self) return;
        engine::Debug::LogWarning("King Cup: the claim was lost in transport; nothing credited, Claim again offered");
        self->claimOut_ = false;
        if (self->go_tapToContinue) self->go_tapToContinue->SetActive(false);
        if (self->go_claimLost) self->go_claimLost->SetActive(true);
      });
}

// Static, so that it works from a callback that outlives the page. Entries whose type WalletKind
// does not map are skipped.
void VictorySection::Credit(const RewardBundleList& prize) {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  for (const RewardBundle& b : prize.list)
    if (const auto kind = WalletKind(b.rewardType))
      wallet->CreditReward(*kind, b.num, kPlacement, ResourcesDataFragment::Credit::Now);
}

// Only starts the opening; the items wait for the chest's event. _hasReward drops repeated taps
// until ResetUI clears it.
void VictorySection::Btn_ClaimReward() {
  if (_hasReward || !_isCredited) return;
  _hasReward = true;
  if (go_tapToContinue) go_tapToContinue->SetActive(false);
  if (go_claimButton) go_claimButton->SetActive(true);
  if (chestGraphic && chestGraphic->animationState()) chestGraphic->animationState()->SetAnimation(0, OPEN_ANIM, false);
}

void VictorySection::OnChestEvent(engine::TrackEntry*, const std::string& eventName) {
  engine::Debug::Log("Event: " + eventName);
  // The chest's event has the same name as the opening animation, so OPEN_ANIM serves for both.
  // Other events are only logged.
  if (eventName != OPEN_ANIM) return;
  SpawnRewardBundles(_currentReward);
  Ref<VictorySection> self(this);
  Timer::ScheduleSupreme(0.5f, Timer::Task(this, [self] {
                           if (!self) return;
                           self->isCanClose = true;
                           if (self->chestGraphic && self->chestGraphic->animationState())
                             self->chestGraphic->animationState()->SetAnimation(0, IDDE_ANIM_2, true);
                         }));
}

void VictorySection::SpawnRewardBundles(int rank) {
  const int at = RewardListIndex(rank);
  if (at < 0 || static_cast<size_t>(at) >= rewardBundleLists.size()) return;
  StartCoroutine(SpawnRewards(Ref<VictorySection>(this), rewardBundleLists[static_cast<size_t>(at)]));
}

// Takes self and list by value because both must live in the coroutine frame across the waits. The
// loop condition tests self again after each gap, so a destroyed page ends the run.
engine::Routine VictorySection::SpawnRewards(Ref<VictorySection> self, RewardBundleList list) {
  const size_t count = list.list.size();
  for (size_t i = 0; i < count && self; ++i) {
    engine::Transform* spawn = self->rewardSpawnPoint
                                   ? self->rewardSpawnPoint.get()
                                   : (self->chestGraphic ? self->chestGraphic->transform() : nullptr);
    engine::Transform* parent =
        self->rewardDestinationParent ? self->rewardDestinationParent.get() : (spawn ? spawn->parent() : nullptr);
    if (self->rewardBundleItemPrefab && spawn) {
      RewardBundleItem* item = engine::Instantiate(self->rewardBundleItemPrefab.get(), parent);
      if (item) {
        item->transform()->SetPositionAndRotation(spawn->position(), engine::Quaternion::identity());
        item->gameObject()->SetActive(true);
        item->Init(static_cast<int>(list.list[i].rewardType), list.list[i].num);
        item->transform()->SetLocalScale(engine::Vector3::zero());
        self->spawnedItems.emplace_back(item);
        // The layout for n items sits at index n - 1: three rewards use entry 2, and reward i
        // flies to its position i. Inside the loop count is at least 1, so the subtraction cannot
        // wrap. Without a matching layout or position the item just grows where it spawned.
        if (count - 1 < self->targetPositionsByItemCount.size()) {
          const auto& positions = self->targetPositionsByItemCount[count - 1].positions;
          if (i < positions.size() && positions[i])
            engine::Tweens::Move(item->transform(), positions[i]->position(), kFlightSeconds)
                .SetEase(engine::Ease::OutQuad);
        }
        engine::Tweens::Scale(item->transform(), 1.0f, kFlightSeconds).SetEase(engine::Ease::OutBack);
      }
    }
    // Staggers the starts without waiting for the flights: three rewards set off at about 0, 0.035
    // and 0.07 s, while each flight takes 0.35 s.
    engine::WaitForSeconds gap(kSpawnInterval);
    co_await gap;
  }
}

void VictorySection::Btn_Close() {
  if (isCanClose && canvasBase) canvasBase->CloseImmediately();
}

}  // namespace LiveOps::KingCup
