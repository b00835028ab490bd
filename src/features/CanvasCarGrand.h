#pragma once
// CanvasCarGrand: the car race screen: five lanes (one per racer of the race record), the day's
// progress bar and countdown, the start, "ended" and lose pop-ups and the finish animations.
//
// - Opening pops the panel in, lifts the background above the banner advertisement (its adaptive
//   height times the screen density) unless ads are removed, shows the test button only in
//   marketing mode and writes the target into the start texts ("10" in the start text becomes
//   the target).
// - Setup(raceStatus) lays the screen out from the record; PlayerWin / PlayerLose then play the
//   finish: the player's (PlayerWin: place reward through LineCarRace::HandleOnClaim) or the
//   rival's that took third place.
// - The field of a new race: SetUpBotData seats the player (id 0, the profile's own avatar, frame
//   and name) and four rivals whose levels depend on the race (one strong seat at Advanced,
//   Expert, Master for races 0, 1, 2; the others below it; none from race 3), each joining at the
//   trusted now with score 0 (names, avatars and frames as RaceRivalDraw.h draws them).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/LineCarRace.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/UICanvasPrime.h"

class CanvasCarGrand : public UICanvasPrime {
 public:
  /// The race index the screen last laid out (written only by Setup).
  static inline int32_t CachedRaceIndex = 0;

  std::vector<engine::Ref<LineCarRace>> lineCarRaces;
  engine::Ref<engine::GameObject> obj_popupStart, obj_popupLaunch, obj_popupEnded, obj_canRace, obj_popupLose, obj_tut;
  engine::Ref<engine::GameObject> obj_buttonClose;
  engine::Ref<engine::Text> txt_time, txt_time1, txt_time2;
  engine::Ref<engine::Image> img_processRace;
  engine::Ref<engine::RectTransform> progressCar;
  engine::Ref<LocalizeStringFormatter> missionText;
  engine::Ref<engine::Text> startDesText;
  engine::Ref<engine::RectTransform> img_bg;
  engine::Ref<engine::RectTransform> infoButtonRect, closeButtonRect, closeTutButtonRect;
  engine::Ref<engine::GameObject> obj_buttonCheat, obj_panelCheat;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  std::string endText, stringTime;

  void Awake() override;
  void OnDestroy() override { popTween.Kill(); }
  void OnOpenCanvas() override;
  void OnEnable() override;
  void Update() override;

  void Setup(int raceStatus);
  /// Replaces "10" in the start text by the target.
  void OverrideWinNum();
  void SetUpProcess();
  void Btn_Start();
  void Btn_showInfo();
  void Btn_closeTut();
  void Btn_close();
  void Btn_ClosePopupEnded();
  void Btn_ClosePopupLose();
  void Btn_openCheat();
  void Btn_closeCheat();
  void Btn_cheatTop(int top);
  void Btn_cheatPlayerLose();
  void PlayerWin();
  void BotWin(int indexWin);

  /// Builds the field of the current race in the race store (nothing without a store).
  static void SetUpBotData();
  /// Stores a new racer at `index` (0..4) of the race store's field.
  static void CreateUser(int index, int level, int racePlayerType, int id);
  /// Lanes of the three highest scores, highest first (a lower index wins a tie).
  static std::vector<int> DisplayRanks(const std::vector<int>& scores);
  /// The player's place from the podium: 0, 1, 2, or -1.
  static int PlayerPlace();

 private:
  static engine::Routine LaneLayout(engine::Ref<CanvasCarGrand> self, int raceStatus);
  static engine::Routine Arrival(engine::Ref<CanvasCarGrand> self);
  static engine::Routine Finish(engine::Ref<CanvasCarGrand> self, int lane);
  static engine::Routine PopStartText(engine::Ref<CanvasCarGrand> self);
  void ShowCountdown(const std::string& text);
  std::string startTemplate_;
  engine::Coroutine layout_, arrival_, finish_;
};
