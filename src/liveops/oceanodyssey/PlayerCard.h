#pragma once
// PlayerCard: one row of the Doduz Orezuva table: medal (ranks 1 to 3) or number, name ("You" for
// the player's row without a name), avatar in its frame, score, and the rank prize picture:
// chests 1 to 3 for ranks 1 to 3, picture 4 with the first bundle of the rank's prize list for
// ranks 4 to 10 (ranks 6 to 10 share list 5; a missing list or bundle shows no bundle), none
// beyond. Rows are pooled by the table section and initialised again for every listing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/PlayerBase.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "liveops/oceanodyssey/RewardChest.h"

namespace LiveOps::OceanOdyssey {

class PlayerCard : public PlayerBase {
 public:
  static constexpr int MAX_RANK_MEDAL = 3;
  static constexpr int MAX_REWARD_GIFT = 10;

  engine::Ref<engine::Text> txt_playerRank, txt_playerScore, txt_playerName;
  std::vector<engine::Ref<engine::GameObject>> ranks;
  std::vector<engine::Ref<engine::GameObject>> rewards;
  engine::Ref<RewardChest> rewardChest;
  engine::Ref<engine::Image> img_booster;
  engine::Ref<engine::Text> txt_boosterAmount;
  /// One sprite name per reward kind, indexed by the kind.
  std::vector<std::string> boosterSprites;
  engine::Ref<engine::GameObject> playerCardBackground, otherCardBackground;
  engine::Ref<engine::Transform> tf_cardRoot;

  /// The row's view of `itemData`; the player's row also becomes the store's player record.
  void OnInit(const OceanOdysseyDataFragment::PlayerResponseItemData& itemData, bool isCurrentPlayer);
  void SetRankAndReward(int rank);

  int64_t Score() const { return _currentScore; }
  void SetScore(int64_t value);
  int32_t Rank() const { return _currentRank; }
  void SetRank(int32_t value);
  int32_t Reward() const { return _currentReward; }
  void SetRewardPicture(int32_t value);
  bool IsCurrentPlayer() const { return _isCurrentPlayer; }
  void SetIsCurrentPlayer(bool value);

 private:
  void OnInit(const std::string& name, int avatarId, int frameId, int64_t score);
  void SetName(const std::string& name);
  void SetReward(int rank);
  int64_t _currentScore = 0;
  int32_t _currentRank = 0;
  int32_t _currentReward = 0;
  bool _isCurrentPlayer = false;
};

}  // namespace LiveOps::OceanOdyssey
