#pragma once
// CanvasFreeLive: the pop-up shown at home after the one-time free unlimited-lives reward. Claim
// works from 1 s of real time after the first opening: it plays the top bar's lives burst (which
// credits the pending unlimited-lives time when it lands) and closes.
#include "framework/UICanvasPrime.h"

class CanvasFreeLive : public UICanvasPrime {
 public:
  bool isCanClaim = false;
  engine::Ref<engine::GameObject> claimButton;

  void Awake() override;

  void OnOpenCanvas() override;
  void OnClaim();
};
