#pragma once
// CanvasSpaceMission: the space mission screen: one rocket lane per racer of the mission record,
// the mission's title, planet, rules and lose texts, the day's countdown and the start, "ended"
// and lose pop-ups.
//
// - Opening pops the panel in, lifts the background above the banner advertisement (its adaptive
//   height times the screen density) unless ads are removed and shows the test button only in
//   marketing mode.
// - Setup(indexWin, activeRocket) lays the screen out for the current mission and, for indexWin
//   0 (the player) or 1..4 (a rival), plays that finish. The player's win grants the mission
//   prize with the index change at once (SpaceMissionDataFragment::GrantWin); the chest frame
//   that follows only shows it, so a closed screen or a kill loses nothing.
// - The field of a new mission: SetUpBotData seats the player (never dropping out) and the
//   mission's rivals (2, 3, 4): one strong seat at Advanced, Expert, Master with a drawn drop-out
//   score (1..7, 2..8, 3..9), the others below it, of which the first never drops out and the rest
//   draw one too; none from mission 3.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/LineSpaceMission.h"
#include "framework/UICanvasPrime.h"

class CanvasSpaceMission : public UICanvasPrime {
 public:
  std::vector<engine::Ref<LineSpaceMission>> lineSpaceMissions;
  int numPlayer = 3;
  engine::Ref<engine::GameObject> obj_popupStart, obj_popupLaunch, obj_popupCanPlay, obj_popupEnded, obj_popupLose,
      obj_tut;
  std::vector<engine::Ref<engine::GameObject>> obj_titles, img_themes;
  engine::Ref<engine::Text> txt_title, txt_plane, txt_description, txt_lose;
  engine::Ref<engine::Text> txt_time, txt_time1, txt_time2;
  engine::Ref<engine::Image> img_progress_tut;
  engine::Ref<engine::RectTransform> img_bg;
  engine::Ref<engine::RectTransform> button_1, button_2, button_3;
  engine::Ref<engine::GameObject> obj_cheat, obj_cheatPanel;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  std::string endText, stringTime;
  /// The language TestLanguage switches to (an index of the 14 codes; above 12 gives "vi").
  int languageIndex = 0;

  void Awake() override;
  void OnDestroy() override { popTween.Kill(); }
  void OnOpenCanvas() override;
  void OnEnable() override;
  void Update() override;

  void Setup(int indexWin, bool activeRocket);
  void Btn_Start();
  void Btn_showInfo();
  void Btn_closeTut();
  void Btn_close();
  void Btn_ClosePopupEnd();
  void Btn_ClosePopupLose();
  void Btn_openCheat();
  void Btn_closeCheat();
  void Btn_cheatPlayerWin();
  void Btn_cheatPlayerLose();
  void PlayerWin();
  void BotWin(int indexWin);
  /// Switches the language and writes mission `missionIndex`'s four texts (a test aid).
  void TestLanguage();

  static void SetUpBotData();
  static void CreateUser(int index, int level, int spacePlayerType, int deathScore);
  /// The leader among the first `count` scores: the lowest index of the highest score above 0;
  /// -1 when every score is 0.
  static int Leader(const std::vector<int>& scores, int count);
  /// The localised, upper-cased texts of mission m: title, planet, rules (its digit replaced by the
  /// target when `replaceDigit`), lose.
  static std::vector<std::string> MissionTexts(int m, bool replaceDigit);

 private:
  static engine::Routine LaneLayout(engine::Ref<CanvasSpaceMission> self, int m, int numGame, int indexWin,
                                    bool activeRocket);
  static engine::Routine Arrival(engine::Ref<CanvasSpaceMission> self);
  static engine::Routine Finish(engine::Ref<CanvasSpaceMission> self, int lane, int m);
  void ShowPrize(int m);
  engine::Coroutine layout_, arrival_, finish_;
};
