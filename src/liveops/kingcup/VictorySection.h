#pragma once
// LiveOps::KingCup::VictorySection: King Cup's victory page: the rank's chest (purple, red, blue,
// green for ranks 1, 2, 3 and 4 to 10) waits while the claim ("cdc") is out. When an answer
// arrives (a good or a refused claim) the rank's reward list is credited through the wallet
// ("King_Cup"), the contest is reset and the home button refreshed; only then does a tap open the
// chest and the rewards fly out, 0.035 s apart, to the layout for their count. A claim lost in
// transport credits nothing and resets nothing: the page says so and offers Claim again. Close
// works once the chest has opened (0.5 s of real time after its "open" event) and destroys the
// screen.
#include <map>
#include <string>
#include <vector>

#include "engine/media/Skeletal.h"
#include "engine/routine/Routine.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/kingcup/KingCupReward.h"
#include "liveops/kingcup/RewardBundleItem.h"
#include "liveops/kingcup/RewardPositionsLayout.h"

namespace LiveOps::KingCup {

class VictorySection : public EventSection {
 public:
  static constexpr const char* IDDE_ANIM = "idle1";
  static constexpr const char* IDDE_ANIM_2 = "idle2";
  static constexpr const char* OPEN_ANIM = "open";
  static constexpr const char* kPlacement = "King_Cup";
  static constexpr float kSpawnInterval = 0.035f;
  static constexpr float kFlightSeconds = 0.35f;

  std::map<int32_t, std::string> chestSkins{{1, "purple"}, {2, "red"}, {3, "blue"}, {4, "green"}};
  engine::Ref<engine::SkeletonGraphic> chestGraphic;
  engine::Ref<engine::GameObject> go_tapToContinue;
  engine::Ref<engine::GameObject> go_claimButton;
  /// Shown when the claim was lost in transport: its message and the Claim again button.
  engine::Ref<engine::GameObject> go_claimLost;
  engine::Ref<RewardBundleItem> rewardBundleItemPrefab;
  engine::Ref<engine::Transform> rewardSpawnPoint;
  engine::Ref<engine::Transform> rewardDestinationParent;
  std::vector<RewardPositionsLayout> targetPositionsByItemCount;
  std::vector<engine::Ref<RewardBundleItem>> spawnedItems;
  /// The prizes of ranks 1, 2, 3 and 4 to 10.
  std::vector<RewardBundleList> rewardBundleLists;
  bool isCanClose = false;

  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void ResetUI() override;
  void Begin() override { CleanUI(); }
  void CleanUI();

  int CurrentReward() const { return _currentReward; }
  /// Stores the rank and dresses the chest in its skin.
  void SetCurrentReward(int rank);
  /// Sends the claim (once at a time); see the class contract.
  void SendClaim();
  bool IsCredited() const { return _isCredited; }

  /// The chest's tap: once the reward is credited, opens it (once per showing).
  void Btn_ClaimReward();
  void Btn_ClaimAgain() { SendClaim(); }
  void Btn_Close();
  void OnChestEvent(engine::TrackEntry* entry, const std::string& eventName);
  void SpawnRewardBundles(int rank);

 private:
  static void Credit(const RewardBundleList& prize);
  static engine::Routine SpawnRewards(engine::Ref<VictorySection> self, RewardBundleList list);
  bool _hasReward = false;
  bool _isCredited = false;
  bool claimOut_ = false;
  int _currentReward = 0;
  engine::Event<engine::TrackEntry*, const std::string&>::Id chestListener_ = 0;
  engine::AnimationState* listenedState_ = nullptr;
};

}  // namespace LiveOps::KingCup
