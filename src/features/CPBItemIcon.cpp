/*
 * Plays a prize icon's pop from the pose saved in Awake, using three tweens that run side by side.
 * Pop kills whatever is left of an earlier run and resets the pose first, so it can be called
 * again in mid-flight.
 */
#include "features/CPBItemIcon.h"

#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"

void CPBItemIcon::Awake() {
  if (!rectransform) return;
  rootScale_ = rectransform->localScale();
  rootPos_ = rectransform->anchoredPosition();
}

void CPBItemIcon::OnDestroy() {
  scale_.Kill();
  rise_.Kill();
  fade_.Kill();
}

void CPBItemIcon::Pop() {
  if (!rectransform) return;
  scale_.Kill();
  rise_.Kill();
  fade_.Kill();
  gameObject()->SetActive(true);
  rectransform->SetAnchoredPosition(rootPos_);
  rectransform->SetLocalScale({0, 0, 0});
  scale_ = engine::Tweens::Scale(rectransform.get(), rootScale_, 0.32f).SetEase(engine::Ease::OutBounce);
  // The fade ends first and hides the icon at 1.68 s, when the in-quad rise has covered about 229
  // of its 240 units.
  rise_ = engine::Tweens::AnchorPos(rectransform.get(), rootPos_ + engine::Vector2{0, 240}, 1.72f)
              .SetEase(engine::Ease::InQuad);
  engine::Ref<CPBItemIcon> self(this);
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  // The tweened number is the curve's time, not the alpha: on the default curve 0.25 gives alpha
  // 0.75.
  fade_ = engine::Tweens::Float(0.0f, 1.0f, 1.68f, [self](float t) {
            if (self && self->canvasGroup) self->canvasGroup->alpha = self->alphaCurve.Evaluate(t);
          }).OnComplete([self] {
    if (self) self->TurnOff();
  });
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::MinionOnBoard);
}

void CPBItemIcon::TurnOff() { gameObject()->SetActive(false); }
