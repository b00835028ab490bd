/*
 * Replays a scale tween on the assigned panel, or on the component's own transform when none is
 * set, at every enable.
 */
#include "shell/PopupEffect.h"

#include "engine/tween/Tweens.h"
#include "framework/UIManager.h"

void PopupEffect::OnEnable() {
  engine::Transform* t = panel ? panel.get() : transform();
  tween.Kill();
  t->SetLocalScale({0.05f, 0.05f, 0.05f});
  tween = engine::Tweens::Scale(t, 1.0f, 0.24f).SetUpdate(true);
  if (UIManager::ins)
    tween.SetEase(UIManager::ins->popCanvasCurve);
  else
    tween.SetEase(engine::Ease::Linear);
}
