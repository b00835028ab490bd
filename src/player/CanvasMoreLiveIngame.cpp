/*
 * Wraps the base dialog so that it ends in one of two ways: obtained lives restart the level, and
 * any other close returns to the lose screen. The flag shouldBackToLoseCanvas, set on opening,
 * decides between them.
 */
#include "player/CanvasMoreLiveIngame.h"

#include "framework/UIManager.h"
#include "player/PlayerGameLinks.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasWarning.h"

void CanvasMoreLiveIngame::OnOpenCanvas() {
  CanvasGetMoreLives::OnOpenCanvas();
  shouldBackToLoseCanvas = true;
  if (auto* bar = UIManager::OpenUI<CanvasFloatingStuff>()) {
    bar->ShowLiveRect(false);
    bar->SetHighLightGold(true);
  }
}

void CanvasMoreLiveIngame::OnCloseCanvas() {
  CanvasGetMoreLives::OnCloseCanvas();
  if (shouldBackToLoseCanvas) {
    shouldBackToLoseCanvas = false;
    CanvasLose::ReturnToFinalPanel();
  }
}

void CanvasMoreLiveIngame::ProcessFreeLive() {
  // Cleared before the base call and the restart, because a close that follows would otherwise
  // bring back the lose screen over the retried level.
  shouldBackToLoseCanvas = false;
  CanvasGetMoreLives::ProcessFreeLive();
  CanvasWarning::OnRetry();
}

void CanvasMoreLiveIngame::ProcessAddLives(int amount) {
  // Cleared first here too: the base call refreshes the display, which can itself close the
  // dialog.
  shouldBackToLoseCanvas = false;
  CanvasGetMoreLives::ProcessAddLives(amount);
  CanvasWarning::OnRetry();
}

namespace {
// Lives full again: this dialog closes.
[[maybe_unused]] const bool kPlayerLinks = [] {
  PlayerGameLinks::Get().closeMoreLiveIngame = [] { UIManager::CloseUI<CanvasMoreLiveIngame>(); };
  return true;
}();
}  // namespace
