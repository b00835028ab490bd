#pragma once
// LiveOps::KingCup::TutorialSection: King Cup's tutorial page: close the screen, or back to
// today's table.
#include "liveops/LiveOpsUICanvas.h"

namespace LiveOps::KingCup {

class TutorialSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Close();
  void Btn_BackToProgress();
};

}  // namespace LiveOps::KingCup
