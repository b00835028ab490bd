#pragma once
// LiveOps::OceanOdyssey::InprogressSection: the Doduz Orezuva table page. Each switch to it
// (Begin) shows the two bars at the preview, pays the milestones completed since the last look
// (RewardGrant::HandleReward) and replays the milestone bar over the range paid, then asks the
// store for the table (a refresh only when one is due) and lists it:
// - running event: the 50 rows revealed one every 0.05 s of game time, the player's row pinned
//   at the bottom edge while its place lies below the view (RankedList); the first listing in the
//   player's life opens the how-to-play overlay. Showing the table never moves the event's end.
// - finished event: the rows scrolled to the player's row (not scrollable), "#<rank>" and the
//   rank's prize picture (chests for ranks 1 to 3; for 4 to 10 the first bundle of the rank's
//   prize list, ranks 6 to 10 sharing list 5; a missing list or bundle shows no bundle), and the
//   Claim panel for ranks 1 to 10, else Continue.
// Continue resets the event and destroys the screen; Claim opens the victory page for the rank,
// pays the rank's prize list and resets the event. Both refresh the home button.
// A table without rows shows nothing; a missing player row skips the pin and the scroll.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/MiniPool.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/oceanodyssey/MultiplierBar.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "liveops/oceanodyssey/PlayerCard.h"
#include "liveops/oceanodyssey/ProgressBar.h"

namespace LiveOps::OceanOdyssey {

class InprogressSection : public EventSection {
 public:
  using RewardType = OceanOdysseyDataFragment::RewardType;
  using Rows = OceanOdysseyDataFragment::Rows;
  static constexpr int NUMBER_OF_PLAYER_EXPECTED = 50;
  static constexpr float kRevealInterval = 0.05f;
  static constexpr float kBannerInset = 149.0f;
  static constexpr float kFinishedTableInset = 205.0f;

  engine::Ref<PlayerCard> playerCardPrefab;
  MiniPool<PlayerCard> playerCardPool;
  engine::Ref<engine::RectTransform> playerCardParent;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::RectTransform> contentRect;
  engine::Ref<engine::GameObject> rewardPanel, continuePanel;
  engine::Ref<engine::GameObject> finishTable, inprogressTable;
  engine::Ref<engine::Text> txt_finalRank;
  /// Result header pictures: 0 to 2 for ranks 1 to 3, 3 for ranks 4 to 10, 4 for the rest.
  std::vector<engine::Ref<engine::GameObject>> rewardChests;
  engine::Ref<engine::Image> img_boosterReward;
  engine::Ref<engine::Text> txt_boosterAmount;
  /// One sprite name per reward kind, indexed by the kind.
  std::vector<std::string> boosterSprites;
  engine::Ref<engine::Transform> fixedPos;
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<MultiplierBar> _multiplierBar;
  engine::Ref<ProgressBar> _progressBar;
  /// The milestone prizes paid by the last showing, per kind.
  std::map<RewardType, int> LastEarnedRewardsSincePreview;
  std::map<RewardType, int> TotalRewardsByTypeThroughCurrentMilestone;

  void Setup() override;
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void ResetUI() override;
  void Begin() override;
  void Exit() override;
  void LateUpdate() override;

  void ShowRewardPanel(int currentRank);
  void ShowPlayersInfo(Rows rows, bool scrollToUserCard);
  void SummarizeResults(int rank);
  void ResizeContentRect();
  void SetScrollViewForFinishEvent(bool isFinishEvent);
  void SetIsCanScroll(bool value) {
    if (scrollView) scrollView->SetEnabled(value);
  }
  static int GetExpectedPlayerCount() { return 0; }

  void Btn_Continue();
  void Btn_ClaimReward();

  RewardChest* CurrentShowingReward() const { return _currentShowingReward.get(); }
  void SetCurrentShowingReward(RewardChest* chest) { _currentShowingReward = chest; }
  PlayerCard* currentPlayerCard() const { return _currentPlayerCard.get(); }
  int finalRank() const { return _finalRank; }

 private:
  void RefreshUI();
  void FetchPlayersFromServer(int expectedAmount);
  void OnTable(const OceanOdysseyDataFragment::ResponseJoinOceanOdyssey& table);
  void ShowRunningTable(Rows rows);
  void ShowResult(Rows rows);
  void ShowBundleReward(int rank);
  void StopReveal();
  void CloseBoxOnTapElsewhere();
  static int PlayerRank();
  static void LogComplete(int rank);

  int _finalRank = 0;
  engine::Ref<PlayerCard> _currentPlayerCard;
  engine::Coroutine _spawnCardsRoutine;
  engine::Ref<RewardChest> _currentShowingReward;
};

}  // namespace LiveOps::OceanOdyssey
