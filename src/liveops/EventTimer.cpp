/*
 * Drives a weekly countdown label: a coroutine started on enable calls Tick once a second, and
 * Tick measures the time to EndMoment and writes it or raises the end event.
 */
#include "liveops/EventTimer.h"

#include "engine/text/Format.h"

std::string EventTimer::FormatTime(engine::TimeSpan span) {
  if (span.TotalSeconds() <= 0) return "0s";
  if (span.Days() > 0) return engine::String::Format("{0}d {1}h", span.Days(), span.Hours());
  if (span.Hours() <= 0) return engine::String::Format("{0}m {1}s", span.Minutes(), span.Seconds());
  return engine::String::Format("{0}h {1}m", span.Hours(), span.Minutes());
}

engine::DateTime EventTimer::EndMoment(engine::DateTime now) const {
  // Adding 7 keeps the remainder from going negative: on Saturday (6) with a Thursday end (4), (4
  // - 6 + 7) % 7 = 5 days ahead.
  const int days = (static_cast<int>(endDay) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
  return now.Date().AddDays(days).AddHours(endHour).AddMinutes(endMinute).AddSeconds(endSecond);
}

void EventTimer::Tick(engine::DateTime now) {
  const engine::TimeSpan left = EndMoment(now) - now;
  if (left.Ticks() <= 0) {
    if (countdownText) countdownText->text = "Ended";
    OnCoolDownComplete.Invoke();
    return;
  }
  if (countdownText) countdownText->text = FormatTime(left);
}

void EventTimer::OnEnable() { StartCoroutine(Countdown(engine::Ref<EventTimer>(this))); }

engine::Routine EventTimer::Countdown(engine::Ref<EventTimer> self) {
  // The reference turns null once the timer is destroyed, which ends the loop.
  while (self) {
    self->Tick(engine::DateTime::Now());
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
