/*
 * Shows one icon by index; a kind beyond the list hides all icons.
 */
#include "liveops/kingcup/RewardBundleItem.h"

#include <string>

void RewardBundleItem::Init(int type, int value) {
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i]) icons[i]->SetActive(static_cast<int>(i) == type);
  if (amount) amount->text = "X" + std::to_string(value);
}
