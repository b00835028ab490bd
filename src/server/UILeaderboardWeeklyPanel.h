#pragma once
// UILeaderboardWeeklyPanel: the weekly-contest tab of the leaderboard screen.
//
// Not joined: the join sub-panel. Joined: a load on the framework's host prepares the weekly board
// (LeaderboardDataFragment) and shows it. Showing the contest: when last week has not been dealt
// with and a reply read after the week roll places the player in last week's group for a week not
// paid yet, last week's group shows with the claim (places 1 to 3) or continue sub-panel;
// otherwise last week counts as dealt with and this week's group shows. A reply older than the
// roll never offers a claim (the board is due, so the next load reads). Claim pays the place's
// prize on the device (placement "WEEKLY_CONTEST", each reward reported), records the week as
// paid, and tells the server ("cwc"); continue only tells the server; both reload the tab when the
// command completes. Rows: the first three items are the podium (always shown, empty when the
// group is shorter), lower items show while there are rows.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "server/ServerJoinWeeklyRaceItem.h"
#include "server/UIWeeklyItem.h"

class UILeaderboardWeeklyPanel : public engine::MonoBehaviour {
 public:
  static constexpr float kFadeSeconds = 0.32f;
  static constexpr int32_t kNoPlace = 2710;

  engine::Ref<engine::GameObject> showPanelObject;
  engine::Ref<engine::CanvasGroup> panelCg;
  engine::Ref<engine::GameObject> loadingObject, retryObject, weeklyObject;
  engine::Ref<engine::GameObject> continueSubPanelObject, claimSubPanelObject, joinSubPanelObject;
  std::vector<engine::Ref<UIWeeklyItem>> weeklyItems;
  engine::Ref<engine::ScrollRect> weeklyScrollRect;
  engine::Ref<engine::RectTransform> weeklyScrollRectRectTransform, weeklyContentRect;
  float weeklyMinHeight = 0.0f, weeklyItemHeight = 0.0f, weeklyBaseHeight = 0.0f, extraHeight = 0.0f;
  engine::Ref<UIWeeklyItem> currentPlayerItem;
  engine::Ref<engine::GameObject> tutObject;
  engine::Ref<engine::GameObject> claimPrizePanelObject;
  std::vector<engine::Ref<engine::GameObject>> prizeObjects;
  engine::Ref<engine::CanvasGroup> prizePanelCg;
  engine::Tween turnOnTween;
  bool isClickable = true;
  bool isEverHandle = false;

  void Setup();
  void ShutAllPanel();
  void NullifyAllItems();
  void LoadJoinWeekly();
  void HandleThings();
  void FetchLastWeekly();
  void FetchCurrentWeekly();
  void PayThePrice(int32_t rankingIndex);
  int32_t ConvertPlayerRankToIndex() const;
  void TryChangeGlobalCountryAvatarAndFrame();
  void OnClickJoin();
  void OnClickClaim();
  void OnClickContinue();
  void OnClickRetry();
  void OnClickInfo();
  void OnClickCloseInfo();
  void OnClickClaimPrizeNoff();
  void TurnOn();
  void TurnOff();
  bool IsOpened() const;
  void JustShow();

 private:
  friend struct WeeklyPanelLoad;
  void FillGroup(const std::vector<ServerJoinWeeklyRaceItem>& rows);
  void SendClaim(bool reloadAfter);
  engine::Coroutine load_;
};
