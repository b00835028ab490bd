/*
 * Turns earned prizes into wallet credits. Both grant paths end in ClaimResources, and each opens
 * a SavePoint before it credits and saves the wallet afterwards if there is one. HandleReward
 * takes its range from the store's preview and current positions, while ClaimRankReward looks its
 * list up in the store by rank.
 */
#include "liveops/oceanodyssey/RewardGrant.h"

#include "player/DataFragment.h"
#include "player/ResourcesDataFragment.h"

namespace LiveOps::OceanOdyssey {

void RewardGrant::ClaimResources(int amount, RewardType type) {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  // Containers credit nothing here (the wallet answers false for them).
  if (const auto kind = WalletRewardKind(static_cast<int32_t>(type), kTreasureRewardKinds, "Doduz Orezuva"))
    wallet->CreditReward(*kind, amount, kPlacement, ResourcesDataFragment::Credit::Now);
}

void RewardGrant::RewardImmediately(const std::map<RewardType, int>& rewardDic) {
  for (const auto& [type, amount] : rewardDic) ClaimResources(amount, type);
}

RewardGrant::Handled RewardGrant::HandleReward() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return {};
  auto& d = store->data();
  // Held as copied numbers, because SyncMilestonePreviewToCurrent below changes d and the caller
  // needs the preview from before that move.
  const Handled range{d.prevUserMilestone, d.prevUserMilestoneProgress, d.currentMilestone, d.currentMilestoneProgress};
  const auto earned = store->GetEarnedRewardsBetweenPreviewAndCurrent(range.prevMilestone, range.prevProgress,
                                                                      range.currentMilestone, range.currentProgress);
  SavePoint point;  // the credit and the marks commit together
  store->ApplyRewardStatesForHandledMilestones(range.prevMilestone, range.prevProgress, range.currentMilestone,
                                               range.currentProgress, OceanOdysseyDataFragment::RewardState::Claimed);
  RewardImmediately(earned);
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->Save();
  store->SyncMilestonePreviewToCurrent(&d);
  return range;
}

bool RewardGrant::ClaimRankReward(int rank) {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const RewardBundleList* list = store ? store->GetRankRewardList(rank) : nullptr;
  // A missing store and a rank without a list both end here, before a save point is opened.
  if (!list) return false;
  SavePoint point;
  // Two bundles of one kind make two credits here, whereas HandleReward's map holds one sum per
  // kind.
  for (const auto& bundle : list->list) ClaimResources(bundle.num, bundle.rewardType);
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->Save();
  return true;
}

}  // namespace LiveOps::OceanOdyssey
