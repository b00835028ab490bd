#pragma once
// CanvasWinstreakLoseNoff: the warnings that leaving the level costs progress in running events,
// shown one after another with a home or a restart button (Setup picks which).
//
// - Enqueue(type) queues the type's panel (loseEventPopups, indexed by LiveOpsEventType); a type
//   without a panel is logged and skipped.
// - ShowPopup shows the next queued panel. While more remain, currentPopup is that panel and a
//   routine shows the next once it is hidden; the last one shown leaves currentPopup empty.
// - Home and Restart first dismiss the current panel; only a tap with none showing performs the
//   action (CanvasSetting::ToHomeHandle, CanvasSetting::OnReplayHandle). With three warnings the
//   first two taps dismiss and the third acts.
// Nothing in the game opens this screen yet.
#include <deque>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "features/LiveOpsEventType.h"
#include "framework/UICanvasPrime.h"

class CanvasWinstreakLoseNoff : public UICanvasPrime {
 public:
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::GameObject> homeButtonObject, homeTextObject, restartButtonObject, restartTextObject;
  std::vector<engine::Ref<engine::GameObject>> loseEventPopups;
  std::deque<engine::Ref<engine::GameObject>> popupQueue;
  engine::Ref<engine::GameObject> currentPopup;

  void OnDestroy() override;
  void OnOpenCanvas() override;
  void Setup(bool isHome);
  void Enqueue(LiveOpsEventType type);
  void ShowPopup();
  /// Hides the current panel; false when none is set.
  bool CloseCurrentPopup();
  void CleanPopup();
  void OnClickHome();
  void OnClickRestart();
  void OnClickExit();

 private:
  engine::Routine ShowNextWhenHidden(engine::Ref<engine::GameObject> shown);
  engine::Coroutine nextRoutine_;
};
