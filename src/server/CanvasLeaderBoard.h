#pragma once
// CanvasLeaderBoard: the leaderboard screen, opened from the home's leaderboard button (static cur,
// set when it wakes). Two tabs: the weekly contest (UILeaderboardWeeklyPanel) and the rankings
// (UILeaderboardRankingPanel: global, country, top month). Below the unlock level only the locked
// panel shows. The main game camera is off while the screen is open.
//
// - First frame after creation: the safe-area layout, both tabs set up, the weekly tab shown, and
//   the weekly tab loaded when unlocked. The first opening comes before that frame, so the refresh
//   of an opening (the player's own rows, the weekly load, the rankings' CheckRefresh, the tab
//   pictures) runs from the second opening on.
// - Closing with the weekly tab shown reports the weekly view time.
// - Exit while the claim sub-panel of the weekly tab is open takes the claim and stays open.
// - Both row background pictures live here; Awake hands them to every pre-made row of both tabs.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UICanvasPrime.h"
#include "server/UILeaderboardRankingPanel.h"
#include "server/UILeaderboardWeeklyPanel.h"

class CanvasLeaderBoard : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasLeaderBoard> cur;

  static constexpr const char* kNormalRowSprite = "leaderboard_row";
  static constexpr const char* kPlayerRowSprite = "leaderboard_row_player";

  std::string normalItemBg = kNormalRowSprite, highLightItemBg = kPlayerRowSprite;
  engine::Ref<UILeaderboardWeeklyPanel> weeklyPanel;
  engine::Ref<UILeaderboardRankingPanel> rankingPanel;
  bool isDoneSetup = false;
  bool isWeeklyOpen = false;
  engine::Ref<engine::Image> weeklyImage, rankingImage;
  std::string weeklyNormalSprite, weeklyHighlightSprite, rankingNormalSprite, rankingHighlightSprite;
  engine::Ref<engine::GameObject> mainShowPanelObject, unlockAtLevelPAnelObject;
  engine::Ref<engine::RectTransform> topCoverRect, switchButtonGroupRect, switchPanelInRankRectTransform;
  // Buttons (wired on Awake): the two tabs and exit.
  engine::Ref<engine::GameObject> weeklyButton, rankingButton, exitButton;

  void Awake() override;
  void Start() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  void OnClickWeekly();
  void OnClickRanking();
  void OnClickExit();
  void SetupTopButton();
  /// Moves the top parts and the four scroll frames' top edges down by the top safe-area inset.
  void AdaptiveSize();

 private:
  void SetCamera(bool on);
  void HandRowBackgrounds();
};
