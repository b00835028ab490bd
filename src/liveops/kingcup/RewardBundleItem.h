#pragma once
// RewardBundleItem: one reward flying out of the King Cup chest: the icon of its kind (one icon
// per reward kind, in kind order) and "X" followed by the amount.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class RewardBundleItem : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> icons;
  engine::Ref<engine::Text> amount;

  void Init(int type, int amount);
};
