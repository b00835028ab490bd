#pragma once
// CanvasVictory: the screen of a won level, opened by the transport centre's win handling. On
// opening it records the win (the level log, the level advance, the kill-app flag) and shows the
// level's gold; the gold is credited only when the player leaves: once by Next ("WIN"), or twice
// the amount ("WIN_MORE") after the double-reward advertisement paid out. Both leave through the
// interstitial pacing ("WIN_NEXT", "WIN_MORE_RW") into the next level while it is still a baby-sit
// level, else home.
//
// GetReward(): by the map hardness of the level just played (the board is still loaded): a
// purchase-campaign player gets the remote win-ticket prize, the others Config.goldPerWin on a
// normal map, 20 on a hard and 30 on a super-hard one.
//
// The remove-ads offer shows (not bought, not hidden by the game manager, not a baby-sit level)
// only once the store has priced its product: without a price there is no pack to show.
#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class LocalizeStringFormatter;

class IAPButtonPro;

class CanvasVictory : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasVictory> cur;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> adsButtonText;
  engine::Ref<LocalizeStringFormatter> levelText;
  engine::Ref<engine::GameObject> noAdsOfferObject;
  engine::Ref<IAPButtonPro> normalIapButtonPro;
  engine::Ref<engine::GameObject> nextButtonObject;
  engine::Ref<engine::RectTransform> nextButtonRect;
  engine::Ref<engine::GameObject> moreRewardButtonObject;
  engine::Ref<engine::RectTransform> moreRewardButtonRect;
  engine::Ref<engine::GameObject> normalRewardBoardObject;
  engine::Vector2 nextRootPos{-200, 0};
  engine::Vector2 nextTargetPos{0, 0};
  engine::Vector2 moreRootPos{200, 0};
  engine::Vector2 moreTargetPos{0, 0};
  bool isGetAdsReward = false;
  /// The well-done animation: cleared on opening, then `wellDoneBasic` played once 0.1 s later.
  engine::Ref<engine::SkeletonGraphic> wellDoneAnim;
  std::string wellDoneBasic = "basic";

  void Awake() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  int GetReward() const;
  /// The remove-ads offer: shown while ads are not removed, the campaign shows it and the won
  /// level is not a baby-sit level; shown on opening, it records an impression.
  void CheckNoAdsOffer(bool isCheckOnOpen);
  /// Buys the button's product ("VICTORY_NO_ADS"); once bought the offer is checked again.
  void OnClickRemoveAds(IAPButtonPro* button);
  void CheckNextButton();
  void ShowCaseButton();

  void OnClickNext();
  void OnClickMoreReward();

 private:
  void SetInteractable(bool on);
  /// Into the next level while it is a baby-sit level, else home.
  static void LeaveLevel();
  engine::Routine ShowCaseRoutine();
  engine::Routine MoreRewardRoutine();
  engine::Coroutine showCase_;
  engine::Tween wellDoneDelay_;
};
