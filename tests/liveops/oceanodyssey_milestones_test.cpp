// Doduz Orezuva's milestone track and prizes: the arithmetic of points over requirements, what
// the preview owes, the grant on showing (summed per kind, containers skipped, kept by a kill
// after the table opened) and the rank prize lists.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "liveops/oceanodyssey/RewardGrant.h"
#include "player/ResourcesDataFragment.h"
#include "support/Harness.h"

namespace {

using State = OceanOdysseyDataFragment::RewardState;
using Type = OceanOdysseyDataFragment::RewardType;
using LiveOps::OceanOdyssey::RewardGrant;

// Fixture for the track and its payments, with the event store and the wallet side by side so that
// a test can compare marks with gold. All saved keys are deleted before either store loads, so
// both start from their defaults.
struct OceanOdysseyMilestones : ::testing::Test {
  velorim::test::Harness h;
  OceanOdysseyDataFragment* store = nullptr;
  ResourcesDataFragment* wallet = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    store = engine::Resources::Load<OceanOdysseyDataFragment>("liveops/OceanOdysseyDataFragment");
    ASSERT_TRUE(store && wallet);
    engine::PlayerPrefs::DeleteAll();
    wallet->Load();
    store->Load();
    store->setting.requiresPerLevel = {10, 20, 50};
    // The middle prize is a container, which pays no gold: completing the whole track is worth 30
    // + 70 = 100.
    store->setting.rewardBundles = {{Type::Gold, 30}, {Type::Chest_1, 1}, {Type::Gold, 70}};
  }
  OceanOdysseyDataFragment::Data& d() { return store->data(); }
  // Milestone index first, then the points inside that milestone, not the running total.
  std::pair<int, int> Position() { return {d().currentMilestone, d().currentMilestoneProgress}; }
  State StateOf(int i) { return d().RewardStates()[static_cast<size_t>(i)]; }
};

TEST_F(OceanOdysseyMilestones, PointsCarryOverAndTheTrackStopsFullAtItsLastMilestone) {
  d().currentMilestoneProgress = 8;
  // 8 + 15 = 23 points: 10 fill the first milestone and 13 carry into the second.
  store->ApplyScoreToMilestoneProgress(15);
  EXPECT_EQ(Position(), std::make_pair(1, 13));
  EXPECT_EQ(StateOf(0), State::Claimable);
  EXPECT_EQ(StateOf(1), State::Lock);
  // 13 + 100 = 113: 20 fill the second milestone and 93 are left for the last, which stops at its
  // need of 50. The rest is dropped.
  store->ApplyScoreToMilestoneProgress(100);
  EXPECT_EQ(Position(), std::make_pair(2, 50));
  EXPECT_EQ(StateOf(1), State::Claimable);
  EXPECT_EQ(StateOf(2), State::Claimable);
  EXPECT_TRUE(store->IsMaxMilestoneProgressReached());
  EXPECT_EQ(d().TotalClaimableReward(), 3);

  store->ResetEvent();
  store->ApplyScoreToMilestoneProgress(10);
  EXPECT_EQ(Position(), std::make_pair(1, 0)) << "an exactly filled milestone moves on at 0";
  d().currentMilestone = 0;
  d().currentMilestoneProgress = 12;  // saved above a lowered need: settled first
  // The stored 12 already fills the need of 10, so the track first moves to milestone 1 at 0. The
  // 3 new points then count from there, giving 3 and not 5.
  store->ApplyScoreToMilestoneProgress(3);
  EXPECT_EQ(Position(), std::make_pair(1, 3));
}

TEST_F(OceanOdysseyMilestones, RequirementsAndTheLastIndexFollowTheSetting) {
  store->setting.requiresPerLevel = {0, 1, 5, 9};
  // A need of 0 reads as 1, and so does an index past the list, so a milestone's need is never
  // zero.
  EXPECT_EQ(store->GetMilestoneRequirement(0), 1);
  EXPECT_EQ(store->GetMilestoneRequirement(1), 1);
  EXPECT_EQ(store->GetMilestoneRequirement(7), 1);
  // Four requirements but three prizes: index 3 has nothing to give, so the last index is 2 and
  // 100 points stop at its need of 5.
  EXPECT_EQ(store->GetMaxMilestoneIndex(), 2) << "the track ends at the last milestone with a prize";
  store->ApplyScoreToMilestoneProgress(100);
  EXPECT_EQ(Position(), std::make_pair(2, 5));
  store->setting.requiresPerLevel.clear();
  store->ResetEvent();
  store->ApplyScoreToMilestoneProgress(100);
  EXPECT_EQ(Position(), std::make_pair(0, 0)) << "no requirements: the track is inert";
}

TEST_F(OceanOdysseyMilestones, AStateOutsideTheListIsSkipped) {
  // The list has 15 states, so 15 and -1 lie just outside its two ends.
  d().ChangeRewardState(15, State::Claimable, true);
  d().ChangeRewardState(-1, State::Claimable, true);
  EXPECT_EQ(d().TotalClaimableReward(), 0);
  // Setting no list at all still leaves 15 states to read.
  d().SetRewardStates(std::nullopt);
  EXPECT_EQ(d().RewardStates().size(), 15u);
}

TEST_F(OceanOdysseyMilestones, ShowingTheTablePaysWhatWasCompletedSinceThePreviewOnce) {
  const int gold = wallet->Gold();
  store->ApplyScoreToMilestoneProgress(95);  // all three
  // The arguments are the preview's milestone and points, then the current milestone and points.
  EXPECT_EQ(store->GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(0, 0, 2, 50), (std::vector<int>{0, 1, 2}));
  const auto earned = store->GetEarnedRewardsBetweenPreviewAndCurrent(0, 0, 2, 50);
  EXPECT_EQ(earned.at(Type::Gold), 100) << "summed per kind";
  // HandleReward pays, marks the milestones claimed and moves the preview up to the current
  // position. That leaves nothing between the two for the second call to pay.
  RewardGrant::HandleReward();
  EXPECT_EQ(wallet->Gold(), gold + 100) << "the container grants nothing";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StateOf(i), State::Claimed) << i;
  EXPECT_EQ(d().prevUserMilestone, 2);
  EXPECT_EQ(d().prevUserMilestoneProgress, 50);
  RewardGrant::HandleReward();
  EXPECT_EQ(wallet->Gold(), gold + 100) << "a second showing pays nothing";

  // The stored records (a kill right after the table opened) hold both the gold and the marks.
  wallet->Load();
  // Both stores are read back without the test saving them, so the checks below pass only if
  // HandleReward stored the gold and the marks itself.
  store->Load();
  EXPECT_EQ(wallet->Gold(), gold + 100);
  // Index 1 is the container: it granted nothing but is still marked as claimed.
  EXPECT_EQ(StateOf(1), State::Claimed);
  EXPECT_EQ(d().RewardStates().size(), 15u);
  EXPECT_EQ(d().prevUserMilestone, 2);
}

TEST_F(OceanOdysseyMilestones, ThePreviewOwesOnlyMilestonesItHadNotSeenFull) {
  EXPECT_EQ(store->GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(0, 8, 1, 13), (std::vector<int>{0}));
  EXPECT_TRUE(store->GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(1, 13, 1, 19).empty());
  EXPECT_TRUE(store->GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(2, 0, 1, 5).empty());
  // The last milestone has no next one to move to, so it counts as completed at the same index
  // once its points reach 50.
  EXPECT_EQ(store->GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(2, 10, 2, 50), (std::vector<int>{2}));
  // The range is cut to the track, -3 to 9 becoming 0 to 2, so the sum is again 30 + 70.
  EXPECT_EQ(store->AggregateRewardsInclusive(-3, 9).at(Type::Gold), 100);
}

TEST_F(OceanOdysseyMilestones, RanksMapToTheirPrizeListsAndOthersToNone) {
  // A fatal check, because the lines below index the lists directly up to 5.
  ASSERT_EQ(store->setting.rewardBundleLists.size(), 6u) << "the asset's six lists";
  const auto& lists = store->setting.rewardBundleLists;
  // Ranks 1 to 5 have a list each, at rank - 1; ranks 6 to 10 share list 5. Addresses are
  // compared, so an equal copy would fail.
  for (int rank = 1; rank <= 5; ++rank) EXPECT_EQ(store->GetRankRewardList(rank), &lists[rank - 1]) << rank;
  for (int rank : {6, 7, 10}) EXPECT_EQ(store->GetRankRewardList(rank), &lists[5]) << rank;
  for (int rank : {0, 11, -1}) EXPECT_EQ(store->GetRankRewardList(rank), nullptr) << rank;

  const int gold = wallet->Gold();
  // The amount is copied now because the resize below removes list 5, and the last check still
  // needs it.
  const int list5Gold = lists[5].list[0].num;
  EXPECT_TRUE(RewardGrant::ClaimRankReward(7));
  EXPECT_EQ(wallet->Gold(), gold + list5Gold) << "rank 7 is paid list 5";
  EXPECT_FALSE(RewardGrant::ClaimRankReward(11));
  store->setting.rewardBundleLists.resize(3);
  // With three lists left, rank 4 needs index 3 and rank 8 index 5; both give null.
  EXPECT_EQ(store->GetRankRewardList(4), nullptr) << "a missing list shows and pays nothing";
  EXPECT_EQ(store->GetRankFirstReward(8), nullptr);
  store->setting.rewardBundleLists[0].list = {{Type::Chest_2, 1}, {Type::Gold, 5}};
  EXPECT_TRUE(RewardGrant::ClaimRankReward(1));
  EXPECT_EQ(wallet->Gold(), gold + list5Gold + 5) << "a container entry is skipped, the rest paid";
}

}  // namespace
