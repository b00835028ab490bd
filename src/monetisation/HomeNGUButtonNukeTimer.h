#pragma once
// HomeNGUButtonNukeTimer: watches the never-give-up window for the home button. While enabled,
// once a second: stops when the window is not enabled; when the window has closed, asks the home
// screen to re-check its never-give-up button and stops. It writes no text.
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

class HomeNGUButtonNukeTimer : public engine::MonoBehaviour {
 public:
  void OnEnable() override;

 private:
  static engine::Routine Watch(engine::Ref<HomeNGUButtonNukeTimer> self);
};
