#pragma once
// FinishSection: the Rovi Zodod closing page after the prize was taken; showing it closes the run
// for the day (isShownFinishedPanel, saved with the next save).
#include "liveops/EventSection.h"

class FinishSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas*) override {}
  void Begin() override;
};
