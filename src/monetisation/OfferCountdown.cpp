/*
 * Writes the time left before testing for the end, so the final text is the zero time.
 */
#include "monetisation/OfferCountdown.h"

#include "framework/ExtensionMethodUltimate.h"

engine::Routine OfferCountdown(engine::Ref<engine::Text> label, std::function<bool(engine::TimeSpan&)> window) {
  for (;;) {
    engine::TimeSpan left;
    // An empty `window` counts as closed.
    const bool open = window && window(left);
    if (label)
      label->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(open ? left : engine::TimeSpan::Zero);
    if (!open) co_return;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
