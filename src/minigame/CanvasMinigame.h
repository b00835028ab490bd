#pragma once
// CanvasMinigame: the weekly mini-game's entry screen (static IsOpen while it shows), opened from
// the home screen's mini-game button. It shows the season's progress ("{0}/{1}" levels won of the
// season's weeks), the week, the free attempts left, the three gifts and, once the week's level
// is won, the time to the next week. It reads and changes MiniGameLevelDataFragment only.
//
// - Opening: the week's free attempts refill in a new week; the prize display is hidden; texts,
//   progress bar, week countdown, play area and gift looks are refreshed; the panel pops in
//   (0.05 -> 1 in 0.24 s, out-sine, unscaled).
// - Play area (CheckPlayButton), with open = the week has a level of its own and it is not won:
//   the play button is interactable only when open; the free button shows while open with a free
//   attempt left; the advertisement and gold buttons while open with none left (the top bar's gold
//   is raised above the screens then); the update warning once the week number has passed the
//   level list. Neither the season's dates nor the availability switch is looked at here.
// - Starting an attempt: a free play (one free attempt spent), a rewarded advertisement
//   ("MINIGAME_PLAY_ADS"; a failed one starts nothing) or 100 gold ("MINIGAME_GOLD_PLAY"; short of
//   it, the top bar's shortage toast and nothing else). The game manager's entry into the
//   mini-game closes this screen; each start sends "g_challenge_play" and "g_challenge_start" and
//   starts the attempt clock.
// - Week countdown: a routine writes the time left each frame while the week's level is won and
//   the event is available with a level of its own; when any of these fails it hides the
//   countdown, refreshes the play area and ends (a new week reopens play while the screen shows).
// - Gifts (CanvasMinigame_Gifts.cpp): gift i is earned at 1, 3, 5 levels won and opened once. An
//   earned, unopened gift opens on its tap: marked opened, its animation behind the input blocker
//   (until it raises an event or 2.33 s), then its prizes are credited at once
//   ("MINIGAME_GIFT") and shown, one icon per kind, until a tap.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/TreasureShowIcon.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "framework/UICanvasPrime.h"

class MiniGameLevelDataFragment;

class CanvasMinigame : public UICanvasPrime {
 public:
  static inline bool IsOpen = false;
  /// The price of an attempt in gold.
  static constexpr int kGoldPrice = 100;
  static constexpr size_t kGiftCount = 3;

  engine::Ref<engine::RectTransform> canvasRect;
  /// One prize icon per reward kind: gold, REFRESH, CLEAR, SORT.
  std::vector<engine::Ref<TreasureShowIcon>> treasureShowIcons;
  /// Icon positions when 1, 2, 3 or 4 kinds are shown.
  std::vector<engine::Ref<engine::RectTransform>> multiFormation_1, multiFormation_2, multiFormation_3,
      multiFormation_4;
  engine::Ref<engine::RectTransform> tapToContinueRect;
  engine::Tween tapToContinueTween;
  engine::Ref<engine::GameObject> thirdDarkObject;
  engine::Ref<engine::Image> thirdDarkImage;
  engine::Ref<engine::Image> progressImage;
  engine::Tween progressTween;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::GameObject> timeLeftObject;
  engine::Ref<engine::GameObject> playDarkObject;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::RectTransform> playGoldButtonRect;
  engine::Ref<engine::GameObject> playButtonObject;
  engine::Ref<engine::GameObject> adsPlayButtonGroupObject;
  engine::Ref<engine::GameObject> freeObject;
  engine::Ref<engine::GameObject> updateWarningObject;
  engine::Ref<engine::ParticleSystem> confettiEffect;
  std::array<engine::Ref<engine::GameObject>, kGiftCount> giftCloseObjects, giftOpenObjects, giftClaimedObjects;
  std::array<engine::Ref<engine::SkeletonGraphic>, kGiftCount> giftAnims;
  std::string idleAnim = "idle";
  std::string openAnim = "open";
  /// The prize display has been dismissed.
  bool isDoneClaim = false;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<TextLocalizeAutoSwitchContent> tlascLevelComplete, tlascWeekPlay, tlascWeekPlayAds, tlascFree;
  engine::Ref<engine::Text> levelCompleteText, weekText, subWeekText, freeText;

  /// The primary pointer button was pressed this frame (the prize display's wait).
  static bool WaitForTap();

  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  void OnClickPlay();
  void OnClickPlayAds();
  void OnClickPlayGold();
  void OnClickExit();
  /// Opens gift 0, 1 or 2 when it is earned and not yet opened (else logged, nothing).
  void OnClickGift(int index);

  void UpdateText();
  /// Fill = levels won / weeks. With isAnim the bar starts one level lower and moves there in
  /// 0.32 s, then runs onDone.
  void SetProgressBar(bool isAnim, std::function<void()> onDone = nullptr);
  void CheckPlayButton();
  void CheckGiftObjects();
  /// Credits gift prizeIndex and shows its prizes until a tap (isDoneClaim then).
  engine::Coroutine PopPrize(int prizeIndex);
  void HidePopPrize();
  /// Starts the week countdown routine (stopping a running one).
  void ShowTime();
  /// Opens gift 2 (no caller).
  void TestClaim() { OnClickGift(2); }
  /// The week is won (no caller).
  void AddLevel();

 private:
  static engine::Routine TimeRoutine(engine::Ref<CanvasMinigame> self);
  static engine::Routine ClaimRoutine(engine::Ref<CanvasMinigame> self, int index);
  static engine::Routine PrizeRoutine(engine::Ref<CanvasMinigame> self, int index);
  const std::vector<engine::Ref<engine::RectTransform>>& Formation(size_t count) const;
  void FadeDark(bool in);
  /// The attempt's analytics and clock, after its payment.
  static void StartAttemptEvents(MiniGameLevelDataFragment* store, const char* playCost);
  engine::Coroutine timeRoutine_;
  engine::Tween darkTween_;
  bool claiming_ = false;
};
