#pragma once
// EventTimer: a weekly countdown label of the event screens: the time left until the next end
// moment (endDay at endHour:endMinute:endSecond, Thursday 23:59:59 by default) on the device's
// local clock. While active it ticks at once and then every second; at or past the end moment it
// writes "Ended" and raises OnCoolDownComplete. On the end weekday itself the end moment is
// today's, so one second after it the count is towards the next week's.
#include <string>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

class EventTimer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> countdownText;
  engine::DayOfWeek endDay = engine::DayOfWeek::Thursday;
  int endHour = 23;
  int endMinute = 59;
  int endSecond = 59;
  engine::Event<> OnCoolDownComplete;

  /// "0s"; "{0}d {1}h"; "{0}m {1}s" without hours; else "{0}h {1}m".
  static std::string FormatTime(engine::TimeSpan span);
  /// The next end moment from `now` (today's on the end weekday).
  engine::DateTime EndMoment(engine::DateTime now) const;
  /// One tick at `now`: the label and, at the end, the event.
  void Tick(engine::DateTime now);

  void OnEnable() override;
  void OnDisable() override { StopAllCoroutines(); }

 private:
  static engine::Routine Countdown(engine::Ref<EventTimer> self);
};
