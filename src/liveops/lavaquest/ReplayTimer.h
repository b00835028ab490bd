#pragma once
// ReplayTimer: the label of the Rovi Zodod replay cooldown (the store's replayTimeLeft), refreshed
// every frame while active; endText ("Finished") when no cooldown runs.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ReplayTimer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> txt_time;
  std::string stringTime;
  std::string endText = "Finished";
  void Update() override;
};
