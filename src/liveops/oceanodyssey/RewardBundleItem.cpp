/*
 * Turns on the one picture whose index equals the kind; a kind beyond the list leaves them all
 * off.
 */
#include "liveops/oceanodyssey/RewardBundleItem.h"

#include <string>

namespace LiveOps::OceanOdyssey {

void RewardBundleItem::Init(OceanOdysseyDataFragment::RewardType type, int amountValue) {
  const auto index = static_cast<size_t>(type);
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i]) icons[i]->SetActive(i == index);
  if (amount) amount->text = "X" + std::to_string(amountValue);
}

}  // namespace LiveOps::OceanOdyssey
