/*
 * Grows the reward bubble on a tap and shrinks it again on the next pointer press. The tap handler
 * and the hide coroutine share popTween, so each kills the running tween before starting its own;
 * otherwise two tweens would pull one scale in opposite directions. When there is a popRect, the
 * bubble is switched off only as the shrink completes, so the shrink stays visible.
 */
#include "features/WinstreakChest.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasWinstreak.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"

void WinstreakChest::OnEnable() {
  popTween.Kill();
  if (popObject) popObject->SetActive(false);
}

void WinstreakChest::OnDestroy() { popTween.Kill(); }

void WinstreakChest::OnClickChest() {
  if (WinstreakDataFragment::cur && WinstreakDataFragment::cur->IsOutLevel()) return;
  if (CanvasWinstreak::cur && CanvasWinstreak::cur->IsClaimReady()) return;
  AudioManager::Click();
  if (popObject) popObject->SetActive(true);
  popTween.Kill();
  if (popRect) {
    popRect->SetLocalScale({0, 0, 0});
    popTween = engine::Tweens::Scale(popRect.get(), 1.0f, 0.24f).SetEase(engine::Ease::OutSine);
  }
  // A routine left over from an earlier tap would also react to the next press, so it is stopped
  // first.
  if (hideRoutine_) StopCoroutine(hideRoutine_);
  hideRoutine_ = StartCoroutine(HideOnNextPress(engine::Ref<WinstreakChest>(this)));
}

engine::Routine WinstreakChest::HideOnNextPress(engine::Ref<WinstreakChest> self) {
  engine::NextFrame frame;  // the press that opened the bubble is not the next one
  co_await frame;
  engine::WaitUntil pressed([] { return engine::Input::GetPrimaryPointerDown(); });
  co_await pressed;
  if (!self) co_return;
  self->popTween.Kill();
  if (!self->popRect) {
    if (self->popObject) self->popObject->SetActive(false);
    co_return;
  }
  engine::Ref<engine::GameObject> bubble = self->popObject;
  self->popTween =
      engine::Tweens::Scale(self->popRect.get(), 0.0f, 0.24f).SetEase(engine::Ease::OutSine).OnComplete([bubble] {
        if (bubble) bubble->SetActive(false);
      });
}

void WinstreakChest::SetPos(engine::Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

// Index 0 looks for entry -1, which matches nothing, so it hides all the bubbles.
void WinstreakChest::SetRewardBubble(int index) {
  for (size_t i = 0; i < chestRewardBubbleObjects.size(); ++i)
    if (chestRewardBubbleObjects[i]) chestRewardBubbleObjects[i]->SetActive(static_cast<int>(i) == index - 1);
}
