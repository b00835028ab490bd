/*
 * Fills a table row in two steps: OnInit sets identity and score, and SetRankAndReward sets what
 * depends on the position. Unset widgets are skipped.
 */
#include "liveops/kingcup/PlayerCard.h"

namespace LiveOps::KingCup {

namespace {

void ShowOnly(std::vector<engine::Ref<engine::GameObject>>& list, int at) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->SetActive(static_cast<int>(i) == at);
}

}  // namespace

void PlayerCard::OnInit(const KingCupDataFragment::Row& row, bool isCurrentPlayer) {
  SetIsCurrentPlayer(isCurrentPlayer);
  const auto [avatar, frameId] = row.GetAvatarAndFrameIndex();
  Init(avatar, frameId);
  if (txt_playerName) txt_playerName->text = row.n.empty() && isCurrentPlayer ? kOwnNameWhenEmpty : row.n;
  SetScore(row.sc);
  // Later top-ups read this copy as the score that simulated opponents chase.
  if (isCurrentPlayer && KingCupDataFragment::cur) KingCupDataFragment::cur->gameData.currentPlayerData = row;
}

void PlayerCard::SetScore(int64_t score) {
  _currentScore = score;
  if (txt_playerScore) txt_playerScore->text = std::to_string(score);
}

void PlayerCard::SetIsCurrentPlayer(bool value) {
  _isCurrentPlayer = value;
  if (playerCardBackground) playerCardBackground->SetActive(value);
  if (otherCardBackground) otherCardBackground->SetActive(!value);
}

void PlayerCard::SetRank(int rank) {
  _currentRank = rank;
  const bool medal = rank < MAX_RANK_MEDAL + 1;
  // Rank 2 lights ranks[1] and hides the number; rank 7 lights no medal and shows "7".
  ShowOnly(ranks, medal ? rank - 1 : -1);
  if (!txt_playerRank) return;
  txt_playerRank->gameObject()->SetActive(!medal);
  if (!medal) txt_playerRank->text = std::to_string(rank);
}

void PlayerCard::SetReward(int reward) {
  _currentReward = reward;
  // Gifts count from 1, so 4 lights rewards[3], and 0 lights none.
  ShowOnly(rewards, reward >= 1 && reward <= 9 ? reward - 1 : -1);
}

// Uses the same bands as RewardListIndex, so the gift and the chest agree: rank 8 gives gift 4 and
// box 3.
void PlayerCard::SetRankAndReward(int rank) {
  SetRank(rank);
  if (rank >= 1 && rank <= 3)
    SetReward(rank);
  else
    SetReward(rank > 10 ? 0 : 4);
  if (rewardChest) rewardChest->SetReward(rank);
}

}  // namespace LiveOps::KingCup
