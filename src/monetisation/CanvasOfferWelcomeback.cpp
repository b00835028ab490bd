/*
 * Runs the pop-up as two separate steps: opening parks the panel hidden and transparent above its
 * rest position, and Pop then makes it visible and slides it in. Close reverses this through a
 * tween, so the base close runs only from that tween's completion, with closing_ guarding the time
 * between. The three positions worked out in Awake are shared by all of these steps.
 */
#include "monetisation/CanvasOfferWelcomeback.h"

#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/OfferCountdown.h"
#include "monetisation/WelcomeBackDataFragment.h"

using engine::Ref;

void CanvasOfferWelcomeback::Awake() {
  UICanvasPrime::Awake();
  if (mainPanelRect) rootPos = mainPanelRect->anchoredPosition();
  // Without a UIManager both offsets are 0, so the three positions coincide and the panel only
  // fades.
  const float up = UIManager::ins ? UIManager::ins->UpperOffsetForOffer() : 0.0f;
  const float down = UIManager::ins ? UIManager::ins->BottomOffsetForOffer() : 0.0f;
  upperPos = rootPos + engine::Vector2{0, up};
  bottomPos = rootPos - engine::Vector2{0, down};
}

void CanvasOfferWelcomeback::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  closing_ = false;
  if (mainPanelRect) {
    // A slide left from an earlier showing would keep moving the panel away from upperPos.
    engine::Tweens::Kill(mainPanelRect.get());
    mainPanelRect->SetAnchoredPosition(upperPos);
  }
  if (mainPanelObject) mainPanelObject->SetActive(false);
  if (canvasGroup) {
    engine::Tweens::Kill(canvasGroup.get());
    canvasGroup->alpha = 0.0f;
    canvasGroup->interactable = true;
  }
  CheckTime();
}

// Needs OnOpenCanvas to have run first, since the slide starts from wherever that left the panel.
void CanvasOfferWelcomeback::Pop(bool isAutoPop) {
  if (canvasGroup) engine::Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.28f);
  if (mainPanelObject) mainPanelObject->SetActive(true);
  if (mainPanelRect) engine::Tweens::AnchorPos(mainPanelRect.get(), rootPos, 0.36f).SetEase(engine::Ease::OutSine);
  if (IAPPackShowEventHandler::cur)
    IAPPackShowEventHandler::cur->MarkIapShow(
        gameObject(), isAutoPop ? "home_popup" : "home_icon", IAPPackShowEventHandler::SHOW_TYPE_PACK,
        isAutoPop ? "home_popup" : "icon_home_click", iapButtonPro ? iapButtonPro->id : std::string());
}

void CanvasOfferWelcomeback::Close() {
  // A second call during the slide-out is ignored; a canvas that is not opening skips the
  // animation and goes straight to the base close.
  if (closing_ || !IsOpening()) {
    if (!IsOpening()) UICanvasPrime::Close();
    return;
  }
  closing_ = true;
  if (canvasGroup) {
    canvasGroup->interactable = false;
    engine::Tweens::GroupFade(canvasGroup.get(), 0.0f, 0.28f);
  }
  Ref<CanvasOfferWelcomeback> self(this);
  const auto done = [self] {
    if (self) self->UICanvasPrime::Close();
  };
  // With no panel there is no slide to wait for, so the close completes at once.
  if (!mainPanelRect) {
    done();
    return;
  }
  engine::Tweens::AnchorPos(mainPanelRect.get(), bottomPos, 0.28f).SetEase(engine::Ease::Linear).OnComplete(done);
}

void CanvasOfferWelcomeback::OnCloseCanvas() {
  closing_ = false;
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->IsShowingWelcomeBack = false;
}

void CanvasOfferWelcomeback::CheckTime() {
  // Stopping the previous routine keeps two countdowns from writing the same text after a
  // reopening.
  if (countDown_) StopCoroutine(countDown_);
  countDown_ = StartCoroutine(OfferCountdown(timeLeftText, [](engine::TimeSpan& left) {
    return WelcomeBackDataFragment::cur && WelcomeBackDataFragment::cur->CheckShowingWelcomeBackPack(left);
  }));
}

void CanvasOfferWelcomeback::OnClickExit() {
  AudioManager::Click();
  Close();
}

void CanvasOfferWelcomeback::OnClickIapButton(IAPButtonPro* button) {
  AudioManager::Click();
  if (!button) return;
  Ref<CanvasOfferWelcomeback> self(this);
  // The purchase may finish after the pop-up is gone, so the callback tests self again.
  IAPPrime::Buy(button->id, PLACEMENT, [self] {
    if (self) self->Close();
  });
}
