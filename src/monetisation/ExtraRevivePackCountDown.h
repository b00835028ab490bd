#pragma once
// ExtraRevivePackCountDown: the extra revive pack's 30-minute window on the lose screen.
// While enabled, once a second it writes the localised time left of the window; when the
// window is over (ran out or the pack was bought) it invokes onRunOutOfTimeEvent and stops.
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class ExtraRevivePackCountDown : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> countText;
  engine::Event<> onRunOutOfTimeEvent;

  void OnEnable() override;

 private:
  static engine::Routine Tick(engine::Ref<ExtraRevivePackCountDown> self);
};
