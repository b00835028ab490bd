#pragma once
// LavaQuestTimer: the label of the time left in the Rovi Zodod day (the store's playTimeLeft),
// refreshed every frame while active; endText once the day's countdown is over or not started.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class LavaQuestTimer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> txt_time;
  std::string stringTime;
  std::string endText;
  void Update() override;
};
