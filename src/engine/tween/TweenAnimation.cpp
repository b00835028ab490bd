/*
 * Turns the component's fields into one tween of the target transform and keeps its handle in
 * tween_. The first Play records the target's current value; a later one that finds no active
 * tween writes that value back before the factory call, so repeated plays cover the same stretch.
 * Kill drops the handle but keeps the recorded start for the next Play.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Transform* TweenAnimation::Target() { return target ? target.get() : transform(); }

// Fills only the field of the current kind, so animationType has to stay the same between the
// first Play and later ones.
void TweenAnimation::SaveStart(Transform* t) {
  switch (animationType) {
    case Kind::Move:
      startV3_ = t->position();
      break;
    case Kind::LocalMove:
      startV3_ = t->localPosition();
      break;
    case Kind::Scale:
      startV3_ = t->localScale();
      break;
    case Kind::Rotate:
      startRotation_ = t->rotation();
      break;
    case Kind::LocalRotate:
      startRotation_ = t->localRotation();
      break;
    case Kind::Fade:
      if (auto* g = t->GetComponent<CanvasGroup>())
        startFloat_ = g->alpha;
      else if (auto* i = t->GetComponent<Image>())
        startFloat_ = i->color.a;
      break;
  }
}

void TweenAnimation::RestoreStart(Transform* t) {
  switch (animationType) {
    case Kind::Move:
      t->SetPosition(startV3_);
      break;
    case Kind::LocalMove:
      t->SetLocalPosition(startV3_);
      break;
    case Kind::Scale:
      t->SetLocalScale(startV3_);
      break;
    case Kind::Rotate:
      t->SetRotation(startRotation_);
      break;
    case Kind::LocalRotate:
      t->SetLocalRotation(startRotation_);
      break;
    case Kind::Fade:
      // Same order as in SaveStart, CanvasGroup before Image, so the alpha goes back to the
      // component it was read from.
      if (auto* g = t->GetComponent<CanvasGroup>())
        g->alpha = startFloat_;
      else if (auto* i = t->GetComponent<Image>())
        i->color.a = startFloat_;
      break;
  }
}

void TweenAnimation::Play() {
  if (tween_.IsActive()) return;
  Transform* t = Target();
  if (!started_) {
    SaveStart(t);
    started_ = true;
  } else {
    // A Move from x = 0 to 10 killed at 3 jumps back to 0 here, before any delay; left at 3, the
    // new tween would start from there.
    RestoreStart(t);
  }
  Tween made;
  switch (animationType) {
    case Kind::Move:
      made = Tweens::Move(t, endValueV3, duration);
      break;
    case Kind::LocalMove:
      made = Tweens::LocalMove(t, endValueV3, duration);
      break;
    case Kind::Scale:
      made = Tweens::Scale(t, endValueV3, duration);
      break;
    case Kind::Rotate:
      made = Tweens::Rotate(t, endValueV3, duration);
      break;
    case Kind::LocalRotate:
      made = Tweens::LocalRotate(t, endValueV3, duration);
      break;
    case Kind::Fade:
      if (auto* g = t->GetComponent<CanvasGroup>()) {
        made = Tweens::GroupFade(g, endValueFloat, duration);
      } else if (auto* i = t->GetComponent<Image>()) {
        made = Tweens::ImageFade(i, endValueFloat, duration);
      } else {
        Debug::LogWarningFormat("TweenAnimation on {}: a fade needs a CanvasGroup or an Image", t->name());
        return;
      }
      break;
  }
  made.SetEase(easeType).SetDelay(delay).SetLoops(loops, loopType).SetUpdate(ignoreTimeScale);
  if (isRelative) made.SetRelative(true);
  tween_ = made;
  ++playCount_;
}

void TweenAnimation::Kill() {
  if (tween_.IsActive()) tween_.Kill();
  tween_ = Tween();
}

}  // namespace engine
