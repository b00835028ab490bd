#pragma once
// CanvasWarning: the warning before a level that is not over is abandoned, opened from the
// in-level settings with QuitLevel (Home) or Retry (Replay). It shows what the player is about to
// lose, one warning per quit tap (unlimited lives or lives), then quits: the interstitial pacing
// ("SETTING_HOME"), one life ("BACK_HOME") and home. Restart takes one life ("RETRY") and, with a
// life left, restarts through the pacing ("SETTING_REPLAY"); with none, the settings' more-lives
// dialog opens.
//
// OnRetry(): the restart without taking a life, which the more-lives dialogs call once lives were
// bought or given: the pacing ("SETTING_REPLAY"); when it is done the side lineups and the conveyor
// recall their passengers, the loss is logged as "restart" (DataManager::LogFail) and the level
// is entered again (GrandManager::InToGame).
#include <deque>
#include <vector>

#include "framework/UICanvasPrime.h"
#include "shell/CanvasLose.h"

enum class WarningType { QuitLevel = 0, Retry = 1 };

class CanvasWarning : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasWarning> cur;

  std::vector<engine::Ref<engine::GameObject>> warningObjects;    // by WarningType
  std::vector<engine::Ref<engine::GameObject>> warningResources;  // by WarningResourceType
  engine::Ref<engine::GameObject> quitButtonObject;
  engine::Ref<engine::GameObject> retryButtonObject;
  std::deque<WarningResourceType> pendingResourceWarnings;

  void Awake() override;
  void OnOpenCanvas() override;
  void InitType(WarningType type);

  void Btn_QuitLevel();
  void Btn_Retry();
  static void OnRetry();

 private:
  void ShowNextWarning();
  static void RestartSteps();
};
