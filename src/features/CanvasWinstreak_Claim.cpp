// CanvasWinstreak: the claim pop-up and the collection of a checkpoint's gifts.
#include <utility>

#include "engine/tween/Tweens.h"
#include "features/CanvasWinstreak.h"
#include "features/HomeWinstreakModule.h"
#include "framework/AudioManager.h"
#include "framework/Timer.h"
#include "shell/CanvasFloatingStuff.h"

void CanvasWinstreak::PopClaim(std::vector<RewardBundle> rewardBundles, int chestIndex) {
  // Set before any waiting, so a board closed during the animation or the 0.72 s pause still hands
  // out the gifts.
  isClaimReady_ = true;
  currentRewardBundles = std::move(rewardBundles);
  engine::Ref<CanvasWinstreak> self(this);
  // A destroyed board also ends the wait, and the task then does nothing.
  Timer::ScheduleCondition([self] { return !self || !self->isChangingBg; }, Timer::Task(this, [self, chestIndex] {
                             if (!self) return;
                             if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::TreasureStart);
                             if (self->confettiEffect) self->confettiEffect->Play();
                             Timer::ScheduleSupreme(0.72f, Timer::Task(self.get(), [self, chestIndex] {
                                                      if (self) self->ShowClaimPopup(chestIndex);
                                                    }));
                           }));
}

void CanvasWinstreak::ShowClaimPopup(int chestIndex) {
  if (!isClaimReady_) return;  // collected meanwhile (the board was closed)
  if (claimPopObject) claimPopObject->SetActive(true);
  // Shows the one picture that matches; a chestIndex outside the list shows none.
  for (size_t i = 0; i < claimItemObjects.size(); ++i)
    if (claimItemObjects[i]) claimItemObjects[i]->SetActive(static_cast<int>(i) == chestIndex);
  const size_t n = currentRewardBundles.size();
  if (claimPopRect) {
    // Indexed by the count itself: three bundles use claimPos[3], so the table needs four entries.
    // A count past the table keeps the earlier position.
    if (n < claimPos.size()) claimPopRect->SetAnchoredPosition(claimPos[n]);
    if (n < claimPopSize.size()) claimPopRect->SetSizeDelta(claimPopSize[n]);
    claimPopTween.Kill();
    claimPopRect->SetLocalScale({0.05f, 0.05f, 0.05f});
    claimPopTween = engine::Tweens::Scale(claimPopRect.get(), 1.42f, 0.32f).SetEase(engine::Ease::OutSine);
  }
}

// No bundles also gives chestFormation_1, and five or more share chestFormation_4.
const std::vector<engine::Ref<engine::RectTransform>>& CanvasWinstreak::FormationFor(size_t count) const {
  if (count <= 1) return chestFormation_1;
  if (count == 2) return chestFormation_2;
  if (count == 3) return chestFormation_3;
  return chestFormation_4;
}

void CanvasWinstreak::OnClickClaimPopup() {
  if (!isClaimReady_) return;
  // Cleared before Close, whose path through OnCloseCanvas calls this method again; the second
  // call then returns at once and the gifts go out once.
  isClaimReady_ = false;
  if (IsOpen) Close();
  AudioManager::Click();
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::ClaimStuff);
  const auto& slots = FormationFor(currentRewardBundles.size());
  const std::vector<RewardBundle> bundles = currentRewardBundles;
  for (size_t i = 0; i < bundles.size(); ++i) {
    engine::Vector2 pos{0, 0};
    // A gift without a slot starts from (0, 0): with five bundles and four slots, that is the
    // fifth.
    if (i < slots.size() && slots[i]) pos = slots[i]->anchoredPosition();
    SendGift(bundles[i], pos);
  }
}

// Gold leaves early, as its notice takes over the amount; the other types are credited by
// HandleRewardBundle at the end, whether or not an icon was found to animate them.
void CanvasWinstreak::SendGift(const RewardBundle& bundle, engine::Vector2 pos) {
  using R = WinstreakDataFragment::RewardType;
  if (bundle.rewardType == R::Gold) {
    if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopGoldNoff(pos.x, pos.y, bundle.num);
    return;
  }
  HomeWinstreakModule* home = HomeWinstreakModule::cur.get();
  TreasureShowIcon* icon = nullptr;
  if (home) {
    if (bundle.rewardType == R::Refresh) icon = home->swapCarTsi.get();
    if (bundle.rewardType == R::Vip) icon = home->vipTsi.get();
    if (bundle.rewardType == R::Sort) icon = home->swapMinionTsi.get();
  }
  if (icon) {
    icon->SetEnable(true);
    icon->SetPos(pos.x, pos.y);
    icon->SetNum(bundle.num);
    icon->PopNormal();
    // The icon may be gone when the 0.34 s are over, so the timer holds a Ref and tests it.
    engine::Ref<TreasureShowIcon> fly(icon);
    Timer::ScheduleSupreme(0.34f, Timer::Task(icon, [fly] {
                             if (fly) fly->PopFromShowToPlay();
                           }));
  }
  if (WinstreakDataFragment::cur) WinstreakDataFragment::cur->HandleRewardBundle(bundle);
}
