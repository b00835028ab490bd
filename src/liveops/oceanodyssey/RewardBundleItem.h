#pragma once
// RewardBundleItem: one bundle of a Doduz Orezuva rank prize: the kind's picture (one per reward
// kind, indexed by the kind; only that one on) and "X<amount>".
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

class RewardBundleItem : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> icons;
  engine::Ref<engine::Text> amount;
  void Init(OceanOdysseyDataFragment::RewardType type, int amountValue);
};

}  // namespace LiveOps::OceanOdyssey
