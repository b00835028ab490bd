#pragma once
// CanvasInet: the no-connection screen. The game manager opens it while the device is offline; it
// has no behaviour of its own except its close step: whenever it closes, for whatever reason, it
// re-arms the game manager's connectivity check (GrandManager::isNet = true), so while the device
// stays offline the next frame's check opens it again.
#include "framework/UICanvasPrime.h"

class CanvasInet : public UICanvasPrime {
 public:
  void OnCloseCanvas() override;
};
