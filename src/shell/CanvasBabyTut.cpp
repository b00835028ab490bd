/*
 * Shows a hand over a chosen vehicle and runs a coroutine that hides it and sets DoneWaiting once
 * the vehicle is gone. One tween member serves both fades, so each new fade first kills the
 * previous one.
 */
#include "shell/CanvasBabyTut.h"

#include "board/vehicles/Bus.h"
#include "engine/tween/Tweens.h"
#include "framework/ExtensionMethodUltimate.h"

void CanvasBabyTut::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

void CanvasBabyTut::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  fadeTween.Kill();
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    fadeTween = engine::Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.32f);
  }
  if (handObject) handObject->SetActive(false);
  ShowTut(0);
}

void CanvasBabyTut::ShowTut(int /*step*/) {
  for (auto& board : tutBoardObjects)
    if (board) board->SetActive(false);
}

void CanvasBabyTut::Wait(Game::Scripts::Bus::Bus* bus) {
  DoneWaiting = false;
  pointedBus = bus;
  if (handRect && bus && canvas) {
    auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
    if (canvasRect)
      handRect->SetAnchoredPosition(
          ExtensionMethodUltimate::ToCanvasPosFromWorldPos(bus->transform()->position(), canvasRect, true));
  }
  if (handObject) handObject->SetActive(true);
  // Only one wait may run: an earlier one left alive would hide the hand and set DoneWaiting for
  // the previous vehicle.
  if (waitRoutine_) StopCoroutine(waitRoutine_);
  waitRoutine_ = StartCoroutine(WaitRoutine(bus));
}

engine::Routine CanvasBabyTut::WaitRoutine(engine::Ref<Game::Scripts::Bus::Bus> bus) {
  engine::Ref<CanvasBabyTut> self(this);
  // A null or destroyed vehicle counts as gone, so the wait cannot hang on it.
  engine::WaitUntil gone([bus] { return !bus || !bus->IsStayOnBusZone; });
  co_await gone;
  if (!self) co_return;
  if (self->handObject) self->handObject->SetActive(false);
  engine::WaitForSeconds settle(0.32f);
  co_await settle;
  if (!self) co_return;
  self->DoneWaiting = true;
}

void CanvasBabyTut::FadeOut() {
  fadeTween.Kill();
  engine::Ref<CanvasBabyTut> self(this);
  // With no group to fade there is no tween to complete, so close directly.
  if (!canvasGroup) return Close();
  fadeTween = engine::Tweens::GroupFade(canvasGroup.get(), 0.0f, 0.32f).OnComplete([self] {
    if (self) self->Close();
  });
}
