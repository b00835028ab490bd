#pragma once
// RewardBundleList: the bundles of one Doduz Orezuva rank prize (an asset value of the store's
// setting; empty when new).
#include <vector>

#include "engine/json/Fields.h"
#include "features/TreasureDataFragment.h"

namespace LiveOps::OceanOdyssey {

struct RewardBundleList {
  std::vector<TreasureDataFragment::RewardBundle> list;
  VELORIM_FIELDS(RewardBundleList, list)
};

}  // namespace LiveOps::OceanOdyssey
