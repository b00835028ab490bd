#pragma once
// VictorySection: the Doduz Orezuva rank prize page, entered from the table section's Claim.
// Ranks 1 to 3 show a chest in that rank's skin; tapping it (Btn_ClaimReward) plays its one
// animation, whose "Open" event lays the prize out bundle by bundle (each flies from the spawn
// point to its place in the layout for that bundle count, growing from 0). Any other rank shows
// the bundles at once without the chest. The prize list is the store's (ranks 1 to 5 list rank - 1,
// 6 to 10 list 5, none otherwise). The page may be closed 0.5 s of real time after the prize shows.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"
#include "liveops/EventSection.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/oceanodyssey/RewardBundleItem.h"
#include "liveops/oceanodyssey/RewardPositionsLayout.h"

namespace LiveOps::OceanOdyssey {

class VictorySection : public EventSection {
 public:
  static constexpr const char* IDDE_ANIM = "animation";
  static constexpr const char* IDDE_ANIM_2 = "animation";
  static constexpr const char* OPEN_ANIM = "animation";

  std::map<int, std::string> chestSkins{{1, "chest_1"}, {2, "chest_2"}, {3, "chest_3"}, {4, "chest_3"}};
  engine::Ref<engine::SkeletonGraphic> chestGraphic;
  engine::Ref<engine::GameObject> go_tapToContinue, go_claimButton;
  engine::Ref<RewardBundleItem> rewardBundleItemPrefab;
  engine::Ref<engine::Transform> rewardSpawnPoint, rewardDestinationParent, singleRewardSpawnParent;
  std::vector<RewardPositionsLayout> targetPositionsByItemCount;
  std::vector<engine::Ref<RewardBundleItem>> spawnedItems;
  bool isCanClose = false;

  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override { CleanUI(); }
  void ResetUI() override { _hasReward = false; }

  void InitRewardUI(int rank);
  void Btn_ClaimReward();
  void Btn_Close();
  void OpenReward(bool onlyShowReward);
  void ChangeChestSkin(int rewardId);
  int CurrentReward() const { return _currentReward; }
  void SetCurrentReward(int value);
  void SpawnRewardBundles(int rank, bool onlyShowReward);

 private:
  void CleanUI();
  void ChangeChestAnim();
  void OnChestEvent(const std::string& eventName);
  static engine::Routine SpawnOneByOne(engine::Ref<VictorySection> self, int rank);
  RewardBundleItem* MakeItem(engine::Transform* parent, const TreasureDataFragment::RewardBundle& bundle);
  bool _hasReward = false;
  int _currentReward = 0;
  bool chestHooked_ = false;
};

}  // namespace LiveOps::OceanOdyssey
