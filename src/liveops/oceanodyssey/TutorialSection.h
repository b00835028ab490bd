#pragma once
// LiveOps::OceanOdyssey::TutorialSection: a how-to-play page: close the screen, or back to the
// table. Nothing switches to it; the screen's overlay (ShowTutPanel) carries the how-to-play.
#include "liveops/LiveOpsUICanvas.h"

namespace LiveOps::OceanOdyssey {

class TutorialSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Close();
  void Btn_BackToProgress();
};

}  // namespace LiveOps::OceanOdyssey
