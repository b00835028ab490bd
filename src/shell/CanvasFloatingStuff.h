#pragma once
// CanvasFloatingStuff: the top bar above the home screen and the in-level screen: the gold counter
// with its plus (shop) button, the lives widget, the settings button, and the reward effects other
// screens trigger (reward particles, the gold gain text that moves pending gold into the wallet,
// the money-shortage toast). A screen (static cur, set when it wakes).
//
// Contract:
// - The static entry points do nothing while the top bar does not exist; UpdateLives also needs
//   its lives widget and the wallet. The wallet calls UpdateGold / UpdateLives after each change.
// - While open, the lives widget is refreshed every 0.25 s of unscaled time (so also at time
//   scale 0).
// - PopGoldNoff(x, y, amount) splits `amount` into 9 parts (eight of floor(amount / 9), the rest
//   in the ninth); each arriving gold particle (PopGainGoldEffect) credits the next part through
//   AddGold(part, "", isTruncatePending = true), which never credits more than is pending. A new
//   PopGoldNoff discards the old split; what is left pending is credited at the next place change.
// - PopMoneyShortage(x, y): the toast ("NOT_ENOUGH_GOLD") rises 6 units with alpha 0 -> 1 over
//   0.38 s (out-sine), holds 0.84 s and fades to 0 over 0.32 s; it stays active at alpha 0.
// - PopNotice(term): the same toast at the screen's centre with another term's text (a short
//   notice, e.g. "TOAST_LEVEL_REFUSED" on home), without the shortage's spark, sound and haptic.
//   The next shortage shows its own text again.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"
#include "player/LivesRect.h"

enum class FloatingEffectType { GoldSplash = 0, RefreshSplash = 1, ClearSplash = 2, SortSplash = 3, LivesSplash = 4 };
enum class CurrencyDisplayState { OnlyGold, OnlySetting, GoldSetting, NoneAbove };

class CanvasFloatingStuff : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasFloatingStuff> cur;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> topRect;
  // Gold counter.
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::RectTransform> goldRect;
  engine::Vector2 goldRectNormalSize{300, 110};
  engine::Vector2 goldRectPlusSize{360, 110};
  engine::Vector2 goldHomePos{-250, -90};
  engine::Vector2 goldIngamePos{-250, -90};
  engine::Vector2 goldInShopPos{0, -90};
  engine::Ref<engine::GameObject> goldPlusIconObject;
  bool isGoldPlusOn = false;
  // Lives and the two counters' sub-canvases.
  engine::Ref<LivesRect> livesRect;
  engine::Ref<engine::Canvas> goldCanvas;
  engine::Ref<engine::Canvas> liveCanvas;
  // Particles.
  std::vector<engine::Ref<engine::ParticleSystem>> popParticles;
  engine::Ref<engine::ParticleSystem> sparkEffect;
  engine::Ref<engine::ParticleSystem> golfNoffEffect;
  engine::Ref<engine::ParticleSystem> liveNoffEffect;
  engine::Ref<engine::RectTransform> goldNoffRect;
  engine::Ref<engine::ParticleSystem> goldGainEffect;
  engine::Ref<engine::ParticleSystem> liveGainEffect;
  engine::Ref<engine::ParticleSystem> vipMoneyEffect;
  engine::Ref<engine::RectTransform> vipMoneyRect;
  // Gold gain text.
  engine::Ref<engine::Text> goldNoffText;
  engine::Ref<engine::RectTransform> goldNoffTextRect;
  engine::Tween goldNoffTween;
  engine::AnimationCurve goldRectMoveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve goldTextAlphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  float goldNoffMoveHeight = 120.0f;
  std::array<int, 9> goldPerGain{};
  int currentGainIndex = 0;
  // Money-shortage toast.
  engine::Ref<engine::GameObject> popTextObject;
  engine::Ref<engine::RectTransform> popTextRect;
  engine::Ref<engine::CanvasGroup> popTextCg;
  engine::Tween popTween;

  engine::Ref<engine::GameObject> settingButton;
  engine::Ref<engine::GameObject> goldButton;

  float livesRegenUiAcc = 0.0f;
  bool IsGoldVisible = true;

  void Awake() override;
  void OnOpenCanvas() override;
  void Update() override;

  static void UpdateGold();
  static void UpdateLives();
  static void SetPlusIcon(bool isOn);
  static void SetPlusIconDefault() { SetPlusIcon(true); }

  void SetHighLightGold(bool isHighLight);
  void ShowLiveRect(bool isOn);
  void ChangeGoldRectInShop();
  void ChangeGoldRectInHome();
  void PopItemStuff(FloatingEffectType effectType, float x, float y, std::function<void()> task = {}, float delay = 0);
  void PopGoldNoff(float x, float y, int amount);
  void PlayFreeLivePop(float x, float y);
  void PopMoneyShortage(float x, float y);
  void PopNotice(const std::string& term);
  /// The term the toast shows (empty without its label).
  std::string ToastTerm() const;
  void PopVipMoney(float x, float y);
  void NukeGoldNoff();
  void NukePopMoney();
  /// The bar renders through the camera controller's camera at a plane distance of 25.2 and is
  /// destroyed when it closes; ToOverlayCanvas goes back to an overlay canvas.
  void ToCameraSpaceForTut();
  void ToOverlayCanvas();

  void OnClickSetting();
  void OnClickGoldButton();
  void OnClickShopIap();
  /// One arriving gold particle.
  void PopGainGoldEffect();
  /// The lives particle arrived: the pending unlimited-lives time is credited.
  void OnFreeLivePop();

 private:
  void PopToast(const std::string& term, engine::Vector2 start);
};
