#pragma once
// LiveOps::LavaQuest::StartSection: the Rovi Zodod invitation: Start leads to the lobby (and logs
// "lava_quest_start" with milestone 0); Close closes the screen.
#include "liveops/LiveOpsUICanvas.h"

namespace LiveOps::LavaQuest {

class StartSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Start();
  void Btn_Close();
};

}  // namespace LiveOps::LavaQuest
