#pragma once
// CanvasMoreLiveIngame: the get-more-lives dialog opened by the lose screen's Retry without a life.
// Lives bought or given restart the level (CanvasWarning::OnRetry); closed without them, it goes
// back to the lose screen's give-up panel (CanvasLose::PopSecond). While open the top bar shows
// the gold counter above it and hides the lives widget.
#include "player/CanvasGetMoreLives.h"

class CanvasMoreLiveIngame : public CanvasGetMoreLives {
 public:
  bool shouldBackToLoseCanvas = false;

  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  void ProcessFreeLive() override;
  void ProcessAddLives(int amount) override;
};
