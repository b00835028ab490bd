// TreasureDataFragment: the container contents and the granting of bundles as pending rewards.
#include <algorithm>

#include "engine/core/Debug.h"
#include "features/TreasureDataFragment.h"
#include "player/ResourcesDataFragment.h"

using R = TreasureDataFragment::RewardType;

// The result refers to the settings or to a static list, not to a copy, so it must not be held
// across a change of treasureSetting.
const TreasureDataFragment::RewardList& TreasureDataFragment::GetChestGiftReward(RewardType rewardType) const {
  static const RewardList empty;
  const TreasureSetting& s = treasureSetting;
  switch (rewardType) {
    case R::Chest_1:
      return s.chest_1;
    case R::Chest_2:
      return s.chest_2;
    case R::Chest_3:
      return s.chest_3;
    case R::Gift_1:
      return s.gift_1;
    case R::Gift_2:
      return s.gift_2;
    case R::Gift_3:
      return s.gift_3;
    case R::Vip_Chest_1:
      return s.vip_chest_1;
    case R::Vip_Chest_2:
      return s.vip_chest_2;
    case R::Vip_Chest_3:
      return s.vip_chest_3;
    case R::Vip_Gift_1:
      return s.vip_gift_1;
    case R::Vip_Gift_2:
      return s.vip_gift_2;
    case R::Vip_Gift_3:
      return s.vip_gift_3;
    default:
      return empty;
  }
}

void TreasureDataFragment::HandleReward(RewardBundle rewardBundle, const std::string& placement) {
  // Starts empty for each granted bundle, so one grant's containers never block another's.
  std::vector<RewardType> opening;
  GrantReward(rewardBundle, placement, opening);
}

void TreasureDataFragment::GrantReward(const RewardBundle& bundle, const std::string& placement,
                                       std::vector<RewardType>& opening) {
  // Without a wallet plain rewards are dropped silently, while containers are still walked.
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  const int num = bundle.num;
  switch (bundle.rewardType) {
    case R::Gold:
      if (wallet) wallet->PendingGold(num, placement);
      return;
    case R::Refresh:
      if (wallet) wallet->PendingSwapCar(num, placement);
      return;
    case R::Clear:
      if (wallet) wallet->PendingVipBus(num, placement);
      return;
    case R::Sort:
      if (wallet) wallet->PendingSwapMinion(num, placement);
      return;
    // The bundle holds minutes and the wallet call gets seconds: 30 becomes 1800. Unsigned
    // arithmetic is used because signed overflow would be undefined.
    case R::Live:
      // Minutes to seconds in 32 bits (wrapping), then widened.
      if (wallet)
        wallet->PendingRewardUnlimitedLive(static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(num) * 60u)),
                                           placement);
      return;
    default:
      break;
  }
  // Kinds that are neither handled above nor within the container range grant nothing and log
  // nothing.
  if (bundle.rewardFlag() < static_cast<int32_t>(R::Chest_1) ||
      bundle.rewardFlag() > static_cast<int32_t>(R::Vip_Gift_3))
    return;
  // The list holds the containers open on the current path, not all those seen. Chest_1 holding
  // Gift_1 which holds Chest_1 stops at the second Chest_1, and without this test the recursion
  // would not end.
  if (std::find(opening.begin(), opening.end(), bundle.rewardType) != opening.end()) {
    engine::Debug::LogErrorFormat("[Treasure] container {} holds itself; skipped", bundle.rewardFlag());
    return;
  }
  opening.push_back(bundle.rewardType);
  // A copy: the contents are read while the wallet runs its handlers.
  const RewardList contents = GetChestGiftReward(bundle.rewardType);
  for (const RewardBundle& inner : contents) GrantReward(inner, "", opening);
  // Closing the container lets a sibling of the same kind open: a chest with two Gift_1 entries
  // grants both.
  opening.pop_back();
}

std::string TreasureDataFragment::AmountLabel(const RewardBundle& bundle) {
  const std::string n = std::to_string(bundle.num);
  switch (bundle.rewardType) {
    case R::Gold:
      return n;
    case R::Live:
      return n + "m";
    case R::Refresh:
    case R::Clear:
    case R::Sort:
      return "x" + n;
    default:
      return "";
  }
}
