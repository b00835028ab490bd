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
#include "monetisation/OfferPresentation.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"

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

  /// The arrival queue of this opening, in order. Empty while no feature with an arrival pop-up
  /// is part of the game.
  std::vector<ArrivalRoutine> BuildArrivalQueue();
  /// Runs the routines one after the other on the home screen.
  void RunArrivalQueue(std::vector<ArrivalRoutine> list);

  // ---- offers (CanvasHome_Offers.cpp) ----
  // Buttons of the offer pop-ups (each opens its pop-up and pops it by hand), the refreshers other
  // code calls (nothing while no home screen exists), and the remove-ads and starter variants shown
  // on the home screen with their sale countdowns.
  engine::Ref<engine::GameObject> noAdsButtonObject;
  engine::Ref<engine::GameObject> starterPackButtonObject;
  engine::Ref<engine::GameObject> halloweenPackButtonObject;
  engine::Ref<engine::GameObject> happyBirthdayButtonObject;
  engine::Ref<engine::GameObject> removeAdsBundleButtonObject;
  engine::Ref<engine::GameObject> neverGiveUpButtonObject;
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
  /// No-ads button: shown while no-ads is not owned and ads packs are not hidden at this level.
  static void CheckNoAdsOfferStatic();
  /// Starter button: shown while the starter offer is unlocked and not bought.
  static void CheckStarterPackStatic();
  /// Bundle button: shown while the bundle offer is unlocked, no-ads not owned, ads packs shown.
  static void CheckRemoveAdsBundleStatic();
  /// Never-give-up button: shown while the offer is unlocked and its window enabled.
  static void CheckNeverGiveUpBundleStatic();
  /// Jigsaw pack button: shown while the jigsaw event's pack is available.
  static void CheckHappyPackStatic();
  /// The three offer buttons (no-ads, starter, bundle), unless a level is being played.
  static void CheckEvent();
  /// Event pack button and its icons by the event pack's availability (no caller).
  static void CheckHalloweenPackStatic();
  void CheckHalloweenPack();
  /// The remove-ads and starter variants and their sale countdowns.
  void RefreshOfferPresentations();

 private:
  void WireOfferButtons();
  static engine::Routine QueueRunner(engine::Ref<CanvasHome> self, std::vector<ArrivalRoutine> list);
};
