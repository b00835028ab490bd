#pragma once
// OceanOdysseyStreak: writes the current Doduz Orezuva streak multiplier ("x1" ... "x100") each
// time it becomes active.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class OceanOdysseyStreak : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> txt_streak;
  void OnEnable() override;
};
