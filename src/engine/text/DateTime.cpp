/*
 * Implements calendar arithmetic, time zone conversion, formatting and parsing for a date held as
 * 100 ns ticks since 0001-01-01 plus a kind. Calendar fields are computed from the ticks on
 * demand. The current time and local offsets come from the current engine's device clock; without
 * an engine the offset is zero. The Try methods report a result out of range, while their plain
 * counterparts log or settle for the nearest limit. Formatting and parsing walk the same pattern
 * letters; parsing gathers fields first, and Build validates them and settles the kind.
 */
#include "engine/text/DateTime.h"

#include <array>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/TextUtil.h"

namespace engine {

namespace {

constexpr int64_t kDaysTo1970 = 719162;
// This is 2 to the power of 62. Ticks fill the low 62 bits of the binary form, which leaves the
// top two for the kind; bit 63 marks a local time.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;

// Starts with Sunday because the tables are indexed by DayOfWeek, where Sunday is 0.
const std::array<const char*, 7> kDayAbbr = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<const char*, 7> kDayFull = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<const char*, 12> kMonthAbbr = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 12> kMonthFull = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

struct Civil {
  int year, month, day;
};

// Turns a day count into a date without loops or tables. Years are taken to start on 1 March,
// which puts the leap day at the end. Day 0 gives z = 306, doy = 306 and mp = 10, hence day 1,
// month 1, and year 0 + 1: 1 January 0001.
Civil CivilFromDays(int64_t daysFrom0001) {
  int64_t z = daysFrom0001 - kDaysTo1970 + 719468;
  // 400 Gregorian years always have 146097 days. The adjustment for negative z makes the division
  // round down.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Removes the leap days before dividing by 365. The last term matters on the final day of an
  // era: for 29 February 2000, doe is 146096 and the sum 145999, giving year 399 and not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Counted from March, month lengths follow a pattern of 153 days in five months, so a linear
  // formula finds the month; 0 is March and 11 is February.
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so they get one added.
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

// Null when no engine is current; callers have to provide a fallback.
DeviceClock* Device() {
  Engine* e = Engine::Current();
  return e ? &e->device() : nullptr;
}

}  // namespace

const DateTime DateTime::MinValue{MinTicks};
const DateTime DateTime::MaxValue{MaxTicks};
const DateTime DateTime::UnixEpoch{kUnixEpochTicks, DateTimeKind::Utc};

TimeSpan LocalUtcOffsetAtUtc(int64_t utcTicks) {
  DeviceClock* d = Device();
  return TimeSpan(d ? d->UtcOffsetTicksAt(utcTicks) : 0);
}

// For a local reading the offset follows from converting it: if 14:00 local is 12:00 UTC, the
// difference is +2 hours.
TimeSpan LocalUtcOffsetAtLocal(int64_t localTicks) {
  DeviceClock* d = Device();
  return TimeSpan(d ? localTicks - d->LocalToUtc(localTicks) : 0);
}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Gives 0 for a month outside 1 to 12, so no day is valid in it and the table is not read out of
// bounds.
int DateTime::DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Hour 24 and second 60 are refused, so neither an end-of-day 24:00 nor a leap second can be
// expressed.
bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  // Bad fields do not throw: the error is logged and the result is the minimum date, with the
  // requested kind.
  if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
    Debug::LogErrorFormat("DateTime: {}-{}-{} {}:{}:{}.{} is not a valid date; using the minimum date", year, month,
                          day, hour, minute, second, millisecond);
    ticks_ = 0;
    return;
  }
  ticks_ = TicksFromCivil(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::Now() {
  DeviceClock* d = Device();
  // Without an engine this is the minimum date, not the system time.
  return DateTime(d ? d->LocalNowTicks() : 0, DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
  DeviceClock* d = Device();
  return DateTime(d ? d->UtcNowTicks() : 0, DateTimeKind::Utc);
}

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }
int DateTime::DayOfYear() const {
  int64_t days = ticks_ / TimeSpan::TicksPerDay;
  // The difference from 1 January is zero-based, so one is added: 31 December gives 366 in a leap
  // year.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

std::optional<DateTime> DateTime::TryAddTicks(int64_t t) const {
  int64_t r;
  // Overflow of the sum is caught before the range test, which a wrapped number could pass. The
  // kind is kept.
  if (!AddTicksChecked(ticks_, t, r) || r < MinTicks || r > MaxTicks) return std::nullopt;
  return DateTime(r, kind_);
}

// Two things can fail here: turning the double into ticks, and adding them.
static std::optional<DateTime> AddUnit(const DateTime& d, double v, int64_t unit) {
  int64_t t;
  if (!TicksFromDouble(v, static_cast<double>(unit), t)) return std::nullopt;
  return d.TryAddTicks(t);
}

std::optional<DateTime> DateTime::TryAddMilliseconds(double v) const {
  return AddUnit(*this, v, TimeSpan::TicksPerMillisecond);
}
std::optional<DateTime> DateTime::TryAddSeconds(double v) const { return AddUnit(*this, v, TimeSpan::TicksPerSecond); }
std::optional<DateTime> DateTime::TryAddMinutes(double v) const { return AddUnit(*this, v, TimeSpan::TicksPerMinute); }
std::optional<DateTime> DateTime::TryAddHours(double v) const { return AddUnit(*this, v, TimeSpan::TicksPerHour); }
std::optional<DateTime> DateTime::TryAddDays(double v) const { return AddUnit(*this, v, TimeSpan::TicksPerDay); }

std::optional<DateTime> DateTime::TryAddMonths(int months) const {
  // Wider than the span of valid years, so no possible result is lost, and the int sum below
  // cannot overflow.
  if (months < -120000 || months > 120000) return std::nullopt;
  Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
  // Months are counted from zero. January 2023 plus 1 gives 24277, which is year 2023 and
  // remainder 1, so February.
  int total = c.year * 12 + (c.month - 1) + months;
  int y = total / 12, m = total % 12 + 1;
  if (total < 0 || y < 1 || y > 9999) return std::nullopt;
  // The day is cut to the length of the target month: 31 January plus one month is 28 or 29
  // February. Subtracting the month again therefore does not always lead back.
  int d = std::min(c.day, DaysInMonth(y, m));
  return DateTime(DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// Replaces a failed addition by the end of the range it was heading for, so the plain Add methods
// always give a date.
static DateTime Saturate(const std::optional<DateTime>& r, const DateTime& from, bool up) {
  if (r) return *r;
  return DateTime(up ? DateTime::MaxTicks : DateTime::MinTicks, from.Kind());
}

DateTime DateTime::AddTicks(int64_t t) const { return Saturate(TryAddTicks(t), *this, t > 0); }
DateTime DateTime::AddMilliseconds(double v) const { return Saturate(TryAddMilliseconds(v), *this, v > 0); }
DateTime DateTime::AddSeconds(double v) const { return Saturate(TryAddSeconds(v), *this, v > 0); }
DateTime DateTime::AddMinutes(double v) const { return Saturate(TryAddMinutes(v), *this, v > 0); }
DateTime DateTime::AddHours(double v) const { return Saturate(TryAddHours(v), *this, v > 0); }
DateTime DateTime::AddDays(double v) const { return Saturate(TryAddDays(v), *this, v > 0); }
DateTime DateTime::AddMonths(int months) const { return Saturate(TryAddMonths(months), *this, months > 0); }
DateTime DateTime::AddYears(int years) const {
  // Tested first, so just values from -10000 to 10000 reach TryAddYears; anything beyond leaves
  // the range in any case.
  if (years > 10000 || years < -10000) return Saturate(std::nullopt, *this, years > 0);
  return Saturate(TryAddYears(years), *this, years > 0);
}

// A time of any kind but Local is taken as UTC here. ToUniversalTime makes the opposite
// assumption: any kind but Utc is taken as local.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t off = LocalUtcOffsetAtUtc(ticks_).Ticks();
  return DateTime(ticks_ + off, DateTimeKind::Local);  // the constructor clamps
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  DeviceClock* d = Device();
  return DateTime(d ? d->LocalToUtc(ticks_) : ticks_, DateTimeKind::Utc);
}

// A local time is stored as its UTC instant with bit 63 set, so it can be read back under another
// time zone. Other kinds store their ticks unchanged, with the kind in the top two bits.
int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Local) {
    int64_t stored = ticks_ - LocalUtcOffsetAtLocal(ticks_).Ticks();
    // Near the minimum date the UTC instant can be negative: midnight of 0001-01-01 at +2 hours
    // gives -72000000000. Adding 2 to the power of 62 makes it fit the tick bits.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalMask);
  }
  return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
  uint64_t u = static_cast<uint64_t>(data);
  if (u & kLocalMask) {
    int64_t t = static_cast<int64_t>(u & kTicksMask);
    // Undoes the wrap from ToBinary. Values within one day of the ceiling lie far above MaxTicks,
    // so they can only be wrapped negatives.
    if (t > kTicksCeiling - TimeSpan::TicksPerDay) t -= kTicksCeiling;
    int64_t off;
    // The offset is looked up for an instant inside the valid range, even when the stored one lies
    // slightly outside.
    if (t < MinTicks)
      off = LocalUtcOffsetAtUtc(MinTicks).Ticks();
    else if (t > MaxTicks)
      off = LocalUtcOffsetAtUtc(MaxTicks).Ticks();
    else
      off = LocalUtcOffsetAtUtc(t).Ticks();
    t += off;
    if (t < MinTicks || t > MaxTicks) return DateTime(t, DateTimeKind::Local);  // clamped, as the offset pushed it out
    return DateTime(t, DateTimeKind::Local);
  }
  int64_t t = static_cast<int64_t>(u & kTicksMask);
  // Too large a tick count is an error here, whereas the local branch above clamps it.
  if (t > MaxTicks) return std::nullopt;
  // Bit 63 is clear on this path, so the shift gives 0 or 1.
  return DateTime(t, static_cast<DateTimeKind>(u >> 62));
}

DateTime DateTime::FromBinary(int64_t data) {
  auto r = TryFromBinary(data);
  if (r) return *r;
  Debug::LogErrorFormat("DateTime: binary value {} is out of range; using the minimum date", data);
  return MinValue;
}

// Rounds down where C++ division rounds toward zero: -15 / 10 is -1 with a remainder and differing
// signs, so the result becomes -2. Times before 1970 need this, or half a second before the epoch
// would count as second 0 instead of -1.
static int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int64_t DateTime::ToUnixTimeSeconds() const {
  int64_t utc = kind_ == DateTimeKind::Utc ? ticks_ : ToUniversalTime().ticks_;
  return FloorDiv(utc - kUnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  int64_t utc = kind_ == DateTimeKind::Utc ? ticks_ : ToUniversalTime().ticks_;
  return FloorDiv(utc - kUnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t s) {
  // The limits are checked in seconds, before the multiplication, which could overflow for a large
  // argument. The lower one is -62135596800, the start of year 1.
  constexpr int64_t lo = -kUnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t hi = (MaxTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
  if (s < lo) return DateTime(MinTicks, DateTimeKind::Utc);
  if (s > hi) return DateTime(MaxTicks, DateTimeKind::Utc);
  return DateTime(kUnixEpochTicks + s * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
  constexpr int64_t lo = -kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr int64_t hi = (MaxTicks - kUnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (ms < lo) return DateTime(MinTicks, DateTimeKind::Utc);
  if (ms > hi) return DateTime(MaxTicks, DateTimeKind::Utc);
  return DateTime(kUnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// ---- formatting ----

namespace {

// Maps a one-letter format to its pattern; an empty result means the letter is unknown. Text in
// quotes is copied as it stands, which keeps the letters T, Z and GMT from being read as pattern
// letters.
std::string_view ExpandStandard(char c) {
  switch (c) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      return {};
  }
}

// Counts how often the character at i repeats, so "yyyy" gives 4. The index must lie inside the
// pattern.
size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// The width is a minimum and never shortens a number: 5 in width 2 becomes "05", while 123 stays
// "123". A minus sign is not counted in the width.
void Pad(std::string& out, int64_t v, size_t width) {
  std::string d = std::to_string(v < 0 ? -v : v);
  if (v < 0) out += '-';
  if (d.size() < width) out.append(width - d.size(), '0');
  out += d;
}

void AppendOffset(std::string& out, int64_t offTicks, int style) {
  // style 1: +h, 2: +hh, 3: +hh:mm
  out += offTicks < 0 ? '-' : '+';
  // Works on the magnitude, as the sign has been written already. An offset of -5:30 gives m =
  // 330, and so "-05:30"; for -0:30 the sign is still shown.
  int64_t m = (offTicks < 0 ? -offTicks : offTicks) / TimeSpan::TicksPerMinute;
  if (style == 1) {
    out += std::to_string(m / 60);
  } else {
    Pad(out, m / 60, 2);
    if (style == 3) {
      out += ':';
      Pad(out, m % 60, 2);
    }
  }
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  if (TryFormat(format, out)) return out;
  Debug::LogErrorFormat("DateTime: format \"{}\" is not valid", format);
  // An invalid format falls back to the general one, so the caller still gets a date. TryFormat
  // clears what the failed attempt left in out.
  TryFormat("G", out);
  return out;
}

// When this returns false, out may hold the part formatted so far.
bool DateTime::TryFormat(std::string_view format, std::string& out) const {
  out.clear();
  if (format.empty()) format = "G";
  DateTime v = *this;
  // One character is always a standard format: "d" is a whole date. To get just the day number,
  // write "%d".
  if (format.size() == 1) {
    std::string_view expanded = ExpandStandard(format[0]);
    if (expanded.empty()) return false;
    // These patterns claim UTC or GMT, so a local time is converted first. The round-trip format
    // "o" is not converted; it states the offset instead.
    if ((format[0] == 'r' || format[0] == 'R' || format[0] == 'u' || format[0] == 'U') && kind_ == DateTimeKind::Local)
      v = ToUniversalTime();
    format = expanded;
  }
  Civil c = CivilFromDays(v.ticks_ / TimeSpan::TicksPerDay);
  // A lambda, so the device is asked for the offset only if the pattern contains K or z.
  auto offset = [&]() -> int64_t {
    if (v.kind_ == DateTimeKind::Utc) return 0;
    return LocalUtcOffsetAtLocal(v.ticks_).Ticks();
  };
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    size_t n = RunLength(format, i);
    switch (ch) {
      case 'd':
        if (n <= 2)
          Pad(out, c.day, n);
        else
          out += n == 3 ? kDayAbbr[static_cast<int>(v.DayOfWeek())] : kDayFull[static_cast<int>(v.DayOfWeek())];
        break;
      case 'M':
        if (n <= 2)
          Pad(out, c.month, n);
        else
          out += n == 3 ? kMonthAbbr[c.month - 1] : kMonthFull[c.month - 1];
        break;
      case 'y':
        if (n <= 2)
          Pad(out, c.year % 100, n);
        else
          Pad(out, c.year, n);
        break;
      case 'h': {
        // Midnight and noon both leave 0, which a 12-hour clock shows as 12.
        int h = v.Hour() % 12;
        Pad(out, h == 0 ? 12 : h, std::min<size_t>(n, 2));
        break;
      }
      case 'H':
        Pad(out, v.Hour(), std::min<size_t>(n, 2));
        break;
      case 'm':
        Pad(out, v.Minute(), std::min<size_t>(n, 2));
        break;
      case 's':
        Pad(out, v.Second(), std::min<size_t>(n, 2));
        break;
      case 'f':
      case 'F': {
        // A tick is the seventh decimal of a second, so more digits do not exist.
        if (n > 7) return false;
        std::string frac;
        Pad(frac, v.ticks_ % TimeSpan::TicksPerSecond, 7);
        // The fraction is padded to seven digits and then cut, not rounded: 50000 ticks become
        // "0050000", and "fff" shows "005".
        frac.resize(n);
        // F drops trailing zeros. If nothing is left, a point just before it goes too, so "ss.FFF"
        // shows a whole second without one.
        if (ch == 'F') {
          while (!frac.empty() && frac.back() == '0') frac.pop_back();
          if (frac.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += frac;
        break;
      }
      case 't':
        if (n == 1)
          out += v.Hour() < 12 ? 'A' : 'P';
        else
          out += v.Hour() < 12 ? "AM" : "PM";
        break;
      case 'g':
        out += "A.D.";
        break;
      case 'K':
        // Writes Z for UTC and the offset for local time. For any other kind it writes nothing.
        for (size_t k = 0; k < n; ++k) {
          if (v.kind_ == DateTimeKind::Utc)
            out += 'Z';
          else if (v.kind_ == DateTimeKind::Local)
            AppendOffset(out, offset(), 3);
        }
        break;
      case 'z':
        AppendOffset(out, offset(), n >= 3 ? 3 : static_cast<int>(n));
        break;
      case ':':
      case '/':
        out.append(n, ch);
        break;
      case '\'':
      case '"':
      case '\\': {
        auto lit = ReadFormatLiteral(format, i);
        if (!lit) return false;
        out.append(lit->text);
        // The loop advances by the length of the literal in the pattern, which differs from that
        // of its text because of the quotes.
        n = lit->length;
        break;
      }
      case '%':
        n = 1;
        // A percent sign marks the next letter as a custom one, so it cannot stand last or be
        // followed by another.
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        break;
      default:
        out.append(n, ch);
        break;
    }
    i += n;
  }
  return true;
}

// ---- parsing ----

namespace {

// Fields collected from the text. What the text does not mention keeps its default, so a time
// alone falls on 1 January of year 1; -1 marks a field that was not given.
struct Parsed {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  int dayOfWeek = -1;
  int hour12 = -1, pm = -1;
  bool hasOffset = false, utc = false;
  int64_t offsetTicks = 0;
};

// A cursor over the text that moves forward as parts match. It does not pass the end, which substr
// in Literal requires. A failed Digits, Offset or Name is not a reason to try something else at
// the same place, since Digits and Offset may already have moved it.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  /// Reads minDigits to maxDigits decimal digits into v. At most 9 digits are read, so v never
  /// overflows (no field of a date needs more).
  bool Digits(int minDigits, int maxDigits, int& v) {
    maxDigits = std::min(maxDigits, 9);
    size_t start = i_;
    v = 0;
    while (i_ < s_.size() && static_cast<int>(i_ - start) < maxDigits && s_[i_] >= '0' && s_[i_] <= '9')
      v = v * 10 + (s_[i_++] - '0');
    return static_cast<int>(i_ - start) >= minDigits;
  }
  void SkipDigits() {
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
  }
  bool Literal(std::string_view lit) {
    // Near the end substr gives a shorter piece, which then simply does not match.
    if (s_.substr(i_, lit.size()) != lit) return false;
    i_ += lit.size();
    return true;
  }
  bool Char(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  template <size_t N>
  int Name(const std::array<const char*, N>& names) {
    // Ignores case and gives the index of the first name that matches, or -1. The first match
    // wins, so a name must not come before a longer one that begins with it.
    for (size_t k = 0; k < N; ++k) {
      std::string_view n = names[k];
      if (s_.size() - i_ >= n.size()) {
        bool eq = true;
        for (size_t j = 0; j < n.size() && eq; ++j)
          eq = std::tolower(static_cast<unsigned char>(s_[i_ + j])) == std::tolower(static_cast<unsigned char>(n[j]));
        if (eq) {
          i_ += n.size();
          return static_cast<int>(k);
        }
      }
    }
    return -1;
  }
  // Accepts +hh, +hh:mm and +hhmm; with requireColon just +hh:mm passes. Z is an alternative where
  // allowed.
  bool Offset(Parsed& p, bool allowZ, bool requireColon) {
    if (allowZ && Char('Z')) {
      p.utc = true;
      return true;
    }
    if (i_ >= s_.size() || (s_[i_] != '+' && s_[i_] != '-')) return false;
    bool neg = s_[i_++] == '-';
    int h = 0, m = 0;
    if (!Digits(2, 2, h)) return false;
    if (Char(':')) {
      if (!Digits(2, 2, m)) return false;
    } else if (requireColon) {
      return false;
    } else if (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      if (!Digits(2, 2, m)) return false;
    }
    if (h > 14 || m > 59) return false;
    p.hasOffset = true;
    // The sign covers hours and minutes together, so "-05:30" is minus 330 minutes.
    p.offsetTicks = (neg ? -1 : 1) * (h * 60LL + m) * TimeSpan::TicksPerMinute;
    return true;
  }
  bool AtEnd() const { return i_ == s_.size(); }
  size_t pos() const { return i_; }
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

std::optional<DateTime> Build(const Parsed& p) {
  int hour = p.hour;
  if (p.hour12 >= 0) {
    if (p.hour12 < 1 || p.hour12 > 12) return std::nullopt;
    // The remainder turns 12 into 0, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13. An hour given
    // this way takes precedence over a 24-hour field.
    hour = p.hour12 % 12 + (p.pm == 1 ? 12 : 0);
  } else if (p.pm >= 0 && hour < 12 && p.pm == 1) {
    hour += 12;
  }
  if (!DateTime::IsValid(p.year, p.month, p.day, hour, p.minute, p.second)) return std::nullopt;
  // The fraction is added after validation. It has at most seven digits, so it stays below one
  // second.
  int64_t ticks = TicksFromCivil(p.year, p.month, p.day, hour, p.minute, p.second) + p.fraction;
  DateTime d(ticks);
  // A weekday named in the text must agree with the date, otherwise the text is refused.
  if (p.dayOfWeek >= 0 && static_cast<int>(d.DayOfWeek()) != p.dayOfWeek) return std::nullopt;
  if (p.utc) return DateTime(ticks, DateTimeKind::Utc);
  if (p.hasOffset) {
    // Subtracting the offset gives the instant: 12:00+02:00 is 10:00 UTC. The result is then
    // expressed in the device's local time, not in the offset from the text.
    int64_t utc = ticks - p.offsetTicks;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
  }
  return d;
}

}  // namespace

// The whole text has to match the pattern; spaces are not skipped, and any mismatch gives no
// value. A one-letter format is expanded just as in TryFormat.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  if (format.size() == 1) {
    format = ExpandStandard(format[0]);
    if (format.empty()) return std::nullopt;
  }
  if (format.empty()) return std::nullopt;
  Reader r(text);
  Parsed p;
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    size_t n = RunLength(format, i);
    int v = 0;
    bool ok = true;
    switch (ch) {
      case 'd':
        if (n <= 2) {
          // One letter takes one or two digits, two letters need exactly two. The month and time
          // fields work the same way.
          ok = r.Digits(static_cast<int>(n), 2, p.day);
        } else {
          p.dayOfWeek = n == 3 ? r.Name(kDayAbbr) : r.Name(kDayFull);
          ok = p.dayOfWeek >= 0;
        }
        break;
      case 'M':
        if (n <= 2) {
          ok = r.Digits(static_cast<int>(n), 2, p.month);
        } else {
          int m = n == 3 ? r.Name(kMonthAbbr) : r.Name(kMonthFull);
          ok = m >= 0;
          p.month = m + 1;
        }
        break;
      case 'y':
        if (n <= 2) {
          ok = r.Digits(static_cast<int>(n), 2, v);
          p.year = v < 50 ? 2000 + v : 1900 + v;  // the invariant two-digit year window (1950..2049)
        } else {
          // "yyyy" needs exactly four digits, "yyy" takes three or four, and longer runs need as
          // many digits as letters.
          ok = r.Digits(static_cast<int>(n), std::max<int>(4, static_cast<int>(n)), p.year);
        }
        break;
      case 'h':
        ok = r.Digits(static_cast<int>(std::min<size_t>(n, 2)), 2, p.hour12);
        break;
      case 'H':
        ok = r.Digits(static_cast<int>(std::min<size_t>(n, 2)), 2, p.hour);
        break;
      case 'm':
        ok = r.Digits(static_cast<int>(std::min<size_t>(n, 2)), 2, p.minute);
        break;
      case 's':
        ok = r.Digits(static_cast<int>(std::min<size_t>(n, 2)), 2, p.second);
        break;
      case 'f':
      case 'F': {
        if (n > 7) return std::nullopt;
        size_t start = r.pos();
        // With f the digits must all be there; with F there may be fewer, or none at all.
        ok = r.Digits(ch == 'f' ? static_cast<int>(n) : 0, static_cast<int>(n), v);
        int digits = static_cast<int>(r.pos() - start);
        int64_t f = v;
        // Scales the digits to ticks: "25" is 25, multiplied by ten five times, which gives
        // 2500000 ticks or 0.25 s.
        for (int k = digits; k < 7; ++k) f *= 10;
        p.fraction = f;
        break;
      }
      case 't': {
        if (n == 1) {
          // Looked at before Char moves past it. Just capital letters match, unlike in month and
          // day names.
          char c = r.Peek();
          ok = r.Char('A') || r.Char('P');
          p.pm = c == 'P';
        } else {
          bool am = r.Literal("AM");
          ok = am || r.Literal("PM");
          p.pm = am ? 0 : 1;
        }
        break;
      }
      case 'K':
        // The zone is optional here: without one, the result keeps the default kind.
        if (r.Peek() == 'Z' || r.Peek() == '+' || r.Peek() == '-') ok = r.Offset(p, true, true);
        break;
      case 'z':
        // Z is not accepted for this letter, and a missing offset is an error.
        ok = r.Offset(p, false, n >= 3);
        break;
      case ':':
      case '/':
        for (size_t k = 0; k < n && ok; ++k) ok = r.Char(ch);
        break;
      case '\'':
      case '"':
      case '\\': {
        auto lit = ReadFormatLiteral(format, i);
        if (!lit) return std::nullopt;
        ok = r.Literal(lit->text);
        n = lit->length;
        break;
      }
      case '%':
        n = 1;
        break;
      default:
        for (size_t k = 0; k < n && ok; ++k) ok = r.Char(ch);
        break;
    }
    if (!ok) return std::nullopt;
    i += n;
  }
  // Text left over after the pattern ends makes the whole parse fail.
  if (!r.AtEnd()) return std::nullopt;
  return Build(p);
}

// Reads a date, optionally followed by T or a space and a time. Seconds, fraction and zone may be
// missing, but a zone needs a time before it.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  Reader r(text);
  Parsed p;
  if (!r.Digits(4, 4, p.year) || !r.Char('-') || !r.Digits(2, 2, p.month) || !r.Char('-') || !r.Digits(2, 2, p.day))
    return std::nullopt;
  if (r.Char('T') || r.Char(' ')) {
    if (!r.Digits(2, 2, p.hour) || !r.Char(':') || !r.Digits(2, 2, p.minute)) return std::nullopt;
    if (r.Char(':')) {
      if (!r.Digits(2, 2, p.second)) return std::nullopt;
      if (r.Char('.')) {
        size_t start = r.pos();
        int v = 0;
        // Takes up to seven digits, as many as ticks can hold: of ".12345678" the value 1234567 is
        // used and the 8 is skipped below.
        if (!r.Digits(1, 7, v)) return std::nullopt;
        int64_t f = v;
        for (size_t k = r.pos() - start; k < 7; ++k) f *= 10;
        p.fraction = f;
        r.SkipDigits();  // digits beyond the tick resolution are dropped
      }
    }
    if (!r.AtEnd() && !r.Offset(p, true, false)) return std::nullopt;
  }
  if (!r.AtEnd()) return std::nullopt;
  return Build(p);
}

// Trims spaces and tries a fixed list of formats, where the first match wins. Slashed dates are
// read month first, so 03/04/2024 is 4 March.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (auto d = ParseIso8601(text)) return d;
  // GMT is plain literal text in this pattern and sets no kind, so UTC is assigned here.
  if (auto d = ParseExact(text, "R")) return SpecifyKind(*d, DateTimeKind::Utc);
  if (auto d = ParseExact(text, "G")) return d;
  // Accepts months, days and hours without a leading zero, which the format before it refuses.
  if (auto d = ParseExact(text, "M/d/yyyy H:mm:ss")) return d;
  if (auto d = ParseExact(text, "d")) return d;
  return std::nullopt;
}

}  // namespace engine
