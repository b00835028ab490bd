#pragma once
// The once-a-second countdown of an offer screen's time-left label: writes the time left in the
// localized countdown format (zero once the window has closed) and ends when `window` answers
// false. Run it on the screen (StartCoroutine), so it stops with the screen.
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

engine::Routine OfferCountdown(engine::Ref<engine::Text> label, std::function<bool(engine::TimeSpan&)> window);
