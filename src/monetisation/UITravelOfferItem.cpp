/*
 * Draws one milestone row of the travel offer, reading its state from TravelOfferDataFragment
 * through ItemIndex. Setup binds the row to a milestone and undoes what Disappear and Unlock left
 * behind, so it comes before the other calls. SetProgressBar, Disappear and Unlock then animate
 * the row without changing the offer's data.
 */
#include "monetisation/UITravelOfferItem.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/AudioManager.h"
#include "monetisation/TravelOfferDataFragment.h"

namespace {

std::string Fraction(int cur, int tar) { return std::to_string(cur) + "/" + std::to_string(tar); }

}  // namespace

int UITravelOfferItem::Target() const {
  return TravelOfferDataFragment::cur ? TravelOfferDataFragment::cur->GetTargetOnMilestone(ItemIndex) : 0;
}

bool UITravelOfferItem::IsClaimed() const {
  return TravelOfferDataFragment::cur && TravelOfferDataFragment::cur->IsClaimOnIndex(ItemIndex);
}

bool UITravelOfferItem::IsClaimable() const {
  return TravelOfferDataFragment::cur && !IsClaimed() && TravelOfferDataFragment::cur->LevelPassed() >= Target();
}

void UITravelOfferItem::Setup(int i) {
  ItemIndex = i;
  // A fade still running would overwrite the scale, height and alpha restored below.
  fadeTween.Kill();
  if (rectTransform) {
    rectTransform->SetLocalScale({1, 1, 1});
    rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, rootHeight});
  }
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  if (!travel) return;
  if (itemObject) itemObject->SetActive(!IsClaimed());
  // A claimed row is hidden, so the rest of its content is left as it was.
  if (IsClaimed()) return;
  if (goldText) goldText->text = std::to_string(travel->GetGoldBaseOnIndex(i));
  SetLook(travel->LevelPassed() >= Target(), false);
  if (lockObject) lockObject->SetActive(!travel->IsPackBought());
  if (!travel->IsPackBought() && lockAnim && lockAnim->animationState())
    lockAnim->animationState()->SetAnimation(0, lockIdleAnim, true);
  // Unlock shrinks the lock to zero, so its scale is set again for the next use.
  if (lockRect) lockRect->SetLocalScale({lockScale, lockScale, lockScale});
  if (winText) winText->SetAllParam(std::to_string(Target()), "");
}

// Switches background and state objects together; the sound and effect are only for the moment a
// target is reached on screen.
void UITravelOfferItem::SetLook(bool reached, bool withEffect) {
  if (bgImage) bgImage->sprite = reached ? claimBgSprite : normalBgSprite;
  if (claimStateObject) claimStateObject->SetActive(reached);
  if (normalStateObject) normalStateObject->SetActive(!reached);
  if (!withEffect) return;
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::PopItem);
  if (popEffect) popEffect->Play();
}

void UITravelOfferItem::SetProgressBar(bool animated, float duration) {
  const int tar = Target();
  // Wins are capped at the target, so 25 wins on a target of 20 read 20/20.
  const int cur = TravelOfferDataFragment::cur ? std::min(TravelOfferDataFragment::cur->LevelPassed(), tar) : 0;
  progressBarTween.Kill();
  // The zero test avoids a division by zero.
  const float share = tar > 0 ? static_cast<float>(cur) / static_cast<float>(tar) : 0.0f;
  if (!animated) {
    if (progressBarText) progressBarText->text = Fraction(cur, tar);
    if (progressBarImage) progressBarImage->SetFillAmount(share);
    return;
  }
  engine::Ref<UITravelOfferItem> self(this);
  // The tween runs a share p from 0 to 1 and derives both text and bar from it. With 7 wins of 20,
  // p = 0.5 shows 3/20 (3.5 rounded down) and fills 0.175.
  progressBarTween = engine::Tweens::Float(
                         0.0f, 1.0f, duration,
                         [self, cur, tar, share](float p) {
                           if (!self) return;
                           if (self->progressBarText)
                             self->progressBarText->text =
                                 Fraction(static_cast<int>(std::floor(p * static_cast<float>(cur))), tar);
                           if (self->progressBarImage) self->progressBarImage->SetFillAmount(p * share);
                         },
                         this)
                         .OnComplete([self, cur, tar] {
                           // The reached look waits for the bar to fill; a row short of its target
                           // keeps its current look.
                           if (self && cur >= tar) self->SetLook(true, true);
                         });
}

// Sets the row to the point where an animated SetProgressBar begins, including the unreached look,
// which that animation replaces only at its end.
void UITravelOfferItem::EmptyProgressBar() {
  progressBarTween.Kill();
  if (progressBarText) progressBarText->text = Fraction(0, Target());
  if (progressBarImage) progressBarImage->SetFillAmount(0.0f);
  SetLook(false, false);
}

// Ends with the object still active at zero size and alpha; Setup is what deactivates a claimed
// row.
void UITravelOfferItem::Disappear() {
  fadeTween.Kill();
  engine::Ref<UITravelOfferItem> self(this);
  fadeTween = engine::Tweens::Float(
      1.0f, 0.0f, 0.32f,
      [self](float p) {
        if (!self) return;
        if (self->rectTransform) {
          self->rectTransform->SetLocalScale({p, p, p});
          self->rectTransform->SetSizeDelta({self->rectTransform->sizeDelta().x, self->rootHeight * p});
          // The parent layout is rebuilt at each step, so neighbouring rows close the gap as the
          // height shrinks.
          if (auto* parent = dynamic_cast<engine::RectTransform*>(self->rectTransform->parent()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        }
        if (self->canvasGroup) self->canvasGroup->alpha = p;
      },
      this);
}

void UITravelOfferItem::Unlock() {
  engine::Ref<UITravelOfferItem> self(this);
  // Holds its own reference to the row, since it may run only when the opening animation
  // completes.
  const auto shrink = [self] {
    if (self && self->lockRect) engine::Tweens::Scale(self->lockRect.get(), 0.0f, 0.32f);
  };
  engine::AnimationState* state = lockAnim ? lockAnim->animationState() : nullptr;
  std::shared_ptr<engine::TrackEntry> entry = state ? state->SetAnimation(0, lockOpenAnim, false) : nullptr;
  // With no animation to wait for, the lock shrinks at once instead of staying on screen.
  if (!entry) {
    shrink();
    return;
  }
  entry->Complete += [shrink](engine::TrackEntry*) { shrink(); };
}
