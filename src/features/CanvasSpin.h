#pragma once
// CanvasSpin: the lucky spin's wheel screen (static cur, set on creation).
//
// - The meter shows min(passed, required) "/" required and fills by that share; the free spin
//   button shows when the meter is full, else the ad spin button while the ad spin is available,
//   else the locked button. The home screen's spin count and the countdown follow each refresh.
// - A spin picks its prize and credits it at once (wallet placement "SPIN", the "reward_claim"
//   event, the wallet and spin records saved), so a spin cut short by a closed screen or a killed
//   application still pays; the wheel then turns 5.32 s to the prize's angle plus ten turns and
//   a random deviation of at most prizeOffsetAngle, ticking every 45 degrees of turn, and only
//   shows the prize (its particle and the end sound) when it stops.
// - The free spin uses up the meter (ConsumePassedLevel); the ad spin needs an earned reward
//   ("SPIN"), then starts the 12-hour wait. A failed or early-closed ad only unblocks the screen.
// - The exit is ignored while the wheel turns; closing by other means stops the wheel.
// - While open, the lights blink in two alternating sets every spinLightStepSeconds of real time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "framework/UICanvasPrime.h"

class CanvasSpin : public UICanvasPrime {
 public:
  struct SpinWheelLight {
    engine::Ref<engine::GameObject> onObject;
    engine::Ref<engine::GameObject> offObject;
    void Set(bool on) const;
  };
  static constexpr float TICK_OFFSET = 45.0f;
  static constexpr int kPrizeCount = 6;

  static inline engine::Ref<CanvasSpin> cur;

  engine::Ref<engine::Transform> wheelTrans;
  std::vector<float> prizeAngle{0, 60, 120, 180, 240, 300};
  float prizeOffsetAngle = 20.0f;
  std::vector<SpinWheelLight> spinWheelLights;
  float spinLightStepSeconds = 0.22f;
  engine::Ref<engine::Transform> pointerRect;
  float pointerNormAngle = 0.0f;
  float pointerHitAngle = 20.0f;
  float popTime = 0.05f;
  engine::Ref<engine::Image> progressBarImage;
  engine::Ref<engine::Text> passedLevelText;
  engine::Ref<TextLocalizeAutoSwitchContent> textLocalizeAutoSwitchContent;
  engine::Ref<engine::GameObject> spinButtonObject, adsSpinButtonObject, lockSpinButtonObject;
  engine::Ref<engine::GameObject> timeObject;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  int curPrizeIndex = -1;
  bool isSpinable = false;
  bool isSpinning = false;
  float timer = 0;
  float lastAngle = 0;

  static bool IsSpinning() { return cur && cur->isSpinning; }

  void Awake() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  void OnClickSpin();
  void OnClickAdsSpin();
  void OnCLickExit();
  /// The meter, its texts and the buttons; restarts the countdown; the home screen's count.
  void CheckSpinButtonAndMore();
  /// Restarts the countdown to the next ad spin.
  void CheckTimeLeftTillFree();
  /// Credits prize `index` (wallet, analytics); any other index grants nothing.
  static void SetPrize(int index);
  /// The wheel's z angle from the turn's value, adding its increase to the tick timer (a negative
  /// step, the 360-degree wrap, adds nothing); true when a tick is due.
  bool AdvanceWheel(float value);

 private:
  /// Picks and credits the prize, using the spin up (`useSpin`) in the same save, then turns the wheel.
  void Spinning(const std::function<void()>& useSpin);
  void PointerKick();
  void StartLights();
  void StopLights();
  static engine::Routine LightsRoutine(engine::Ref<CanvasSpin> self);
  static engine::Routine CountdownRoutine(engine::Ref<CanvasSpin> self);
  engine::Tween spinTween_, pointerTween_, popTween_;
  engine::Coroutine lightsCor_, timeCor_;
};
