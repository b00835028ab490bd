/*
 * Runs a countdown loop started by each enable. The store is checked before anything is written,
 * so an event already over fires onEventExpired without showing a time.
 */
#include "features/CPBTimeCounter.h"

#include "features/PuzzleBreakDataFragment.h"
#include "framework/ExtensionTexts.h"

void CPBTimeCounter::OnEnable() { StartCoroutine(CountDown(engine::Ref<CPBTimeCounter>(this))); }

engine::Routine CPBTimeCounter::CountDown(engine::Ref<CPBTimeCounter> self) {
  while (self) {
    PuzzleBreakDataFragment* store = PuzzleBreakDataFragment::cur.get();
    engine::TimeSpan left;
    // A missing store ends the countdown just as an expired event does.
    if (!store || !store->CheckEventAvailable(left)) {
      self->onEventExpired.Invoke();
      co_return;
    }
    if (self->timeText) self->timeText->text = ExtensionTexts::ToTimeFormatLocalizedCountdown(left);
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
