#pragma once
// UITreasureLevelHomePopping: a treasure level number that pops: the icon shrinks away, bursts and
// comes back at its resting scale (taken on creation, given back whenever the widget is enabled)
// with the new number.
#include "engine/core/MonoBehaviour.h"
#include "engine/media/Particles.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UITreasureLevelHomePopping : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> iconRect;
  engine::Ref<engine::Text> levelText;
  engine::Vector3 rootIconScale{1, 1, 1};
  engine::Ref<engine::ParticleSystem> popExplodeEffect;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { tween_.Kill(); }
  void SetLevel(int level);
  /// Lasts 0.48 s.
  static engine::Routine PopMorphing(engine::Ref<UITreasureLevelHomePopping> self, int level);

 private:
  engine::Tween tween_;
};
