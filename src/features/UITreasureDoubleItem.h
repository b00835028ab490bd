#pragma once
// UITreasureDoubleItem: one row of the treasure ladder board with a normal and a VIP prize and
// their claim buttons. Set fills the row (level label from 1, the prize pictures by reward type,
// "100" for gold and "x2" otherwise); OnClickClaim grants the row's prize with the placement
// "Treasure_[Vip_]<index>", marks it claimed, plays that side's confetti and shows its tick. The
// claim checks nothing itself: its buttons are shown only when the claim is due.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/media/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TreasureDataFragment.h"

class UITreasureDoubleItem : public engine::MonoBehaviour {
 public:
  using RewardBundle = TreasureDataFragment::RewardBundle;

  engine::Ref<engine::GameObject> claimButtonObject, vipClaimButtonObject;
  engine::Ref<engine::GameObject> tickObject, vipTickObject;
  engine::Ref<engine::GameObject> lockObject, vipLockObject;
  engine::Ref<engine::Image> numbImage;
  engine::Ref<engine::Text> numbText;
  std::vector<engine::Ref<engine::GameObject>> itemImageObjects;
  engine::Ref<engine::Text> numberText;
  std::vector<engine::Ref<engine::GameObject>> vipItemImageObjects;
  engine::Ref<engine::Text> vipNumberText;
  int itemIndex = 0;
  std::vector<engine::Ref<engine::ParticleSystem>> confettiEffect;
  engine::Ref<engine::RectTransform> confettiEffectRect;
  engine::Ref<engine::GameObject> confettiEffectObject;

  void Set(const RewardBundle& rb, const RewardBundle& vipRb, int numbIndex);
  void OnClickClaim(bool isVip);
};
