// The Doduz Orezuva milestone track: each milestone needs points (the setting's requiresPerLevel;
// values below 2 need 1) and carries one prize. Points carry over into the following milestones;
// the track stops full at its last milestone. A completed milestone turns Claimable at once
// (saved); the table section later marks the milestones since the preview Claimed and credits
// their prizes. The rank prize lists map ranks 1 to 5 to lists 0 to 4 and ranks 6 to 10 to list 5.
#include <algorithm>

#include "engine/core/Debug.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "services/FirebaseManager.h"

// An index outside the list also needs 1 point, so callers always get a positive need and never
// divide or loop on zero.
int OceanOdysseyDataFragment::GetMilestoneRequirement(int milestoneIndex) const {
  const auto& req = setting.requiresPerLevel;
  if (milestoneIndex < 0 || milestoneIndex >= static_cast<int>(req.size())) return 1;
  return std::max(req[static_cast<size_t>(milestoneIndex)], 1);
}

// When both lists are filled the shorter one sets the end, so the last milestone has both a need
// and a prize: 10 needs and 8 bundles give index 7. With one list empty the other decides, and
// with both empty the result is 0.
int OceanOdysseyDataFragment::GetMaxMilestoneIndex() const {
  const int r = static_cast<int>(setting.requiresPerLevel.size());
  const int b = static_cast<int>(setting.rewardBundles.size());
  int last = 0;
  if (r > 0 && b > 0)
    last = std::min(r, b) - 1;
  else if (r > 0)
    last = r - 1;
  else if (b > 0)
    last = b - 1;
  return std::max(last, 0);
}

// A milestone beyond the last index is still measured against the last one's need. With no needs
// configured the track never counts as full.
bool OceanOdysseyDataFragment::IsAtMaxMilestoneProgress(int milestone, int progress) const {
  if (setting.requiresPerLevel.empty()) return false;
  const int last = GetMaxMilestoneIndex();
  if (milestone < last) return false;
  return progress >= GetMilestoneRequirement(last);
}

bool OceanOdysseyDataFragment::IsMaxMilestoneProgressReached() const {
  return gameData && gameData->hasReachedMaxMilestoneProgress;
}

void OceanOdysseyDataFragment::RefreshMaxMilestoneProgressFlag() {
  Data& d = data();
  d.hasReachedMaxMilestoneProgress = IsAtMaxMilestoneProgress(d.currentMilestone, d.currentMilestoneProgress);
}

// On failure the bundle is still overwritten, with a count of 0, so a caller that ignores the
// result doesn't read old values.
bool OceanOdysseyDataFragment::TryGetRewardBundle(int milestoneIndex, RewardBundle& bundle) const {
  if (milestoneIndex >= 0 && milestoneIndex < static_cast<int>(setting.rewardBundles.size())) {
    bundle = setting.rewardBundles[static_cast<size_t>(milestoneIndex)];
    return true;
  }
  bundle = RewardBundle{static_cast<RewardType>(0), 0};
  return false;
}

// With needs 10, 20 and 30 and three prizes, a player at milestone 0 with 4 points who earns 40
// uses 6 to complete milestone 0 and 20 to complete milestone 1, and ends at milestone 2 with 14.
// Had he earned 100, milestone 2 would complete too, progress would stop at 30 and the surplus
// would be dropped.
void OceanOdysseyDataFragment::ApplyScoreToMilestoneProgress(int points) {
  if (points <= 0 || setting.requiresPerLevel.empty()) return;
  Data& d = data();
  const int last = GetMaxMilestoneIndex();
  int m = std::clamp(d.currentMilestone, 0, last);
  int p = std::max(d.currentMilestoneProgress, 0);
  auto claimable = [&d](int index) { d.ChangeRewardState(index, RewardState::Claimable, true); };
  bool settledFull = false;
  // This can happen when the saved progress meets the current need, for instance after the needs
  // were lowered. Progress restarts at 0 for each milestone passed this way; the new points are
  // not touched until the loop below.
  while (p >= GetMilestoneRequirement(m)) {  // a position saved beyond its need settles first
    claimable(m);
    if (m == last) {
      p = GetMilestoneRequirement(last);
      // The track was already full, so the loop that spends points must not run.
      settledFull = true;
      break;
    }
    p = 0;
    ++m;
  }
  while (!settledFull) {
    const int need = GetMilestoneRequirement(m) - p;
    if (points < need) {
      p += points;
      break;
    }
    // There is no milestone to move on to, so progress is pinned to the full need. That value is
    // what IsAtMaxMilestoneProgress looks for.
    if (m >= last) {
      claimable(last);
      m = last;
      p = GetMilestoneRequirement(last);
      break;
    }
    claimable(m);
    points -= need;
    p = 0;
    ++m;
    if (points < 1) break;
  }
  d.currentMilestone = m;
  d.currentMilestoneProgress = p;
  d.hasReachedMaxMilestoneProgress = IsAtMaxMilestoneProgress(m, p);
}

// Either output may be null. The index is recorded even when the milestone has no bundle; the
// prize is added only when there is one.
void OceanOdysseyDataFragment::RegisterCompletedMilestone(int milestoneIndex, std::vector<int>* milestoneIndicesOut,
                                                          std::map<RewardType, int>* rewardsOut) const {
  if (milestoneIndicesOut) milestoneIndicesOut->push_back(milestoneIndex);
  RewardBundle bundle;
  if (rewardsOut && TryGetRewardBundle(milestoneIndex, bundle)) AddBundle(*rewardsOut, bundle);
}

void OceanOdysseyDataFragment::AddBundle(std::map<RewardType, int>& sum, const RewardBundle& bundle) {
  // A type not yet in the map starts at 0, so bundles of the same type add up: 50 and then 100
  // give 150.
  sum[bundle.rewardType] += bundle.num;
}

// Finds the milestones completed after the preview position, up to the current one. With needs of
// 10 each, going from milestone 1 with 5 points to milestone 3 with 2 points yields 1 and 2.
// Nothing is reported when there are no bundles or when the current milestone lies before the
// preview.
void OceanOdysseyDataFragment::CollectCompletedMilestonesBetweenPreviewAndCurrent(
    int prevMilestone, int prevProgress, int currentMilestone, int currentProgress,
    std::vector<int>* milestoneIndicesOut, std::map<RewardType, int>* rewardsOut) const {
  if (setting.rewardBundles.empty()) return;
  const int pm = prevMilestone, cm = currentMilestone;
  if (pm == cm) {
    const int need = GetMilestoneRequirement(pm);
    // Staying on one milestone counts only if its need was crossed in between. This is how the
    // last milestone is reported, as the position stays there once full, and the test on
    // prevProgress keeps it from being reported again.
    if (currentProgress >= need && prevProgress < need) RegisterCompletedMilestone(pm, milestoneIndicesOut, rewardsOut);
    return;
  }
  if (pm > cm) return;
  // A milestone already full at the preview was completed before it, so it is left out.
  if (prevProgress < GetMilestoneRequirement(pm)) RegisterCompletedMilestone(pm, milestoneIndicesOut, rewardsOut);
  for (int i = pm + 1; i < cm; ++i) RegisterCompletedMilestone(i, milestoneIndicesOut, rewardsOut);
  if (currentProgress >= GetMilestoneRequirement(cm)) RegisterCompletedMilestone(cm, milestoneIndicesOut, rewardsOut);
}

std::vector<int> OceanOdysseyDataFragment::GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(
    int prevMilestone, int prevProgress, int currentMilestone, int currentProgress) const {
  std::vector<int> indices;
  CollectCompletedMilestonesBetweenPreviewAndCurrent(prevMilestone, prevProgress, currentMilestone, currentProgress,
                                                     &indices, nullptr);
  return indices;
}

std::map<OceanOdysseyDataFragment::RewardType, int> OceanOdysseyDataFragment::GetEarnedRewardsBetweenPreviewAndCurrent(
    int prevMilestone, int prevProgress, int currentMilestone, int currentProgress) const {
  std::map<RewardType, int> rewards;
  CollectCompletedMilestonesBetweenPreviewAndCurrent(prevMilestone, prevProgress, currentMilestone, currentProgress,
                                                     nullptr, &rewards);
  return rewards;
}

void OceanOdysseyDataFragment::ApplyRewardStatesForHandledMilestones(int prevMilestone, int prevProgress,
                                                                     int currentMilestone, int currentProgress,
                                                                     RewardState state) {
  Data& d = data();
  for (int index : GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(prevMilestone, prevProgress, currentMilestone,
                                                                        currentProgress)) {
    d.ChangeRewardState(index, state, false);
    // Milestones are indexed from 0 here but logged from 1.
    if (FirebaseManager::Ins) FirebaseManager::Ins->winstreak_event_claim(index + 1, d.CurrentPlayerData().rank);
  }
}

// Once the preview equals the current position, the comparison between them finds no completed
// milestones. Rewards and states that depend on the old preview must therefore be worked out
// before this call.
void OceanOdysseyDataFragment::SyncMilestonePreviewToCurrent(Data* d) {
  if (!d) return;
  d->prevUserMilestone = d->currentMilestone;
  d->prevUserMilestoneProgress = d->currentMilestoneProgress;
  Save();
}

std::map<OceanOdysseyDataFragment::RewardType, int> OceanOdysseyDataFragment::AggregateRewardsInclusive(
    int fromMilestoneInclusive, int toMilestoneInclusive) const {
  std::map<RewardType, int> sum;
  const int last = static_cast<int>(setting.rewardBundles.size()) - 1;
  // Both ends are cut to the existing bundles, so a range that is reversed or wholly outside them
  // gives an empty map.
  for (int i = std::max(fromMilestoneInclusive, 0); i <= std::min(toMilestoneInclusive, last); ++i)
    AddBundle(sum, setting.rewardBundles[static_cast<size_t>(i)]);
  return sum;
}

// Returns null for ranks below 1 or above 10, and also when the setting holds too few lists. The
// pointer refers into setting, so it must not be kept across a change to its lists.
const LiveOps::OceanOdyssey::RewardBundleList* OceanOdysseyDataFragment::GetRankRewardList(int rank) const {
  int index = -1;
  if (rank >= 1 && rank <= 5)
    index = rank - 1;
  else if (rank >= 6 && rank <= 10)
    index = 5;
  if (index < 0 || index >= static_cast<int>(setting.rewardBundleLists.size())) return nullptr;
  return &setting.rewardBundleLists[static_cast<size_t>(index)];
}

const OceanOdysseyDataFragment::RewardBundle* OceanOdysseyDataFragment::GetRankFirstReward(int rank) const {
  const auto* list = GetRankRewardList(rank);
  return list && !list->list.empty() ? &list->list.front() : nullptr;
}
