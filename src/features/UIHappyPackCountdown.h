#pragma once
// UIHappyPackCountdown: watches the jigsaw pack offer on the home screen. While active it asks
// PuzzleBreakDataFragment::CheckEventPackAvailable once per second of scaled time; when the pack
// stops being available it hides targetObject and has the home screen re-check its pack button.
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

class UIHappyPackCountdown : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> targetObject;

  void OnEnable() override;

 private:
  static engine::Routine Watch(engine::Ref<UIHappyPackCountdown> self);
};
