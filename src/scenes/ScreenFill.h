#pragma once
// ScreenFill: keeps a screen's full-size rect (the "Full" node under a screen template's root) as
// large as the canvas the screen opened in, centred on it. A template's root is a plain
// Transform, so stretch anchors alone would give the node an empty parent rect; this sets its
// size from the root canvas's rect whenever that differs (checked in LateUpdate, before the
// frame's UI layout, and when enabled).
#include "engine/core/Core.h"

namespace velorim::scenes {

class ScreenFill : public engine::MonoBehaviour {
 public:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};

}  // namespace velorim::scenes
