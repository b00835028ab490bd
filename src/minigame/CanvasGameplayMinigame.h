#pragma once
// CanvasGameplayMinigame: the screen over the weekly mini-game's board (static cur, set when it is
// created; the game manager opens it for each attempt). It runs the countdown (once a second, not
// while paused by the settings screen; the advertising facade's MinigameTimeString can set the
// seconds per map), shows the end toasts and the wrong-tap effect, counts vehicles driving to the
// loading spot, and hosts one overlay at a time: the revive panel after a time-out, the lose panel,
// the win panel (which records the week's level as won) and the booster panel. The revive and the
// lift booster sell for a rewarded advertisement or 50 gold; a restart after a loss uses a free play
// or opens CanvasRestartMinigameConfirm with its end event locked and the lose panel as its close
// action.
//
// The statics act on the screen when it exists and do nothing otherwise: the wallet refreshes the
// gold after every change, the settings screen pauses and resumes the countdown, the floating
// reward screen plays its reward effects here too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/media/Particles.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"
#include "shell/CanvasFloatingStuff.h"

class CanvasGameplayMinigame : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasGameplayMinigame> cur;
  static constexpr const char* OUT_OF_TIME = "Out of time";
  static constexpr const char* NO_CAR_MATCH_COLOR = "THERE ARE NO CAR OF MATCHING COLOR";
  static constexpr const char* NOT_ENOUGH_PEOPLE = "NOT ENOUGH PEOPLE IN CAR";
  static constexpr float popOffset = 6;
  static constexpr int kRevivePrice = 50;
  static constexpr int kBoosterPrice = 50;
  static constexpr int kReviveSeconds = 60;

  engine::Ref<engine::RectTransform> canvasRect, topRect;
  engine::Ref<engine::RectTransform> playGoldButtonRect, boosterGoldButtonRect;
  engine::Ref<engine::Text> timeText;
  engine::Coroutine countdown;
  bool isCounting = false;
  int32_t time = 0;
  engine::Ref<engine::Text> goldText, boosterPanelGoldText;
  engine::Ref<engine::GameObject> outOfSlotNoffObject;
  engine::Ref<engine::RectTransform> outOfSlotNoffRect;
  engine::Ref<engine::CanvasGroup> outOfSlotCg;
  engine::Ref<engine::Text> outOfSlotText;
  engine::Tween outOfSlotTween;
  float outOfSlotMoveOffset = 52;
  engine::Ref<engine::UIParticleBurst> wrongEffect;
  engine::Ref<engine::RectTransform> wrongEffectRect;
  engine::Ref<engine::GameObject> externPanel;
  engine::Ref<engine::CanvasGroup> externPanelCg;
  engine::Tween externTween;
  engine::Ref<engine::GameObject> revivePanel, losePanel, winPanel, boosterPanel;
  engine::Ref<engine::GameObject> popTextObject;
  engine::Ref<engine::RectTransform> popTextRect;
  engine::Ref<engine::CanvasGroup> popTextCg;
  engine::Tween popMoneyTween;
  engine::Ref<engine::GameObject> boosterButtonObject, boosterGuideObject;
  std::vector<engine::Ref<engine::UIParticleBurst>> popParticles;
  int32_t movingCount = 0;

  void Awake() override;
  void Start() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  /// Starts the countdown from targetTime (or the map's override); onCountDone runs one second
  /// after it shows 0.
  void CountDownTime(int32_t targetTime, std::function<void()> onCountDone);
  void PauseTime() { isCounting = false; }
  void ResumeTime() { isCounting = true; }
  bool IsOutOfTime() const { return time <= 0; }
  void PopWrongEffect(engine::Vector2 anchorPosition);
  void PopOutOfSlotNoff(const std::string& text, engine::Vector2 anchorPos);
  void PopRevivePanel();
  void PopLosePanel();
  void PopWinPanel();
  void CheckBoosterGuide();
  void MarkMoving() { movingCount += 1; }
  void MarkStop() { movingCount -= 1; }
  void UpdateGold();
  void UpdateBoosterPanelGold();
  void PopItemStuff(FloatingEffectType effectType);
  void StopTime();
  void ResetMark() { movingCount = 0; }
  bool IsAnyBusMoving() const { return movingCount > 0; }
  void MinusHalfMin() { time -= 30; }
  int32_t Time() const { return time; }

  // Buttons.
  void PopBoosterPanel();
  void OnClickBoosterAds();
  void OnClickBoosterGold();
  void OnClickExitBoosterPanel();
  void OnClickRevive();
  void OnClickReviveGold();
  void OnClickDeadAnyway();
  void OnClickRestart();
  void OnClickNext();
  void OnClickSetting();
  void OnClickGoldButton();

  void PresetExternPanel();
  void CloseExternPanel();
  void NukePopMoney();
  void PopMoneyShortage(engine::Vector2 pos);

  // When the screen exists.
  static void UpdateGoldMinigameStatic();
  static void PauseTimeStatic();
  static void ResumeTimeStatic();
  static void PopOutOfSlotNoffStatic(const std::string& text, engine::Vector2 anchorPos);
  static void PopItemStuffStatic(FloatingEffectType effectType);
  static void PopWrongEffectStatic(engine::Vector2 screenPosition);
  static void MarkMovingStatic();
  static void MarkStopStatic();
  static void CheckBoosterGuideStatic();

  /// The seconds a countdown of targetTime runs on map mapFlag under the override string.
  static int32_t OverrideTime(const std::string& overrides, int32_t mapFlag, int32_t targetTime);

 private:
  engine::Routine CountdownRoutine(std::function<void()> onCountDone);
  void ShowTime();
  void PayGold(int price, const char* placement, const char* booster, engine::RectTransform* button,
               const std::function<void()>& then);
};
