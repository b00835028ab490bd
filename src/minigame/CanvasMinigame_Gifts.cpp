// CanvasMinigame: the three gifts' looks, their opening and the display of their prizes.
#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "minigame/CanvasMinigame.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"

using RewardType = TreasureDataFragment::RewardType;

namespace {

/// The kinds a gift shows, in display order; their index is the icon's.
constexpr std::array<RewardType, 4> kShownKinds = {RewardType::Gold, RewardType::Refresh, RewardType::Clear,
                                                   RewardType::Sort};

}  // namespace

// Earned and opened together pick at most one of the three looks. With three levels won and only
// gift 0 opened, gift 0 shows as claimed, gift 1 as open and gift 2 as closed. A gift marked
// opened but not earned would show none of them.
void CanvasMinigame::CheckGiftObjects() {
  const MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
  if (!store) return;
  for (size_t i = 0; i < kGiftCount; ++i) {
    const bool opened = store->gameData.prizeClaimStates[i];
    const bool earned = store->IsThisPrizeEnough(static_cast<int>(i));
    if (giftCloseObjects[i]) giftCloseObjects[i]->SetActive(!earned && !opened);
    if (giftOpenObjects[i]) giftOpenObjects[i]->SetActive(earned && !opened);
    if (giftClaimedObjects[i]) giftClaimedObjects[i]->SetActive(earned && opened);
    // Only a gift waiting for its tap gets the looping idle. Setting it on track 0 replaces what
    // that track was playing, so each refresh starts the loop again.
    if (earned && !opened && giftAnims[i])
      if (engine::AnimationState* state = giftAnims[i]->animationState()) state->SetAnimation(0, idleAnim, true);
  }
}

void CanvasMinigame::OnClickGift(int index) {
  MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
  if (!store || index < 0 || index >= static_cast<int>(kGiftCount)) return;
  // The claiming_ flag covers all three gifts, because they share one prize display and one
  // isDoneClaim; a tap on gift 1 while gift 0 is being claimed is refused.
  if (claiming_ || !store->IsThisPrizeEnough(index) || store->gameData.prizeClaimStates[static_cast<size_t>(index)]) {
    engine::Debug::LogWarningFormat("CanvasMinigame: gift {} is not ready to open; nothing granted", index);
    return;
  }
  claiming_ = true;
  StartCoroutine(ClaimRoutine(engine::Ref<CanvasMinigame>(this), index));
}

engine::Routine CanvasMinigame::ClaimRoutine(engine::Ref<CanvasMinigame> self, int index) {
  // Marked before the first wait, so the store already counts the gift as opened while its
  // animation plays.
  if (MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get()) store->MarkClaimThisPrize(index);
  // The gold highlight is lowered for the length of the claim; CheckPlayButton at the end raises
  // it again if no free attempt is left.
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(false);
  UIManager::OpenUI<CanvasBlockage>();
  // The flag is shared on the heap because the event handler stays attached to the track entry and
  // may fire after this coroutine has moved on.
  auto raised = std::make_shared<bool>(false);
  engine::SkeletonGraphic* anim = self->giftAnims[static_cast<size_t>(index)].get();
  if (engine::AnimationState* state = anim ? anim->animationState() : nullptr) {
    std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(0, self->openAnim, false);
    if (entry) entry->AnimationEvent += [raised](engine::TrackEntry*, const std::string&) { *raised = true; };
  }
  // The deadline ends the wait when the animation is missing or raises no event: begun at time
  // 10.0, it ends at the first check from 12.33 on.
  const double until = engine::Time::time + 2.33;
  engine::WaitUntil opened([raised, until] { return *raised || engine::Time::time >= until; });
  co_await opened;
  // Closed before the test of self, so the input blocker goes away even if this screen was
  // destroyed during the animation.
  UIManager::CloseUI<CanvasBlockage>();
  if (!self) co_return;
  // Has to be cleared before PopPrize: a true left by an earlier claim would end the wait below at
  // once.
  self->isDoneClaim = false;
  self->PopPrize(index);
  // A destroyed screen also ends the wait, since nothing would be left to set isDoneClaim.
  engine::WaitUntil dismissed([self] { return !self || self->isDoneClaim; });
  co_await dismissed;
  if (!self) co_return;
  self->claiming_ = false;
  self->CheckGiftObjects();
  self->CheckPlayButton();
}

// Returns while the prizes are still up; ClaimRoutine learns of their dismissal through
// isDoneClaim, not through the returned coroutine.
engine::Coroutine CanvasMinigame::PopPrize(int prizeIndex) {
  return StartCoroutine(PrizeRoutine(engine::Ref<CanvasMinigame>(this), prizeIndex));
}

engine::Routine CanvasMinigame::PrizeRoutine(engine::Ref<CanvasMinigame> self, int index) {
  if (self->confettiEffect) self->confettiEffect->Play();
  MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
  std::vector<TreasureShowIcon*> shown;
  if (store) {
    const std::vector<MiniGameLevelDataFragment::RewardBundle>& bundles = store->GetRewardBundles(index);
    // Credited ahead of the display and its waits, so the grant does not depend on the player's
    // closing tap.
    store->HandleRewards(bundles);
    for (size_t kind = 0; kind < kShownKinds.size(); ++kind) {
      // Bundles of one kind are added up: gold bundles of 50 and 30 would give one icon showing
      // 80. A kind with no amount or no icon is left out of the display only, as the crediting
      // above took the whole list.
      int total = 0;
      for (const auto& b : bundles)
        if (b.rewardType == kShownKinds[kind]) total += b.num;
      TreasureShowIcon* icon = kind < self->treasureShowIcons.size() ? self->treasureShowIcons[kind].get() : nullptr;
      if (total <= 0 || !icon) continue;
      icon->SetNum(total);
      shown.push_back(icon);
    }
  }
  // Slots go by the number of icons shown, not by kind. If only gold and CLEAR are won, icons 0
  // and 2 take slots 0 and 1 of multiFormation_2.
  const auto& formation = self->Formation(shown.size());
  engine::RectTransform* homeCanvas = CanvasHome::cur ? CanvasHome::cur->canvasRect.get() : self->canvasRect.get();
  for (size_t j = 0; j < shown.size(); ++j) {
    shown[j]->SetEnable(true);
    if (j < formation.size() && formation[j]) {
      const engine::Vector2 p =
          ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(formation[j]->position(), homeCanvas);
      shown[j]->SetPos(p.x, p.y);
    }
    shown[j]->PopNormal();
  }
  self->FadeDark(true);
  // Presses during this pause are not looked at, so a hasty tap cannot dismiss the prizes while
  // they are still popping in.
  engine::WaitForSeconds settle(0.32f);
  co_await settle;
  if (!self) co_return;
  if (self->tapToContinueRect) {
    self->tapToContinueTween.Kill();
    self->tapToContinueRect->SetLocalScale({0, 0, 0});
    // The prompt begins to grow after 0.28 s and is full size at 0.60 s, but the tap wait starts
    // right away. A tap can therefore land in mid-growth, which is why the tween is killed again
    // after it.
    self->tapToContinueTween = engine::Tweens::Scale(self->tapToContinueRect.get(), 1.0f, 0.32f).SetDelay(0.28f);
    if (AssetHolder::ins) self->tapToContinueTween.SetEase(AssetHolder::ins->treasurePopShowOnDisplayCurve);
  }
  engine::WaitUntil tap(&CanvasMinigame::WaitForTap);
  co_await tap;
  if (!self) co_return;
  AudioManager::Click();
  // Lets ClaimRoutine go on to refresh gifts and buttons while the prizes are still fading away.
  self->isDoneClaim = true;
  self->tapToContinueTween.Kill();
  if (self->tapToContinueRect) self->tapToContinueRect->SetLocalScale({0, 0, 0});
  self->FadeDark(false);
  for (TreasureShowIcon* icon : shown) icon->PopDisappear();
}

// Puts the display to rest at once, without fades, so that a reopened screen shows nothing of a
// claim that closing interrupted.
void CanvasMinigame::HidePopPrize() {
  darkTween_.Kill();
  if (thirdDarkObject) thirdDarkObject->SetActive(false);
  tapToContinueTween.Kill();
  if (tapToContinueRect) tapToContinueRect->SetLocalScale({0, 0, 0});
  for (const auto& icon : treasureShowIcons)
    if (icon) icon->SetEnable(false);
}

const std::vector<engine::Ref<engine::RectTransform>>& CanvasMinigame::Formation(size_t count) const {
  const std::vector<engine::Ref<engine::RectTransform>>* f[] = {&multiFormation_1, &multiFormation_2, &multiFormation_3,
                                                                &multiFormation_4};
  // Clamping before the subtraction matters because count is unsigned: 0 gives index 0 instead of
  // wrapping around, and 4 gives index 3.
  return *f[std::clamp<size_t>(count, 1, 4) - 1];
}

void CanvasMinigame::FadeDark(bool in) {
  darkTween_.Kill();
  if (!thirdDarkObject || !thirdDarkImage) return;
  if (in) {
    // Alpha is zeroed before the object is activated, so it does not flash at its former opacity.
    thirdDarkImage->color.a = 0.0f;
    thirdDarkObject->SetActive(true);
    darkTween_ = engine::Tweens::ImageFade(thirdDarkImage.get(), 253.0f / 255.0f, 0.28f).SetEase(engine::Ease::OutSine);
    return;
  }
  // The completion callback holds this copy, so it can hide the object without going through the
  // screen, and does so only once the fade has reached 0.
  engine::Ref<engine::GameObject> target = thirdDarkObject;
  darkTween_ =
      engine::Tweens::ImageFade(thirdDarkImage.get(), 0.0f, 0.24f).SetEase(engine::Ease::Linear).OnComplete([target] {
        if (target) target->SetActive(false);
      });
}
