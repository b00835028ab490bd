#pragma once
// CanvasLose: the lose and revive screen. The transport centre opens it after a loss, with the
// loss text in the static LoseType (one of "OUT OF SLOT", "AMBULANCE NOT ARRIVE IN TIME",
// "FIRE TRUCK NOT ARRIVE IN TIME"). The first panel revives: for a rewarded advertisement
// ("REVIVE", while numReviveRw >= the losses of this level), or for gold at GetReviveTicketNum()
// ("LOSE_REVIVE"; short of gold: the top bar's shortage toast, nothing spent). Giving up shows the
// warnings one per tap (lives; none with unlimited lives), then the final panel (PopSecond), which
// records the loss. Retry and Home each take one life (the wallet ignores lives on baby-sit
// levels, where Home is hidden).
//
// One loss is recorded once: coming back to the final panel from the in-level more-lives dialog
// (ReturnToFinalPanel) neither counts another loss nor logs it again.
//
// GetReviveTicketNum() = min(maxNum, goldPerRevive + increaseNum x gold revives of this level),
// never below 0.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class LocalizeStringFormatter;

enum class WarningResourceType { Lives = 0, UnlimitedLives = 1, LavaQuest = 2, OceanOdyssey = 3 };

class IAPButtonPro;

class CanvasLose : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasLose> cur;
  static inline std::string LoseType;

  engine::Ref<engine::GameObject> firstPanelObject;
  engine::Ref<engine::GameObject> secondPanelObject;
  engine::Ref<engine::GameObject> normalLoseBoard;
  std::vector<engine::Ref<engine::GameObject>> warningResources;  // by WarningResourceType
  engine::Ref<engine::Text> reviveGoldText;
  engine::Ref<engine::GameObject> adsReviveButtonObject;
  engine::Ref<engine::GameObject> goldReviveButtonObject;
  engine::Ref<engine::RectTransform> moneyButtonRect;
  engine::Vector2 moneyButtonRootPos{200, 0};
  engine::Vector2 moneyButtonTargetPos{0, 0};
  engine::Ref<engine::GameObject> exitButtonObject;
  engine::Ref<engine::GameObject> homeButtonObject;
  engine::Ref<engine::GameObject> retryButtonObject;
  engine::Ref<engine::RectTransform> retryButtonRect;
  engine::Vector2 retryRootPos{200, 0};
  engine::Vector2 retryTargetPos{0, 0};
  engine::Ref<engine::GameObject> packObject;
  engine::Ref<IAPButtonPro> normalPackIapButton;
  engine::Ref<engine::RectTransform> basePackRect;
  engine::Vector2 offerShowPos{0, 0};
  engine::Vector2 offerStartPos{0, -400};
  engine::Ref<engine::CanvasGroup> offerCanvasGroup;
  /// The extra revive pack's price button (a scene value; none on a screen without the pack).
  engine::Ref<IAPButtonPro> extraPackIapButton;
  bool isExtraPackGroupActive = false;
  engine::Ref<engine::GameObject> go_AddSlotOnRevive;
  engine::Ref<engine::CanvasGroup> grandCg;
  /// The look-at-board area: held, the whole screen fades out so the board shows (0.32 s); released,
  /// it fades back in. Each press or release replaces the running fade.
  engine::Ref<engine::GameObject> lookBoardObject;
  engine::Tween lookTween;
  engine::Ref<LocalizeStringFormatter> txt_Level;

  std::deque<WarningResourceType> pendingResourceWarnings;
  bool hasShownWarning = false;
  /// The loss of this opening has been recorded by the final panel.
  bool isLossRecorded = false;
  /// At opening: giving up this level would cost win-streak progress.
  bool isNeedToNoffLoseStreak = false;

  void Awake() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  static int GetReviveTicketNum();
  /// Shows the final panel; records the loss once.
  void PopSecond();
  /// The in-level more-lives dialog closed without lives: the screen opens again at its final
  /// panel, for the same loss.
  static void ReturnToFinalPanel();

  void OnClickReviveGold();
  void OnClickRevive();
  /// Buys the button's revive pack ("LOSE_CANVAS"); the pack does not revive by itself; once bought
  /// it opens the extra revive pack's window.
  void OnClickRevivePack(IAPButtonPro* button);
  /// Buys the extra revive pack ("LOSE_CANVAS"); once bought its window closes.
  void OnClickExtraRevivePack(IAPButtonPro* button);
  /// false: records the revive pack's impression and puts the pack at offerShowPos; true: at
  /// offerStartPos, its group interactable (no caller passes true).
  void SetOfferRoute(bool isActive);
  void OnClickExit();
  void OnClickBack();
  void OnClickRetry();
  void OnHandTouchPanel();
  void OnHAndReleasePanel();

  // ---- Loss paths into the win streak and the competitive events ----
  // Every path that abandons or loses a level reaches those features through these steps (the
  // final lose panel, the retry and quit of the warning and settings screens;
  // CanvasLose_LossPaths.cpp). A feature not yet part of the game only logs one line naming what
  // was not recorded.
  /// The win streak: IsJustLose set, back to the last checkpoint.
  static void StreakBackToCheckPoint();
  /// Rovi Zodod records a defeat.
  static void LavaQuestDefeat();
  /// Doduz Orezuva records a defeat.
  static void OceanOdysseyDefeat();
  // ---- end of the loss paths ----

 private:
  void BuildPendingResourceWarnings();
  void ShowNextWarning();
  static inline bool isReturning_ = false;
};
