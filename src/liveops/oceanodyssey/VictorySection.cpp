/*
 * Shows a rank's prize, either behind a chest or directly. InitRewardUI picks the path: ranks 1 to
 * 3 wait for Btn_ClaimReward, whose animation raises the event that leads to OpenReward(false),
 * and other ranks call OpenReward(true) at once. Both paths meet in OpenReward, which spawns the
 * bundles and schedules the flag Btn_Close needs. The rank travels in _currentReward, so it must
 * be set before the chest is tapped.
 */
#include "liveops/oceanodyssey/VictorySection.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "framework/Timer.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

// Puts the page in its chest state. InitRewardUI swaps the two objects for a rank without a chest,
// so this has to run first; run afterwards, it would also destroy the bundles just spawned.
void VictorySection::CleanUI() {
  if (go_claimButton) go_claimButton->SetActive(false);
  if (go_tapToContinue) go_tapToContinue->SetActive(true);
  for (auto& item : spawnedItems)
    if (item) engine::Object::Destroy(item->gameObject());
  spawnedItems.clear();
}

void VictorySection::InitRewardUI(int rank) {
  _currentReward = rank;
  if (rank >= 1 && rank <= 3) {
    if (chestGraphic) {
      chestGraphic->gameObject()->SetActive(true);
      ChangeChestSkin(rank);
      // The flag keeps a later visit from adding the handler again, which would lay the prize out
      // twice per event. If there is no animation state yet it stays false, and the next call
      // tries again.
      if (!chestHooked_ && chestGraphic->animationState()) {
        chestHooked_ = true;
        engine::Ref<VictorySection> self(this);
        chestGraphic->animationState()->AnimationEvent.Add(this, [self](engine::TrackEntry*, const std::string& name) {
          if (self) self->OnChestEvent(name);
        });
      }
    }
    return;
  }
  if (go_claimButton) go_claimButton->SetActive(true);
  if (go_tapToContinue) go_tapToContinue->SetActive(false);
  if (chestGraphic) chestGraphic->gameObject()->SetActive(false);
  OpenReward(true);
}

void VictorySection::Btn_ClaimReward() {
  // Only the first tap counts until ResetUI clears the flag; another would restart the animation.
  if (_hasReward) return;
  _hasReward = true;
  if (go_tapToContinue) go_tapToContinue->SetActive(false);
  if (go_claimButton) go_claimButton->SetActive(true);
  ChangeChestAnim();
}

void VictorySection::ChangeChestAnim() {
  if (chestGraphic && chestGraphic->animationState()) chestGraphic->animationState()->SetAnimation(0, OPEN_ANIM, false);
}

void VictorySection::OnChestEvent(const std::string& eventName) {
  engine::Debug::Log("Event: " + eventName);
  if (eventName == "Open") OpenReward(false);
}

void VictorySection::OpenReward(bool onlyShowReward) {
  SpawnRewardBundles(_currentReward, onlyShowReward);
  engine::Ref<VictorySection> self(this);
  // Scheduled even when the rank has no prize list, so an empty page can still be closed.
  Timer::ScheduleSupreme(0.5f, [self] {
    if (self) self->isCanClose = true;
  });
}

void VictorySection::Btn_Close() {
  if (isCanClose && canvasBase) canvasBase->CloseImmediately();
}

void VictorySection::ChangeChestSkin(int rewardId) {
  if (!chestGraphic || !chestGraphic->skeleton()) return;
  const auto skin = chestSkins.find(rewardId);
  if (skin == chestSkins.end()) return;
  chestGraphic->skeleton()->SetSkin(skin->second);
  // Slots return to their setup pose so that they take the new skin's attachments.
  chestGraphic->skeleton()->SetSlotsToSetupPose();
  chestGraphic->SetVerticesDirty();
}

void VictorySection::SetCurrentReward(int value) {
  _currentReward = value;
  // Values outside 1 to 3 use entry 4: a value of 7 looks up "chest_3" but stays 7 in
  // _currentReward.
  ChangeChestSkin(value >= 1 && value <= 3 ? value : 4);
}

RewardBundleItem* VictorySection::MakeItem(engine::Transform* parent,
                                           const TreasureDataFragment::RewardBundle& bundle) {
  if (!rewardBundleItemPrefab) return nullptr;
  RewardBundleItem* item = engine::Instantiate(rewardBundleItemPrefab.get(), parent);
  if (!item) return nullptr;
  item->gameObject()->SetActive(true);
  item->Init(bundle.rewardType, bundle.num);
  // CleanUI destroys what is listed here, so each item made has to be recorded.
  spawnedItems.emplace_back(item);
  return item;
}

void VictorySection::SpawnRewardBundles(int rank, bool onlyShowReward) {
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const RewardBundleList* list = store ? store->GetRankRewardList(rank) : nullptr;
  if (!list) return;
  if (!onlyShowReward) {
    StartCoroutine(SpawnOneByOne(engine::Ref<VictorySection>(this), rank));
    return;
  }
  for (const auto& bundle : list->list)
    if (RewardBundleItem* item = MakeItem(singleRewardSpawnParent.get(), bundle))
      item->transform()->SetLocalPosition(engine::Vector3::zero());
}

engine::Routine VictorySection::SpawnOneByOne(engine::Ref<VictorySection> self, int rank) {
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const RewardBundleList* found = store ? store->GetRankRewardList(rank) : nullptr;
  if (!found) co_return;
  // Copied because the routine sleeps between bundles, and the store's list need not stay the same
  // meanwhile.
  const std::vector<TreasureDataFragment::RewardBundle> bundles = found->list;
  const size_t k = bundles.size();
  for (size_t i = 0; i < k && self; ++i) {
    engine::Transform* spawn = self->rewardSpawnPoint ? self->rewardSpawnPoint.get()
                               : self->chestGraphic   ? self->chestGraphic->transform()
                                                      : self->transform();
    engine::Transform* parent = self->rewardDestinationParent ? self->rewardDestinationParent.get() : spawn->parent();
    if (RewardBundleItem* item = self->MakeItem(parent, bundles[i])) {
      engine::Transform* t = item->transform();
      t->SetPosition(spawn->position());
      t->SetLocalScale(engine::Vector3::zero());
      const auto& layouts = self->targetPositionsByItemCount;
      // Layouts are indexed by bundle count less one: a prize of 3 uses layouts[2], and its
      // bundles go to positions 0 to 2.
      if (k >= 1 && k - 1 < layouts.size() && i < layouts[k - 1].positions.size() && layouts[k - 1].positions[i])
        engine::Tweens::Move(t, layouts[k - 1].positions[i]->position(), 0.35f).SetEase(engine::Ease::OutQuad);
      engine::Tweens::Scale(t, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    // Far shorter than the 0.35 s flight, so the flights overlap: the fourth bundle starts about
    // 0.1 s after the first.
    engine::WaitForSeconds gap(0.035f);
    co_await gap;
  }
}

}  // namespace LiveOps::OceanOdyssey
