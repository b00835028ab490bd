#pragma once
// CanvasRestartMinigameConfirm: the pop-up that offers another mini-game attempt when no free one
// is left (static cur, set when it wakes). The in-play screen opens it, locks its end event and
// sets onClose to its own lose panel. It reads MiniGameLevelDataFragment and the wallet.
//
// - Opening: onClose cleared, the lock lifted, the week text ("{0}/{1}") and the gold refreshed,
//   the in-play countdown paused while the mini-game is the current place, the panel pops in, the
//   toast hidden. Closing resumes that countdown.
// - A new attempt: after a rewarded advertisement ("MINIGAME_PLAY_ADS"; a failed one changes
//   nothing) or for 100 gold ("MINIGAME_GOLD_PLAY"; short of it, the screen's own shortage toast
//   and nothing else). The attempt goes to the game manager; then, unless locked,
//   "g_challenge_end" with result "restart", the first-try flag and the attempt's length; then
//   "g_challenge_play" ("ads" / "ticket"), "g_challenge_start" and the attempt clock.
// - Exit runs onClose (when set) and closes. The gold counter opens the shop (not when it is
//   already open) and reports its impression.
// - The toast: the not-enough-money sound and a medium haptic; it rises 6 units while fading in
//   over 0.38 s (out-sine), holds 0.84 s, fades out over 0.32 s and stays active at alpha 0.
#include <functional>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "framework/UICanvasPrime.h"

class CanvasRestartMinigameConfirm : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasRestartMinigameConfirm> cur;
  static constexpr int kGoldPrice = 100;
  /// The toast's rise in canvas units.
  static constexpr float popOffset = 6.0f;

  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::RectTransform> playGoldButtonRect;
  engine::Ref<engine::Text> weekText;
  engine::Ref<engine::Text> goldText;
  std::function<void()> onClose;
  bool isLockRestartFirebaseEvent = false;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<TextLocalizeAutoSwitchContent> textLocalizeAutoSwitchContent;
  engine::Ref<engine::GameObject> popTextObject;
  engine::Ref<engine::RectTransform> popTextRect;
  engine::Ref<engine::CanvasGroup> popTextCg;
  engine::Tween popMoneyTween;

  void Awake() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  void SetLockFirebaseEvent() { isLockRestartFirebaseEvent = true; }
  /// No caller.
  void SetOnCloseAction(std::function<void()> action) { onClose = std::move(action); }

  void OnClickPlayAds();
  void OnClickPlayGold();
  void OnClickExit();
  void OnClickGoldButton();

  void UpdateGold();
  void NukePopMoney();
  void PopMoneyShortage(float x, float y);

 private:
  /// The new attempt after its payment: the game manager, then the analytics and the clock.
  void Restart(const char* playCost);
};
