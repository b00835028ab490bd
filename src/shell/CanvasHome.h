#pragma once
// CanvasHome: the home screen between levels (static cur, set when it wakes): the level label, the
// Play button (styled by UIHomePLayButtonSwitcher) and the arrival queue. The game manager opens
// it at every arrival home, above the top bar.
//
// OnClickPlay: click sound and "BUTTON_PLAY"; with a life or unlimited lives the level starts
// through the game manager's delayed transit, else the get-more-lives dialog opens.
//
// Opening: the level label shows the player's level number; then the arrival queue is built (each
// feature that has an arrival pop-up appends its routine, in the feature order) and run by a
// routine of the home screen: one routine after the other, each to its end, so it stops when the
// screen closes. Buttons of features that are not part of the game stay hidden.
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/UICanvasPrime.h"

class CanvasHome : public UICanvasPrime {
 public:
  /// One arrival pop-up: a routine that ends when its pop-up has closed.
  using ArrivalRoutine = std::function<engine::Routine()>;

  static inline engine::Ref<CanvasHome> cur;
  static inline bool IsNeedToPopMinigame = false;

  engine::Ref<LocalizeStringFormatter> playLevelText;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::RectTransform> profileButtonRect;
  engine::Ref<engine::RectTransform> settingButtonRect;
  engine::Ref<engine::RectTransform> homeTreasureRect;
  engine::Ref<engine::RectTransform> homeButtonsRect;

  void Awake() override;
  void OnOpenCanvas() override;

  void OnClickPlay();
  // ---- Settings button (its Button sits on settingButtonRect's object; the profile button is
  // ProfileHome, a component of profileButtonRect's object) ----
  /// Click sound, "BUTTON_SETTING", CanvasSetting opens.
  void OnClickSetting();
  // ---- end of the settings button ----

  /// The arrival queue of this opening, in order. Empty while no feature with an arrival pop-up
  /// is part of the game.
  std::vector<ArrivalRoutine> BuildArrivalQueue();
  /// Runs the routines one after the other on the home screen.
  void RunArrivalQueue(std::vector<ArrivalRoutine> list);

 private:
  static engine::Routine QueueRunner(engine::Ref<CanvasHome> self, std::vector<ArrivalRoutine> list);
};
