#pragma once
// LiveOps::KingCup::StartSection: King Cup's start page. Start leads to today's table and asks the
// home screen to start the day's countdown and refresh the King Cup button.
#include "liveops/LiveOpsUICanvas.h"

namespace LiveOps::KingCup {

class StartSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Start();
};

}  // namespace LiveOps::KingCup
