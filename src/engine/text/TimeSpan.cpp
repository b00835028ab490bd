/*
 * Builds, combines, formats and parses signed durations held as one 64-bit tick count. Conversions
 * from double go through FromUnit and TicksFromDouble, while the operators detect overflow
 * themselves and clamp to MinValue or MaxValue. TryFormat does the work behind both ToString
 * overloads by splitting the unsigned magnitude into components, and Parse reads text back into
 * ticks.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/text/TextUtil.h"

namespace engine {

// The constexpr constructor makes these constant-initialised, so static initialisers in other
// translation units can already use them.
const TimeSpan TimeSpan::Zero{0};
const TimeSpan TimeSpan::MinValue{std::numeric_limits<int64_t>::min()};
const TimeSpan TimeSpan::MaxValue{std::numeric_limits<int64_t>::max()};

// Returns true when the sum fits. On overflow out still receives the wrapped sum, so callers must
// test the result first; clamping is left to them.
bool AddTicksChecked(int64_t a, int64_t b, int64_t& out) { return !__builtin_add_overflow(a, b, &out); }

bool TicksFromDouble(double value, double ticksPerUnit, int64_t& out) {
  if (std::isnan(value)) return false;
  // Under the default rounding mode nearbyint sends ties to the even tick, so 0.5 ticks gives 0
  // and 1.5 gives 2.
  double t = std::nearbyint(value * ticksPerUnit);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!(t < 9223372036854775808.0) || !(t >= -9223372036854775808.0)) return false;
  // The range test has to come first, because casting an out-of-range double to an integer is
  // undefined. Infinities fail that test too, and a failure leaves out untouched.
  out = static_cast<int64_t>(t);
  return true;
}

static TimeSpan FromUnit(double v, double unit) {
  int64_t t = 0;
  if (TicksFromDouble(v, unit, t)) return TimeSpan(t);
  // NaN must be caught before the sign test, where v > 0 is false and would select MinValue.
  if (std::isnan(v)) return TimeSpan::Zero;
  return v > 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
}

// Components are summed without range checks, so (1, 90, 0) is 9000 seconds, or 2:30:00. The LL
// factors widen the int arguments before they are multiplied.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_((hours * 3600LL + minutes * 60LL + seconds) * TicksPerSecond) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(((days * 86400LL + hours * 3600LL + minutes * 60LL + seconds) * 1000LL + milliseconds) *
             TicksPerMillisecond) {}

TimeSpan TimeSpan::FromDays(double v) { return FromUnit(v, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double v) { return FromUnit(v, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double v) { return FromUnit(v, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double v) { return FromUnit(v, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double v) { return FromUnit(v, static_cast<double>(TicksPerMillisecond)); }

TimeSpan TimeSpan::Duration() const {
  // The minimum has no positive counterpart in 64 bits and negating it would overflow, so it
  // becomes MaxValue, one tick short of the true magnitude.
  if (ticks_ == std::numeric_limits<int64_t>::min()) return MaxValue;
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == std::numeric_limits<int64_t>::min()) return MaxValue;
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
  int64_t r;
  if (AddTicksChecked(ticks_, o.ticks_, r)) return TimeSpan(r);
  // A sum can overflow only when both operands have the same sign, so the sign of one tells which
  // limit was passed.
  return o.ticks_ > 0 ? MaxValue : MinValue;
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
  int64_t r;
  // Subtracts directly instead of adding o.Negate(), which clamps MinValue and would be one tick
  // off: -1 tick minus MinValue is exactly MaxValue.
  if (!__builtin_sub_overflow(ticks_, o.ticks_, &r)) return TimeSpan(r);
  return o.ticks_ < 0 ? MaxValue : MinValue;
}

namespace {

// The width is a minimum: longer numbers are written whole, so 123 with width 2 stays "123".
void AppendPadded(std::string& out, uint64_t v, int width) {
  std::string d = std::to_string(v);
  if (static_cast<int>(d.size()) < width) out.append(width - d.size(), '0');
  out += d;
}

// Negating in unsigned arithmetic is defined for every input, and the minimum gives 2^63.
uint64_t Magnitude(int64_t t) { return t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t); }

}  // namespace

std::string TimeSpan::ToString() const {
  std::string out;
  TryFormat("c", out);
  return out;
}

// The format must not be a view into out, which is cleared before the format is read.
bool TimeSpan::TryFormat(std::string_view format, std::string& out) const {
  out.clear();
  uint64_t mag = Magnitude(ticks_);
  uint64_t days = mag / TicksPerDay;
  uint64_t hours = mag / TicksPerHour % 24;
  uint64_t minutes = mag / TicksPerMinute % 60;
  uint64_t seconds = mag / TicksPerSecond % 60;
  uint64_t fraction = mag % TicksPerSecond;
  // For 1 day, 2 h, 3 min and 4.5 s, "c" gives 1.02:03:04.5000000 and "g" gives 1:2:03:04.5.
  if (format.empty() || format == "c" || format == "t" || format == "T" || format == "g") {
    bool general = format == "g";
    if (ticks_ < 0) out += '-';
    if (days) {
      out += std::to_string(days);
      out += general ? ':' : '.';
    }
    if (general) {
      out += std::to_string(hours);
    } else {
      AppendPadded(out, hours, 2);
    }
    out += ':';
    AppendPadded(out, minutes, 2);
    out += ':';
    AppendPadded(out, seconds, 2);
    if (fraction) {
      std::string f;
      AppendPadded(f, fraction, 7);
      if (general)
        while (!f.empty() && f.back() == '0') f.pop_back();
      out += '.';
      out += f;
    }
    return true;
  }
  if (format.size() == 1) return false;  // an unknown standard format
  // Custom formats are read as runs of one repeated letter, with n as the run length. This path
  // writes no sign, so a negative span gives the same text as its positive twin.
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    size_t n = 1;
    while (i + n < format.size() && format[i + n] == c) ++n;
    switch (c) {
      case 'd':
        if (n > 8) return false;
        AppendPadded(out, days, static_cast<int>(n));
        break;
      case 'h':
      case 'm':
      case 's': {
        if (n > 2) return false;
        uint64_t v = c == 'h' ? hours : c == 'm' ? minutes : seconds;
        AppendPadded(out, v, static_cast<int>(n));
        break;
      }
      case 'f':
      case 'F': {
        if (n > 7) return false;
        std::string f;
        AppendPadded(f, fraction, 7);
        // Digits are cut, not rounded: a fraction of 1239999 under "fff" gives 123. The F form
        // then also drops trailing zeros and may write nothing.
        f.resize(n);
        if (c == 'F')
          while (!f.empty() && f.back() == '0') f.pop_back();
        out += f;
        break;
      }
      case '\'':
      case '"':
      case '\\': {
        auto lit = ReadFormatLiteral(format, i);
        if (!lit) return false;
        out.append(lit->text);
        // The literal's own length replaces the run length, so the scan resumes after the whole
        // literal.
        n = lit->length;
        break;
      }
      case '%':
        // Skipping just the percent sign lets a lone specifier get past the single-character test
        // above: "%h" has two characters and is read as a custom format.
        n = 1;
        break;
      default:
        return false;  // unquoted literals are not allowed in span formats
    }
    i += n;
  }
  return true;
}

std::string TimeSpan::ToString(std::string_view format) const {
  std::string out;
  if (TryFormat(format, out)) return out;
  Debug::LogErrorFormat("TimeSpan: format \"{}\" is not valid", format);
  return ToString();
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view s) {
  size_t i = 0;
  // Reads at most maxDigits digits from i. A surplus digit stays in the text and fails a later
  // check, as the 4 in "1:234" does.
  auto number = [&](uint64_t& v, int maxDigits) {
    size_t start = i;
    v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && static_cast<int>(i - start) < maxDigits)
      v = v * 10 + (s[i++] - '0');
    return i > start;
  };
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  uint64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  // Whether the first number is days or hours is known only from the character after it: a dot
  // means days, a colon hours.
  if (!number(first, 8)) return std::nullopt;
  if (i < s.size() && s[i] == '.') {
    days = first;
    ++i;
    if (!number(hours, 2)) return std::nullopt;
  } else {
    hours = first;
  }
  if (i >= s.size() || s[i] != ':') {
    // A number standing alone counts days, so "7" is seven days and not seven hours.
    if (i == s.size() && days == 0)
      return TimeSpan(static_cast<int64_t>(negative ? -1 : 1) * static_cast<int64_t>(first) * TicksPerDay);
    return std::nullopt;
  }
  ++i;
  if (!number(minutes, 2)) return std::nullopt;
  if (i < s.size() && s[i] == ':') {
    ++i;
    if (!number(seconds, 2)) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
      ++i;
      size_t start = i;
      if (!number(fraction, 7)) return std::nullopt;
      // Scales a short fraction up to seven digits: ".5" reads 5 and is multiplied by ten six
      // times, giving 5,000,000 ticks.
      for (size_t k = i - start; k < 7; ++k) fraction *= 10;
    }
  }
  while (i < s.size() && s[i] == ' ') ++i;
  // Unlike the constructors, parsing does not carry excess components over, so "24:00" is
  // rejected.
  if (i != s.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  uint64_t mag =
      days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  if (days > 10675199) return std::nullopt;
  int64_t t = static_cast<int64_t>(mag);
  return TimeSpan(negative ? -t : t);
}

}  // namespace engine
