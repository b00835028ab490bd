#pragma once
// LiveOps::OceanOdyssey::StartSection: the Doduz Orezuva start page. It only introduces the event
// (the player enrols by winning a level); Start closes the screen.
#include "liveops/LiveOpsUICanvas.h"

namespace LiveOps::OceanOdyssey {

class StartSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Start() {
    if (canvasBase) canvasBase->Close();
  }
};

}  // namespace LiveOps::OceanOdyssey
