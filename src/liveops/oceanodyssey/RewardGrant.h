#pragma once
// RewardGrant: how Doduz Orezuva pays, with the placement "Ocean_Odyssey". The table section
// runs these when it is shown (milestones) and when the player claims the final rank.
// - ClaimResources credits one kind straight to the wallet: Gold and the three boosters by their
//   amount, Live as amount minutes of unlimited lives; containers grant nothing.
// - HandleReward pays the milestones completed since the preview (summed per kind), marks them
//   Claimed (one "winstreak_event_claim" each) and moves the preview to the current position;
//   the wallet's credit and the store's marks are saved in one save point, so a kill never
//   loses the prizes nor pays them twice. The range replayed is returned for the milestone bar.
// - ClaimRankReward credits the rank's prize list (ranks 1 to 5 list rank - 1, 6 to 10 list 5,
//   none otherwise) and saves the wallet.
#include <map>

#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

class RewardGrant {
 public:
  using RewardType = OceanOdysseyDataFragment::RewardType;
  static constexpr const char* kPlacement = "Ocean_Odyssey";

  /// The preview and current positions a milestone grant covered.
  struct Handled {
    int prevMilestone = 0, prevProgress = 0, currentMilestone = 0, currentProgress = 0;
  };

  static void ClaimResources(int amount, RewardType type);
  static void RewardImmediately(const std::map<RewardType, int>& rewardDic);
  /// Nothing without the store; see the contract above.
  static Handled HandleReward();
  /// Credits the rank prize; false when the rank has none.
  static bool ClaimRankReward(int rank);
};

}  // namespace LiveOps::OceanOdyssey
