#pragma once
// TutorialStep: one step of the Rovi Zodod board tutorial: what it does when it starts and when
// it ends (scene-bound actions).
#include "engine/core/Core.h"

class TutorialStep : public engine::MonoBehaviour {
 public:
  engine::Event<> startActions;
  engine::Event<> endActions;

  void Invoke() { startActions.Invoke(); }
  void End() { endActions.Invoke(); }
};
