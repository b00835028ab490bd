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
#include "engine/ui/Text.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/UICanvasPrime.h"
#include "liveops/kingcup/ButtonKingCup.h"
#include "liveops/lavaquest/ButtonLavaQuest.h"
#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"
#include "monetisation/OfferPresentation.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "server/NoffLeaderboard.h"
#include "server/UIWeeklyCountdown.h"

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
  /// The home canvas's full-screen rect and the Play button's rect (where prize icons fly to).
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::RectTransform> playButtonRect;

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

  // ---- Rovi Zodod (CanvasHome_LiveOps.cpp) ----
  // - The event's button shows the saved run's look; it is rebuilt on every change of the run
  //   (LavaQuestEvent, subscribed once: removed, then added) and when the store asks.
  // - The arrival step comes first in the queue: the day clock, the button, and the routine that
  //   lets the event open its screen when something is due and waits for it to close.
  engine::Ref<ButtonLavaQuest> btn_LavaQuest;
  /// Click sound, "BUTTON_LAVA_QUEST", the event screen.
  void OnClickLavaQuest();
  /// The day clock, the listener, the button, and the automatic opening while the home is open.
  void CheckLavaQuestEvent();
  /// Logs "Check Rovi Zodod Button State"; the button hidden, then rebuilt from the store.
  void CheckLavaQuestButtonState();
  /// The arrival step of Rovi Zodod (appends its routine while the day runs and it is unlocked).
  void AppendLavaQuestArrival(std::vector<ArrivalRoutine>& list);

  // ---- King Cup (CanvasHome_KingCup.cpp) ----
  // Refreshed only by King Cup's own start button, claim, continue and countdown.
  engine::Ref<ButtonKingCup> btn_KingCup;
  /// Today's countdown, then the button: hidden; on a closed day shown only when a previous
  /// contest's reward waits; on an open day shown with its look, and the last pushed score's
  /// tokens while the contest is in progress.
  void CheckKingCupEvent();
  /// The button hidden, then shown with its look while the event is open.
  void CheckKingCupButton();
  // ---- Doduz Orezuva (CanvasHome_OceanOdyssey.cpp) ----
  // - The button shows while the event is open or a result is rewardable; its face follows the
  //   store. The arrival step comes last: after a counted win the button's add-score animation
  //   plays once (lastGainScore is then cleared).
  engine::Ref<LiveOps::OceanOdyssey::ButtonOceanOdyssey> btn_OceanOdyssey;
  /// The day clock, the button, and the pending add-score animation (the countdown's end).
  void CheckOceanOdysseyEvent();
  /// The button hidden, then shown with its face while open or rewardable.
  void CheckOceanOdysseyButton();
  /// The arrival step of Doduz Orezuva (appended last).
  void AppendOceanOdysseyArrival(std::vector<ArrivalRoutine>& list);

  // ---- Treasure hunt (CanvasHome_Treasure.cpp) ----
  /// Opening: the treasure module's idle layout, before the arrival queue is built.
  void TreasureOnOpen();
  /// Queue building, after the offer buttons' check: the treasure ticker starts and the home
  /// visit's level-ups append their show routine.
  void AppendTreasureArrival(std::vector<ArrivalRoutine>& list);
  // ---- end of the treasure hunt ----

  // ---- Win streak (CanvasHome_Winstreak.cpp) ----
  /// Only while the event is unlocked: click sound, "BUTTON_WIN_STREAK", the board.
  void OnClickWinstreak();
  /// Queue building, after the treasure hunt's: the season countdown, then the home check, which
  /// may append its pop-up routine.
  void AppendWinstreakArrival(std::vector<ArrivalRoutine>& list);
  // ---- end of the win streak ----

  // ---- Shop and offer buttons (CanvasHome_Offers.cpp) ----
  // - Each button opens its screen (the offer pop-ups are popped by hand). The refreshers act on
  //   the buttons the scene binds (an unbound button is left alone) and do nothing while no home
  //   screen exists.
  // - The welcome-back button shows exactly while the welcome-back pack is on offer: checked when
  //   the home opens, by the refreshers and once a second while the home is open.
  // - The remove-ads and starter variants are shown on the home screen with their sale countdowns.
  engine::Ref<engine::GameObject> noAdsButtonObject;
  engine::Ref<engine::GameObject> starterPackButtonObject;
  engine::Ref<engine::GameObject> halloweenPackButtonObject;
  engine::Ref<engine::GameObject> happyBirthdayButtonObject;
  engine::Ref<engine::GameObject> removeAdsBundleButtonObject;
  engine::Ref<engine::GameObject> welcomeBackButtonObject;
  engine::Ref<engine::GameObject> neverGiveUpButtonObject;
  engine::Ref<engine::GameObject> travelOfferButtonObject;
  engine::Ref<engine::GameObject> shopButtonObject;
  /// The three icons of the event pack button.
  std::vector<engine::Ref<engine::GameObject>> eventIconObject;
  engine::Ref<RemoveAdsSaleCountdownDisplay> saleCountdownDisplay;
  engine::Ref<StarterOfferSaleCountDownDisplay> starterCountdownDisplay;
  std::vector<engine::Ref<engine::GameObject>> removeAds_panels;
  std::vector<engine::Ref<engine::GameObject>> starter_panels;
  RemoveAdsOfferPresentation presentation;
  StarterOfferPresentation StarterPresentation;

  void OnClickNoAdsOffer();
  void OnClickStarterOffer();
  void OnClickHalloweenOffer();
  void OnClickNoAdsBundle();
  void OnClickNeverGiveUp();
  void OnClickHappyPack();
  /// "BUTTON_IAP_SHOP_ICON": the shop, with its impression ("home_shop", "icon_shop_home_click").
  void OnClickShopIap();
  /// "BUTTON_WELCOME_BACK_PACK": the welcome-back pop-up, Pop(false).
  void OnClickWelcomeBackPack();
  /// "BUTTON_TRAVEL_OFFER_ICON": the travel offer screen.
  void OnClickTravelOffer();

  /// No-ads button: no-ads not owned and ads packs not hidden at this level.
  static void CheckNoAdsOfferStatic();
  /// Starter button: unlocked by the scheduler and not bought.
  static void CheckStarterPackStatic();
  /// Bundle button: unlocked, no-ads not owned, ads packs not hidden, no welcome-back pack showing.
  static void CheckRemoveAdsBundleStatic();
  /// Never-give-up button: unlocked and its window enabled; then the travel-offer refresh.
  static void CheckNeverGiveUpBundleStatic();
  /// Travel-offer button: a window runs and not every prize is claimed.
  static void CheckRightIconPosStatic();
  /// Welcome-back button: the pack is on offer.
  static void CheckWelcomeBackStatic();
  /// Jigsaw pack button: shown while the jigsaw event's pack is available.
  static void CheckHappyPackStatic();

  // The jigsaw event (CanvasHome_PuzzleBreak.cpp).
  engine::Ref<engine::GameObject> puzzleBreakButtonObject;
  /// "BUTTON_PUZZLE_BREAK": the jigsaw board.
  void OnClickPuzzleBreak();
  /// The Puzzle Break button shows while the jigsaw event runs for the player.
  static void CheckPuzzleBreakStatic();
  /// Unless a level is being played: the no-ads, starter and bundle buttons.
  static void CheckEvent();
  /// Event pack button and its icons by the event pack's availability (no caller).
  static void CheckHalloweenPackStatic();
  void CheckHalloweenPack();
  /// The remove-ads and starter variants and their sale countdowns.
  void RefreshOfferPresentations();

  // ---- Weekly mini-game (CanvasHome_Minigame.cpp) ----
  // - The mini-game button opens the entry screen; when IsNeedToPopMinigame is set, the home
  //   screen's next opening clears it and opens the entry screen at once.
  engine::Ref<engine::GameObject> minigameButtonObject;
  /// Click sound, "BUTTON_PLAY_MINIGAME", the entry screen.
  void OnClickPlayMiniGame();
  /// Binds the mini-game button's click (when the home screen wakes).
  void WireMinigameButton();
  /// Opening: the entry screen when it was asked for.
  void MinigameOnOpen();
  // ---- end of the weekly mini-game ----
  // ---- Leaderboards (CanvasHome_Leaderboards.cpp) ----
  // - The leaderboard button shows at every level (below the unlock level the screen shows its
  //   locked panel); its join badge and weekly countdown run their own once-a-second checks while
  //   the home is shown.
  engine::Ref<engine::GameObject> leaderboardButtonObject;
  engine::Ref<NoffLeaderboard> noffLeaderboard;
  engine::Ref<UIWeeklyCountdown> weeklyCountdown;
  /// Click sound, "BUTTON_LEADERBOARD", CanvasLeaderBoard opens.
  void OnClickLeaderboard();
  // ---- end of the leaderboards ----
  // ---- Lucky spin, daily login and daily reward (CanvasHome_Daily.cpp) ----
  // Each button plays the click sound, logs its button ("BUTTON_SPIN", "BUTTON_DAILY_LOGIN",
  // "BUTTON_DAILY_REWARD") and opens its screen; the badges (NoffSpin, NoffDailyLogin,
  // NoffDailyReward) sit on the buttons.
  engine::Ref<engine::GameObject> dailyRewardButtonObject;
  engine::Ref<engine::Text> spinNumText;
  void OnClickSpin();
  void OnClickDailyLogin();
  void OnClickDailyReward();
  /// The spin button's text: min(levels passed, required) "/" required.
  static void CheckSpinNumStatic();
  // ---- end of the daily features ----
  // ---- Car race and space mission (CanvasHome_Races.cpp) ----
  // - Every arrival runs the day check of both races, which shows each button (with its rank)
  //   while its day runs; the last step of the arrival queue waits for a trusted clock and the
  //   feature screens, advances both races and opens the mission screen when a mission has a
  //   finish and then the race screen when the player finished or lost, each after 0.82 s of the
  //   input blocker.
  engine::Ref<engine::GameObject> obj_buttonSpaceMission;
  engine::Ref<engine::GameObject> obj_buttonCarRace;
  /// "BUTTON_CAR_RACE", only while the race is unlocked: the race screen with Setup(Racing).
  void OnClickCarRace();
  /// "BUTTON_SPACE_MISSION", only while the mission is unlocked: the mission screen, Setup(-1, true).
  void OnClickSpaceMission();
  /// Logs "CHECKKKKKKK"; both day checks; each button shown (with its rank) while its day runs.
  void PreCheckSpaceAndRace();
  /// The progress check (the arrival queue's last step); ends when the screens it opened close.
  engine::Routine CheckEventSpaceAndRace();
  /// The day check, then the progress check appended to the queue while a race or mission day
  /// runs for an unlocked player.
  void AppendRaceArrival(std::vector<ArrivalRoutine>& list);
  // ---- end of the car race and space mission ----

 private:
  static engine::Routine RaceArrival(engine::Ref<CanvasHome> self);
  void ShowRaceButtons();
  static engine::Routine QueueRunner(engine::Ref<CanvasHome> self, std::vector<ArrivalRoutine> list);
  static engine::Routine WelcomeBackWatch(engine::Ref<CanvasHome> self);
  void WireOfferButtons();
  void RefreshOfferButtons();
  void ListenToLavaQuest();
  static engine::Routine LavaQuestArrival(engine::Ref<CanvasHome> self);
  engine::Coroutine welcomeBackWatch_;
  uint64_t lavaQuestListener_ = 0;
};
