#pragma once
// LavaQuestProgress: the player's progress in the running Rovi Zodod run, "<wins>/7", written each
// time it becomes active.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class LavaQuestProgress : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> text_progress;
  void OnEnable() override;
};
