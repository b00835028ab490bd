/*
 * Shows a brief notice over a button when no rewarded advertisement is available. Noff finds and
 * opens the screen, converts the button's position to this canvas and hands a start and end point
 * to Play. Play chains three tweens (rise, hold, fade) through the single handle outOfSlotTween,
 * so StopTween can end whichever stage is running, both on a restart and on closing.
 */
#include "monetisation/CanvasNoAdsAvailableNoff.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/MaxManager.h"

void CanvasNoAdsAvailableNoff::Noff(engine::RectTransform* buttonRect) {
  // A missing MaxManager counts as no advertisement, so the notice is shown.
  if (MaxManager::Ins && MaxManager::Ins->isRewardedVideoAvailable()) return;
  CanvasNoAdsAvailableNoff* screen = UIManager::GetUICanvas<CanvasNoAdsAvailableNoff>();
  if (!screen) return;
  if (!screen->IsOpening()) screen->Open();
  // Play uses outOfSlotNoffRect without a check of its own, so it must be tested here. The screen
  // is already open by now and stays open if a rect is missing.
  if (!buttonRect || !screen->canvasRect || !screen->outOfSlotNoffRect) return;
  engine::Vector2 start = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(buttonRect->position(),
                                                                                             screen->canvasRect.get());
  start.y += 96.0f;
  // With the button at y = 200 and a move offset of 50, the notice starts at 296 and ends at 346;
  // x does not change.
  engine::Vector2 end = start;
  end.y += screen->outOfSlotMoveOffset;
  screen->Play(start, end);
}

void CanvasNoAdsAvailableNoff::StopTween() {
  outOfSlotTween.Kill();
  outOfSlotTween = {};
}

void CanvasNoAdsAvailableNoff::Play(engine::Vector2 start, engine::Vector2 end) {
  // The old chain is stopped first, otherwise its callbacks would keep writing the same position
  // and alpha.
  StopTween();
  if (outOfSlotNoffObject) outOfSlotNoffObject->SetActive(true);
  outOfSlotNoffRect->SetAnchoredPosition(start);
  if (outOfSlotCg) outOfSlotCg->alpha = 0.0f;
  engine::Ref<CanvasNoAdsAvailableNoff> self(this);
  outOfSlotTween = engine::Tweens::Float(0.0f, 1.0f, 0.38f,
                                         [self, start, end](float t) {
                                           if (!self) return;
                                           // Clamping keeps the notice on the path between start
                                           // and end: t = 0.5 puts it halfway.
                                           const float k = std::clamp(t, 0.0f, 1.0f);
                                           if (self->outOfSlotNoffRect)
                                             self->outOfSlotNoffRect->SetAnchoredPosition(start + (end - start) * k);
                                           if (self->outOfSlotCg) self->outOfSlotCg->alpha = t;
                                         })
                       .SetEase(engine::Ease::OutSine)
                       .OnComplete([self] {
                         if (!self) return;
                         // Each stage replaces the stored handle as it starts; a stage left out of
                         // it could not be stopped by StopTween.
                         self->outOfSlotTween = engine::Tweens::DelayedCall(1.24f, [self] {
                           if (!self) return;
                           self->outOfSlotTween = engine::Tweens::Float(1.0f, 0.0f, 0.32f, [self](float a) {
                                                    if (self && self->outOfSlotCg) self->outOfSlotCg->alpha = a;
                                                  }).SetEase(engine::Ease::Linear);
                         });
                       });
}

void CanvasNoAdsAvailableNoff::OnCloseCanvas() {
  StopTween();
  if (outOfSlotNoffObject) outOfSlotNoffObject->SetActive(false);
}
