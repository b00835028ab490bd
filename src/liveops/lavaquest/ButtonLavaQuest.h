#pragma once
// ButtonLavaQuest: the home screen's Rovi Zodod button: one of five looks of the saved run (not
// started after its first automatic opening, in progress with "<wins>/7", waiting for the
// cooldown, prize ready, prize taken); hidden once the run is closed for the day. It reads the
// store and never changes it; the home screen rebuilds it (CanvasHome::CheckLavaQuestButtonState).
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class LavaQuestDataFragment;

class ButtonLavaQuest : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> obj_noti;
  engine::Ref<engine::GameObject> obj_notStart;
  engine::Ref<engine::GameObject> obj_waiting;
  engine::Ref<engine::GameObject> obj_open;
  engine::Ref<engine::GameObject> obj_inprogress;
  engine::Ref<engine::GameObject> obj_finish;
  engine::Ref<engine::Text> text_progress;

  /// Opens the event screen (the button's click).
  void ShowLavaQuestUI();
  void HideAllObj();
  /// Shows the look of the run (see the contract); false when the run is closed or a look was
  /// shown, true when none applies.
  bool CheckState(LavaQuestDataFragment* data);
  void ShowNotStartedState();
  void ShowInprogressState(int wins);
  void ShowWaitingState();
  void ShowFinishedState();
  void ShowOpenState();
  void SetNotiState(bool on);
};
