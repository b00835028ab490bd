#pragma once
// UICheckPackForUs: switches a pack between its normal and its country-specific layout when
// enabled. The country-specific layout is never chosen (BuyingPackDataFragment::IsShowPackForUS).
#include "engine/core/Core.h"

class UICheckPackForUs : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> normalObject;
  engine::Ref<engine::GameObject> forUsObject;

  void OnEnable() override;
};
