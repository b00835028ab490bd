#pragma once
// CanvasLavaQuest: the Rovi Zodod event screen: six sections, one per SectionState (the
// invitation, the lobby, the elimination board, the defeat page, the prize, the closing page). On
// opening it chooses its first section from the saved run: a defeat already shown -> Defeat; a
// prize taken -> Finish; a run started -> InProgress; else Start. It owns the tutorial's closing
// panel, which can be dismissed 2 s after it appeared; dismissing it shows the board's continue
// button. Its delayed steps end with the screen (they run on the screen's own object).
//
// Opened by the home screen's automatic check (LavaQuestDataFragment::OpenLavaQuestPanel) and by
// the home button; closed at once by the store when the day or the cooldown ends.
#include "engine/core/Core.h"
#include "liveops/LiveOpsUICanvas.h"

class CanvasLavaQuest : public LiveOpsUICanvas {
 public:
  enum class SectionState { Start = 0, FindPlayer = 1, InProgress = 2, Defeat = 3, Victory = 4, Finish = 5 };

  static inline bool IsOpen = false;
  engine::Ref<engine::GameObject> tutorialPanel;
  bool isCanCloseTutPanel = false;

  void OnOpenCanvas() override;
  /// The first section by the saved run.
  void Setup();
  void Close() override;
  void CloseImmediately() override;
  void Btn_Exit() { Close(); }

  void ShowTutPanel();
  void HideTutPanel();
  void WaitForTutPanelClose();

 private:
  static engine::Routine TutPanelWatch(engine::Ref<CanvasLavaQuest> self);
};
