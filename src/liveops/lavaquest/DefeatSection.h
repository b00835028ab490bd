#pragma once
// DefeatSection: the Rovi Zodod page shown while a defeated run waits for its cooldown (the
// cooldown label, ReplayTimer, sits on it).
#include "liveops/EventSection.h"

class DefeatSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas*) override {}
  void Begin() override {}
};
