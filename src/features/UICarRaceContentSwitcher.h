#pragma once
// UICarRaceContentSwitcher: one content variant per race; when enabled it shows only the variant
// of the race the race screen last laid out (clamped to the variants there are).
#include <vector>

#include "engine/core/Core.h"

class UICarRaceContentSwitcher : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> contentObjects;

  void OnEnable() override;
};
