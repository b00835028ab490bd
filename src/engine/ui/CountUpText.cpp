/*
 * Replaces the first number in a text with one easing towards it, restarting when the value
 * changes or drawing resumes after a gap.
 */
#include "engine/ui/CountUpText.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

int64_t CountUpText::Current(double now) const {
  if (duration <= 0.0f) return to_;
  const double u = std::clamp((now - start_) / static_cast<double>(duration), 0.0, 1.0);
  // Halfway from 0 to 100, u is 0.5 and k is 0.75, so 75 is shown.
  const double k = 1.0 - (1.0 - u) * (1.0 - u);
  return from_ + static_cast<int64_t>(std::llround(static_cast<double>(to_ - from_) * k));
}

std::string CountUpText::Shown(const std::string& parsed) {
  const size_t begin = parsed.find_first_of("0123456789");
  if (begin == std::string::npos) return parsed;
  size_t end = parsed.find_first_not_of("0123456789", begin);
  if (end == std::string::npos) end = parsed.size();
  if (end - begin > 15) return parsed;  // not a counter's number
  const int64_t value = std::stoll(parsed.substr(begin, end - begin));
  const double now = Time::unscaledTime;
  const bool drawnBefore = lastFrame_ >= Time::frameCount - 1;
  if (!drawnBefore) {
    from_ = fromZero ? 0 : value;
    to_ = value;
    start_ = now;
  } else if (value != to_) {
    // Must run before to_ and start_ change, since Current reads both.
    from_ = Current(now);
    to_ = value;
    start_ = now;
  }
  lastFrame_ = Time::frameCount;
  const int64_t shown = Current(now);
  // Returning the original text keeps leading zeros once the count is done.
  if (shown == value) return parsed;
  return parsed.substr(0, begin) + std::to_string(shown) + parsed.substr(end);
}

}  // namespace engine
