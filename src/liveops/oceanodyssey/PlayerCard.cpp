/*
 * Fills one table row in two separate steps. OnInit takes the row data and sets background,
 * avatar, name and score; SetRankAndReward takes the position and sets medal or number, the prize
 * picture and the chest's box. Each setter first clears what an earlier use of the row may have
 * left on, because rows are reused.
 */
#include "liveops/oceanodyssey/PlayerCard.h"

namespace LiveOps::OceanOdyssey {

void PlayerCard::OnInit(const OceanOdysseyDataFragment::PlayerResponseItemData& itemData, bool isCurrentPlayer) {
  const auto [avatar, frameIndex] = itemData.GetAvatarAndFrameIndex();
  // Has to run before the private OnInit, whose SetName reads this flag to decide whether an empty
  // name becomes "You".
  SetIsCurrentPlayer(isCurrentPlayer);
  OnInit(itemData.n, avatar, frameIndex, itemData.sc);
  if (isCurrentPlayer && OceanOdysseyDataFragment::cur)
    OceanOdysseyDataFragment::cur->data().currentPlayerData = itemData;
}

void PlayerCard::OnInit(const std::string& name, int avatarId, int frameId, int64_t score) {
  Init(avatarId, frameId);
  SetName(name);
  SetScore(score);
}

void PlayerCard::SetName(const std::string& name) {
  if (txt_playerName) txt_playerName->text = name.empty() && _isCurrentPlayer ? "You" : name;
}

void PlayerCard::SetRankAndReward(int rank) {
  SetRank(rank);
  SetReward(rank);
  if (rewardChest) rewardChest->SetReward(rank);
}

void PlayerCard::SetScore(int64_t value) {
  _currentScore = value;
  if (txt_playerScore) txt_playerScore->text = std::to_string(value);
}

// Rank 2 turns on ranks[1] and hides the number; rank 4 turns on no medal and shows "4". The
// number's text is written in both cases.
void PlayerCard::SetRank(int32_t value) {
  _currentRank = value;
  for (auto& medal : ranks)
    if (medal) medal->SetActive(false);
  const bool medal = value >= 1 && value <= MAX_RANK_MEDAL;
  if (medal && static_cast<size_t>(value - 1) < ranks.size() && ranks[static_cast<size_t>(value - 1)])
    ranks[static_cast<size_t>(value - 1)]->SetActive(true);
  if (txt_playerRank) {
    txt_playerRank->gameObject()->SetActive(!medal);
    txt_playerRank->text = std::to_string(value);
  }
}

// Shows rewards[value - 1] alone; 0, or a value past the list, leaves every picture off.
void PlayerCard::SetRewardPicture(int32_t value) {
  _currentReward = value;
  for (auto& picture : rewards)
    if (picture) picture->SetActive(false);
  if (value >= 1 && value <= 9 && static_cast<size_t>(value - 1) < rewards.size() &&
      rewards[static_cast<size_t>(value - 1)])
    rewards[static_cast<size_t>(value - 1)]->SetActive(true);
}

void PlayerCard::SetIsCurrentPlayer(bool value) {
  _isCurrentPlayer = value;
  if (playerCardBackground) playerCardBackground->SetActive(value);
  if (otherCardBackground) otherCardBackground->SetActive(!value);
}

void PlayerCard::SetReward(int rank) {
  if (rank >= 1 && rank <= MAX_RANK_MEDAL) {
    SetRewardPicture(rank);
    return;
  }
  if (rank < 1 || rank > MAX_REWARD_GIFT) {
    SetRewardPicture(0);
    return;
  }
  // Ranks 4 to 10 share this picture, so the bundle's sprite and amount tell them apart.
  SetRewardPicture(4);
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const OceanOdysseyDataFragment::RewardBundle* bundle = store ? store->GetRankFirstReward(rank) : nullptr;
  // Switched both ways, so a reused row without a bundle does not keep showing an earlier prize.
  if (img_booster) img_booster->gameObject()->SetActive(bundle != nullptr);
  if (txt_boosterAmount) txt_boosterAmount->gameObject()->SetActive(bundle != nullptr);
  if (!bundle) return;
  // The unsigned cast lets one bounds check cover negative kinds too; an unlisted kind leaves the
  // sprite as it was.
  const auto kind = static_cast<size_t>(bundle->rewardFlag());
  if (img_booster && kind < boosterSprites.size()) {
    img_booster->sprite = boosterSprites[kind];
    img_booster->SetNativeSize();
  }
  if (txt_boosterAmount) txt_boosterAmount->text = "x" + std::to_string(bundle->num);
}

}  // namespace LiveOps::OceanOdyssey
