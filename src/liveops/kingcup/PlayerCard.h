#pragma once
// LiveOps::KingCup::PlayerCard: one row of the King Cup table: avatar and frame, name ("You" for
// the player's own row without a name), score, the medal of ranks 1 to 3 or the rank number, the
// gift of the rank band, the row's reward chest, and the player's own background. Its visuals
// (tf_cardRoot) can move to the table's pin while the row is out of view.
#include <cstdint>
#include <vector>

#include "engine/ui/Text.h"
#include "liveops/PlayerBase.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/kingcup/RewardChest.h"

namespace LiveOps::KingCup {

class PlayerCard : public PlayerBase {
 public:
  static constexpr int MAX_RANK_MEDAL = 3;
  static constexpr int MAX_REWARD_GIFT = 10;
  static constexpr const char* kOwnNameWhenEmpty = "You";

  engine::Ref<engine::Text> txt_playerRank;
  engine::Ref<engine::Text> txt_playerScore;
  engine::Ref<engine::Text> txt_playerName;
  /// Medals of ranks 1, 2, 3.
  std::vector<engine::Ref<engine::GameObject>> ranks;
  std::vector<engine::Ref<engine::GameObject>> rewards;
  engine::Ref<RewardChest> rewardChest;
  engine::Ref<engine::GameObject> playerCardBackground;
  engine::Ref<engine::GameObject> otherCardBackground;
  engine::Ref<engine::Transform> tf_cardRoot;

  /// Shows `row`; the player's own row becomes the store's currentPlayerData.
  void OnInit(const KingCupDataFragment::Row& row, bool isCurrentPlayer);
  void SetRankAndReward(int rank);

  int64_t Score() const { return _currentScore; }
  void SetScore(int64_t score);
  int Rank() const { return _currentRank; }
  void SetRank(int rank);
  int Reward() const { return _currentReward; }
  void SetReward(int reward);
  bool IsCurrentPlayer() const { return _isCurrentPlayer; }
  void SetIsCurrentPlayer(bool value);

 private:
  int64_t _currentScore = 0;
  int _currentRank = 0;
  int _currentReward = 0;
  bool _isCurrentPlayer = false;
};

}  // namespace LiveOps::KingCup
