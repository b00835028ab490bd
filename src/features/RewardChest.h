#pragma once
// RewardChest: a small prize view with four icon and text pairs. Setup shows only the pair of the
// kind with "x<quantity>" (Ticket: tickets, Refresh: sort, Clear: vip, Sort: refresh, as the
// scene pairs them) and remembers the shown icon in currentReward; a kind outside 0..3 hides all
// four and writes nothing.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class RewardChest : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> obj_tickets, obj_sort, obj_vip, obj_refresh;
  engine::Ref<engine::Text> txt_ticket, txt_sort, txt_vip, txt_refresh;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Transform> currentReward;

  void Setup(int rewardChestType, int quantity);
};
