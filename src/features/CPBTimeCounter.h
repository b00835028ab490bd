#pragma once
// CPBTimeCounter: the jigsaw event's countdown label. While active it writes the localized time
// left of the event (PuzzleBreakDataFragment::CheckEventAvailable) once per second of scaled time;
// when the event is over (or locked) it fires onEventExpired and stops.
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class CPBTimeCounter : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> timeText;
  engine::Event<> onEventExpired;

  void OnEnable() override;
  void OnDestroy() override { onEventExpired.Clear(); }

 private:
  static engine::Routine CountDown(engine::Ref<CPBTimeCounter> self);
};
