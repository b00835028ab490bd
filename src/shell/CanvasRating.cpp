/*
 * Asks for a star rating, then thanks the player and closes. OnClickStar stores the choice,
 * OnClickSubmit either goes through CallReview or just waits, and both ways lead to ThankYou,
 * whose timer calls Close. Timers can fire after the screen has gone, so their callbacks test the
 * Ref and IsOpening first. closing_ covers the time between the start of the fade-out and the real
 * close.
 */
#include "shell/CanvasRating.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "shell/CanvasSetting.h"
#include "shell/GrandManager.h"

namespace {

engine::Tween Fade(engine::CanvasGroup* group, float to, float duration) {
  return engine::Tweens::GroupFade(group, to, duration).SetEase(engine::Ease::Linear).SetUpdate(true);
}

}  // namespace

void CanvasRating::Awake() {
  UICanvasPrime::Awake();
  engine::Ref<CanvasRating> self(this);
  auto wire = [self](const engine::Ref<engine::GameObject>& button, auto handler) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) handler(self.get());
      };
  };
  for (size_t i = 0; i < starButtons.size(); ++i) {
    // A copy per button, so that each handler keeps its own star number.
    const int index = static_cast<int>(i);
    wire(starButtons[i], [index](CanvasRating* s) { s->OnClickStar(index); });
  }
  wire(submitButton, [](CanvasRating* s) { s->OnClickSubmit(); });
  wire(noThanksButton, [](CanvasRating* s) { s->OnClickExit(); });
}

void CanvasRating::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  closing_ = false;
  IsOpen = true;
  ShowStars(4);
  // Tweens left from an earlier opening would go on changing the alphas that are reset below.
  fadeTween_.Kill();
  ratingTween_.Kill();
  thanksTween_.Kill();
  noThanksTween_.Kill();
  if (canvasGroup) {
    canvasGroup->alpha = 0.0f;
    canvasGroup->interactable = false;
  }
  if (ratingCg) ratingCg->alpha = 1.0f;
  if (thanksCg) thanksCg->alpha = 0.0f;
  if (noThanksCg) {
    noThanksCg->alpha = 0.0f;
    noThanksCg->interactable = false;
  }
  if (canvasGroup) {
    canvasGroup->interactable = true;
    fadeTween_ = Fade(canvasGroup.get(), 1.0f, 0.32f);
  }
  UIManager::CloseUI<CanvasIapShop>();
  UIManager::CloseUI<CanvasOfferRemoveAdsPack>();
  UIManager::CloseUI<CanvasSetting>();
  engine::Ref<CanvasRating> self(this);
  // The refusal button stays invisible and unusable for the first 3.26 seconds, then fades in.
  Timer::ScheduleSupreme(3.26f, [self] {
    if (!self || !self->IsOpening() || !self->noThanksCg) return;
    self->noThanksCg->interactable = true;
    self->noThanksTween_ = Fade(self->noThanksCg.get(), 1.0f, 0.42f);
  });
}

void CanvasRating::ShowStars(int index) {
  // Lights every star up to and including the index: index 2 lights three.
  for (size_t i = 0; i < starImages.size(); ++i)
    if (starImages[i]) starImages[i]->sprite = static_cast<int>(i) <= index ? onSprite : offSprite;
}

void CanvasRating::OnClickStar(int index) {
  AudioManager::Click();
  currentIndex = index;
  ShowStars(index);
}

void CanvasRating::OnClickSubmit() {
  AudioManager::Click();
  if (canvasGroup) canvasGroup->interactable = false;
  engine::Ref<CanvasRating> self(this);
  auto thanks = [self] {
    if (self && self->IsOpening()) self->ThankYou();
  };
  // Indexes count from 0, so one to three stars only wait briefly before the thanks, while four or
  // five call CallReview.
  if (currentIndex < 3) {
    Timer::ScheduleSupreme(1.0862f, thanks);
    return;
  }
  if (!GrandManager::ins) return thanks();
  GrandManager::ins->CallReview();
  // Also ends when GrandManager is gone; otherwise the thanks would never appear.
  Timer::ScheduleCondition([] { return !GrandManager::ins || !GrandManager::ins->isReviewing; }, thanks);
}

void CanvasRating::ThankYou() {
  if (ratingCg) ratingTween_ = Fade(ratingCg.get(), 0.0f, 0.28f);
  if (thanksCg) thanksTween_ = Fade(thanksCg.get(), 1.0f, 0.32f);
  engine::Ref<CanvasRating> self(this);
  Timer::ScheduleSupreme(2.12f, [self] {
    if (self && self->IsOpening()) self->Close();
  });
}

void CanvasRating::OnClickExit() {
  AudioManager::Click();
  Close();
}

void CanvasRating::Close() {
  // Further calls during the fade-out are ignored, so the base close is scheduled once.
  if (!IsOpening() || closing_) return;
  closing_ = true;
  fadeTween_.Kill();
  if (!canvasGroup) {
    UICanvasPrime::Close();
    return;
  }
  engine::Ref<CanvasRating> self(this);
  fadeTween_ = Fade(canvasGroup.get(), 0.0f, 0.24f).OnComplete([self] {
    // Calls the base version by name; a plain Close would stop at the closing_ test and the screen
    // would stay open.
    if (self) self->UICanvasPrime::Close();
  });
}

void CanvasRating::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  closing_ = false;
  IsOpen = false;
}
