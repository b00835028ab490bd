#pragma once
// ExtraBoosterPackCountDown: the extra booster pack's 30-minute window on the booster purchase
// pop-up. While enabled, once a second it writes the localised time left of the window; when the
// window is over (ran out or the pack was bought) it invokes onRunOutOfTimeEvent and stops.
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class ExtraBoosterPackCountDown : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> countText;
  engine::Event<> onRunOutOfTimeEvent;

  void OnEnable() override;

 private:
  static engine::Routine Tick(engine::Ref<ExtraBoosterPackCountDown> self);
};
