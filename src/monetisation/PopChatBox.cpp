/*
 * Drives the bubble through scale tweens on popRect, with popObject switched on before growing and
 * off only after shrinking.
 */
#include "monetisation/PopChatBox.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/Timer.h"

void PopChatBox::OnEnable() {
  KillTween();
  if (popObject) popObject->SetActive(false);
}

void PopChatBox::KillTween() {
  if (popRect) engine::Tweens::Kill(popRect.get());
}

void PopChatBox::Pop() {
  AudioManager::Click();
  // A tween left from an earlier pop would fight the new one over the same scale.
  KillTween();
  if (!popObject || !popRect) return;
  popObject->SetActive(true);
  popRect->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(popRect.get(), 1.0f, 0.24f).SetEase(engine::Ease::OutSine);
  engine::Ref<PopChatBox> self(this);
  Timer::ScheduleCondition(
      [] { return engine::Input::GetPrimaryPointerDown(); },
      [self] {
        // The press may come long after Pop, so the bubble may be gone by then.
        if (!self || !self->popRect) return;
        self->KillTween();
        engine::Tweens::Scale(self->popRect.get(), 0.0f, 0.24f).SetEase(engine::Ease::OutSine).OnComplete([self] {
          if (self && self->popObject) self->popObject->SetActive(false);
        });
      });
}
