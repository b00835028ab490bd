#pragma once
// CPBItemIcon: a prize icon that rises out of an opened jigsaw chest (CanvasPuzzleBreak). Pop
// shows it at scale 0, grows it to its scene scale in 0.32 s (out-bounce), lifts it 240 units in
// 1.72 s (in-quad) and fades it out on alphaCurve in 1.68 s, then hides it.
#include "engine/core/Core.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class CPBItemIcon : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> rectransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);

  void Awake() override;
  void OnDestroy() override;
  void Pop();
  void TurnOff();

 private:
  engine::Vector3 rootScale_{1, 1, 1};
  engine::Vector2 rootPos_;
  engine::Tween scale_, rise_, fade_;
};
