#pragma once
// LiveOps::KingCup::InprogressSection: King Cup's table page. Begin fetches the table through the
// fetch host (or takes the cached one): with a previous contest waiting (pArr) it shows that
// finished table scrolled to the player's row, the final rank "#<r>", the rank band's chest and
// the claim panel (ranks 1 to 10) or the continue panel; else it reveals today's table row by row
// with the player's row pinned in view (RankedList), and marks the contest started when the table
// was fetched. A failed fetch, or a table without rows, leaves the list as it was.
//
// Claim: the victory page opens with the rank's chest and sends "cdc"; the victory page credits
// and opens the chest only once an answer has arrived (see VictorySection). Continue sends "cdc";
// on an answer the contest is reset, the screen closes and the home button is refreshed; a claim
// lost in transport leaves the page as it was and can be sent again.
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/MiniPool.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/kingcup/PlayerCard.h"

namespace LiveOps::KingCup {

class InprogressSection : public EventSection {
 public:
  static constexpr int NUMBER_OF_PLAYER_EXPECTED = 50;
  static constexpr float kRevealInterval = 0.05f;
  static constexpr float kBannerInset = 168.0f;
  static constexpr float kFinishedTableInset = 260.0f;

  engine::Ref<PlayerCard> playerCardPrefab;
  MiniPool<PlayerCard> playerCardPool;
  engine::Ref<engine::RectTransform> playerCardParent;
  engine::Ref<engine::RectTransform> contentRect;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> rewardPanel;
  engine::Ref<engine::GameObject> continuePanel;
  engine::Ref<engine::GameObject> finishTable;
  engine::Ref<engine::GameObject> inprogressTable;
  engine::Ref<engine::Text> txt_finalRank;
  /// Chest pictures of ranks 1, 2, 3 and 4 to 10.
  std::vector<engine::Ref<engine::GameObject>> rewardChests;
  engine::Ref<engine::Transform> fixedPos;
  engine::Ref<engine::ScrollRect> scrollView;

  void Setup() override;
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void ResetUI() override;
  void Begin() override;
  void Exit() override;
  void LateUpdate() override;

  /// Rows to ask for by the engagement level: 10, 20, 30, 40, 50, 50; 50 without one.
  static int GetExpectedPlayerCount();
  void ShowRewardPanel(int currentRank);
  void ShowPlayersInfo(std::vector<KingCupDataFragment::Row> rows, bool scrollToUserCard);
  void SummarizeResults(int rank);
  void ResizeContentRect();
  void SetScrollViewForFinishEvent(bool isFinishEvent);
  void SetIsCanScroll(bool value) {
    if (scrollView) scrollView->SetEnabled(value);
  }

  void Btn_ClaimReward();
  void Btn_Continue();

  RewardChest* CurrentShowingReward() const { return _currentShowingReward.get(); }
  void SetCurrentShowingReward(RewardChest* chest) { _currentShowingReward = chest; }
  PlayerCard* currentPlayerCard() const { return _currentPlayerCard.get(); }
  int finalRank() const { return _finalRank; }
  /// The rank of the store's currentPlayerData (0 without one).
  static int PlayerRank();

 private:
  void OnTable(const KingCupDataFragment::Table& d, bool fetched);
  void ShowPreviousContest(KingCupDataFragment::Table d);
  void StopReveal();
  void CloseBoxOnTapElsewhere();

  int _finalRank = 0;
  engine::Ref<PlayerCard> _currentPlayerCard;
  engine::Coroutine _spawnCardsRoutine;
  engine::Ref<RewardChest> _currentShowingReward;
  bool continueSent_ = false;
};

}  // namespace LiveOps::KingCup
