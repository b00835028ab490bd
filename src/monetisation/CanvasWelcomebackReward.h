#pragma once
// CanvasWelcomebackReward: the welcome-back reward screen (two of each booster). No path of the
// game opens it. Opening credits the reward at once ("Welcomeback"), reports
// "g_claim_7days_offline" and plays the win sound; IsOpen is true while it shows. OnClickClaim:
// the top bar's gold effect (0.76 s, no task), then close.
#include "framework/UICanvasPrime.h"

class CanvasWelcomebackReward : public UICanvasPrime {
 public:
  static inline bool IsOpen = false;

  void OnOpenCanvas() override;
  void OnCloseCanvas() override { IsOpen = false; }
  void OnClickClaim();
};
