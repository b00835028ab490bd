/*
 * Checks the engine's date and duration values: calendar arithmetic, limits, time zones, binary
 * and Unix forms, parsing and formatting. Tests that need a clock or a zone build a Harness first
 * and set the device's time or offset, because Now, the local conversions and the text of local
 * dates take the offset from there. The others work on plain values. Date equality compares the
 * instant's ticks and ignores the kind, so the kind is checked apart, through Kind() or the suffix
 * of the "o" text.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include "engine/text/TimeSpan.h"
#include "support/Harness.h"

using namespace engine;
using velorim::test::Harness;

namespace {

// A zone at UTC+1 that moves to UTC+2 at 2026-03-29 01:00 UTC (02:00 local becomes 03:00) and back
// at 2026-10-25 01:00 UTC.
int64_t TestZone(int64_t utc) {
  // Both bounds are UTC instants, as is the argument; a rule given local time could not tell the
  // two passes through the autumn overlap apart.
  int64_t start = TicksFromCivil(2026, 3, 29, 1, 0, 0), end = TicksFromCivil(2026, 10, 25, 1, 0, 0);
  // The summer range is half-open: at exactly 01:00 UTC on 29 March the offset is already 2 h, and
  // at exactly 01:00 UTC on 25 October it is back to 1 h.
  return (utc >= start && utc < end ? 2 : 1) * TimeSpan::TicksPerHour;
}

}  // namespace

TEST(DateTime, PartsMonthEndsAndLeapDays) {
  // AddMonths keeps the day unless the target month is shorter, then takes that month's last day:
  // 31 January plus 1 gives 29 February in 2024 and 28 in 2023. Negative counts borrow years, so
  // January 2025 minus 13 is December 2023.
  struct Case {
    DateTime from;
    int months;
    int y, m, d;
  } cases[] = {
      {DateTime(2024, 1, 31), 1, 2024, 2, 29},  {DateTime(2023, 1, 31), 1, 2023, 2, 28},
      {DateTime(2024, 2, 29), 12, 2025, 2, 28}, {DateTime(2024, 3, 31), -1, 2024, 2, 29},
      {DateTime(2024, 12, 15), 1, 2025, 1, 15}, {DateTime(2025, 1, 15), -13, 2023, 12, 15},
  };
  for (const auto& c : cases) {
    DateTime r = c.from.AddMonths(c.months);
    EXPECT_EQ(r.Year(), c.y);
    EXPECT_EQ(r.Month(), c.m);
    EXPECT_EQ(r.Day(), c.d) << c.from.ToString("o") << " + " << c.months;
  }
  EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1).Day(), 29);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2024, 3, 15).DayOfWeek(), DayOfWeek::Friday);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2026, 1, 4).DayOfWeek(), DayOfWeek::Sunday);
  // A century year is a leap year only when 400 divides it, hence 2000 but not 1900.
  EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
  EXPECT_TRUE(DateTime::IsValid(2000, 2, 29));
  EXPECT_FALSE(DateTime::IsValid(1900, 2, 29));
  DateTime t(2024, 5, 6, 7, 8, 9, 123);
  EXPECT_EQ(t.Hour() * 10000 + t.Minute() * 100 + t.Second(), 70809);
  EXPECT_EQ(t.Millisecond(), 123);
  EXPECT_EQ(t.Date(), DateTime(2024, 5, 6));
}

TEST(DateTime, RangeAndOverflow) {
  EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000");
  // The Try forms give an empty result where the plain forms clamp. 1e300 and NaN have no int64
  // value, so they must be caught before any conversion to ticks.
  EXPECT_FALSE(DateTime::MaxValue.TryAddSeconds(1));
  EXPECT_FALSE(DateTime::MinValue.TryAddDays(-1));
  EXPECT_FALSE(DateTime(2024, 1, 1).TryAddSeconds(1e300));
  EXPECT_FALSE(DateTime(2024, 1, 1).TryAddSeconds(std::nan("")));
  EXPECT_FALSE(DateTime(9999, 12, 1).TryAddMonths(1));
  DateTime u(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(u.AddSeconds(1e300), DateTime::MaxValue);  // saturates
  // Equality would not notice a lost kind, so clamping is checked to keep it.
  EXPECT_EQ(u.AddSeconds(1e300).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(u.AddDays(-1e9), DateTime::MinValue);
  // A tick is 100 ns: 0.4 s is 4,000,000 ticks, so fractions of a second must survive the
  // addition.
  EXPECT_EQ((u.AddSeconds(0.4) - u).Ticks(), 4'000'000);
  {
    LogCapture log;
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime::MinValue);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a valid date"));
  }
}

TEST(DateTime, NowAndZonesComeFromTheDevice) {
  Harness h;
  // One minute before the spring change, so that the 120 s run below crosses it.
  h.SetDeviceUtc(2026, 3, 29, 0, 59, 0);
  h.engine().device().SetOffsetRule(TestZone);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 29, 0, 59, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 29, 1, 59, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  h.RunFor(120.0);  // across the change: 01:01 UTC is 03:01 local
  EXPECT_EQ(DateTime::Now().Hour(), 3);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 29));

  // Local <-> UTC on both sides of the spring change and in the autumn overlap.
  DateTime before(2026, 3, 29, 1, 30, 0, DateTimeKind::Local);
  // 01:30 lies before the skipped hour and uses +1 h; 03:30 below lies after it and uses +2 h. Two
  // hours apart on the local clock, they are one hour apart in UTC.
  EXPECT_EQ(before.ToUniversalTime(), DateTime(2026, 3, 29, 0, 30, 0));
  DateTime after(2026, 3, 29, 3, 30, 0, DateTimeKind::Local);
  EXPECT_EQ(after.ToUniversalTime(), DateTime(2026, 3, 29, 1, 30, 0));
  EXPECT_EQ(DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 3);
  DateTime ambiguous(2026, 10, 25, 2, 30, 0, DateTimeKind::Local);  // happens twice: the earlier instant
  EXPECT_EQ(ambiguous.ToUniversalTime(), DateTime(2026, 10, 25, 0, 30, 0));
  EXPECT_EQ(after.ToString("o"), "2026-03-29T03:30:00.0000000+02:00");
  // The offset belongs to the date itself, not to the current time: the device is already at
  // +02:00 here.
  EXPECT_EQ(before.ToString("zzz"), "+01:00");
  // An unspecified date counts as UTC for ToLocalTime and as local for ToUniversalTime.
  EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0).ToLocalTime().Hour(), 13);
  EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0).ToUniversalTime().Hour(), 11);
}

TEST(DateTime, BinaryFormAndUnixSeconds) {
  Harness h;
  h.SetUtcOffsetMinutes(7 * 60);
  struct Case {
    DateTime d;
    int64_t expectBits;  // top two bits
  } cases[] = {
      {DateTime(2022, 1, 1), 0},
      {DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc), 1},
      {DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Local), 2},
      {DateTime(1, 1, 1, 3, 0, 0, DateTimeKind::Local), 2},  // UTC ticks negative: wrapped by 2^62
  };
  for (const auto& c : cases) {
    int64_t b = c.d.ToBinary();
    // The cast to unsigned comes before the shift: a local value has the top bit set and is
    // negative as int64_t, so a signed shift would give -2 instead of 2.
    EXPECT_EQ(static_cast<uint64_t>(b) >> 62, static_cast<uint64_t>(c.expectBits));
    DateTime back = DateTime::FromBinary(b);
    EXPECT_EQ(back, c.d) << c.d.ToString("o");
    EXPECT_EQ(back.Kind(), c.d.Kind());
  }
  // Unspecified dates are their plain tick count; local dates store their UTC ticks.
  EXPECT_EQ(DateTime(2022, 1, 1).ToBinary(), TicksFromCivil(2022, 1, 1));
  // 17:00 at UTC+7 is 10:00 UTC; the mask below strips the two kind bits and leaves those ticks.
  int64_t local = DateTime(2024, 6, 1, 17, 0, 0, DateTimeKind::Local).ToBinary();
  EXPECT_EQ(local & 0x3FFFFFFFFFFFFFFFLL, TicksFromCivil(2024, 6, 1, 10, 0, 0));
  // The kind bits are 0 here, but the remaining 2^62 - 1 ticks lie beyond the year 9999.
  EXPECT_FALSE(DateTime::TryFromBinary(0x3FFFFFFFFFFFFFFFLL));
  {
    LogCapture log;
    EXPECT_EQ(DateTime::FromBinary(0x3FFFFFFFFFFFFFFFLL), DateTime::MinValue);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }

  EXPECT_EQ(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 86400);
  EXPECT_EQ(DateTime(1970, 1, 1, 7, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
  // Half a second before the epoch is -0.5 s; cutting towards zero would give 0.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);  // floor
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000).ToString("o"), "2023-11-14T22:13:20.0000000Z");
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue);
}

TEST(TimeSpan, ComponentsTotalsAndSigns) {
  TimeSpan t(1, 2, 3, 4, 5);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
  // Every non-zero component carries the sign, so the parts add up to the total: -3600 - 120 - 5 -
  // 0.5 = -3725.5.
  TimeSpan n = TimeSpan::FromSeconds(-3725.5);  // -1 h 2 min 5.5 s
  EXPECT_EQ(n.Hours(), -1);
  EXPECT_EQ(n.Minutes(), -2);
  EXPECT_EQ(n.Seconds(), -5);
  EXPECT_EQ(n.Milliseconds(), -500);
  EXPECT_EQ(n.Days(), 0);
  EXPECT_DOUBLE_EQ(n.TotalSeconds(), -3725.5);
  EXPECT_EQ(n.Duration(), TimeSpan::FromSeconds(3725.5));
  EXPECT_EQ(n.ToString(), "-01:02:05.5000000");
  EXPECT_EQ(TimeSpan(2, 3, 4, 5).ToString(), "2.03:04:05");
  // 49 h is 2 days and 1 h; "hh" shows only the hour component, and the days are dropped from this
  // format.
  EXPECT_EQ(TimeSpan(0, 49, 1, 2).ToString("hh\\:mm\\:ss"), "01:01:02");
  EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue.Negate(), TimeSpan::MaxValue);
  // The digits after the point are a fraction, so ".5" is 500 ms, not 5.
  EXPECT_EQ(TimeSpan::Parse("1.02:03:04.5"), TimeSpan(1, 2, 3, 4, 500));
  EXPECT_EQ(TimeSpan::Parse("-00:00:10"), TimeSpan::FromSeconds(-10));
  // Hours stop at 23; longer spans need the day part.
  EXPECT_FALSE(TimeSpan::Parse("25:00:00"));
  std::string out;
  EXPECT_FALSE(TimeSpan(1).TryFormat("hh:mm", out));  // unquoted literal
}

// One row of a parsing table; iso is nullptr on rows that must be refused.
struct ParseCase {
  const char* text;
  bool ok;
  const char* iso;  // round-trip text of the result
};

TEST(DateTime, DateHeaderFormat) {
  // GMT is quoted because a bare M would be read as a month. Being plain text, it sets no zone, so
  // parsed dates stay Unspecified.
  const char* kHeader = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
  ParseCase cases[] = {
      {"Tue, 05 Mar 2024 10:15:30 GMT", true, "2024-03-05T10:15:30.0000000"},
      {"Sun, 29 Feb 2032 23:59:59 GMT", true, "2032-02-29T23:59:59.0000000"},
      {"tue, 05 mar 2024 10:15:30 GMT", true, "2024-03-05T10:15:30.0000000"},  // names match any case
      {"Mon, 05 Mar 2024 10:15:30 GMT", false, nullptr},                       // wrong day of week
      {"Tue, 5 Mar 2024 10:15:30 GMT", false, nullptr},
      {"Tue, 05 Mar 2024 10:15:30 UTC", false, nullptr},
      {"Tue, 05 Mar 2024 10:15:30 GMT ", false, nullptr},
      {"Tue, 05 Mar 2024 24:00:00 GMT", false, nullptr},
      {"Wed, 29 Feb 2023 10:15:30 GMT", false, nullptr},
      {"Tue, 05 Mar 2024 10:15 GMT", false, nullptr},
      {"", false, nullptr},
      {"garbage", false, nullptr},
  };
  for (const auto& c : cases) {
    auto d = DateTime::ParseExact(c.text, kHeader);
    EXPECT_EQ(d.has_value(), c.ok) << c.text;
    if (d && c.iso) {
      EXPECT_EQ(d->ToString("o"), c.iso);
      EXPECT_EQ(d->Kind(), DateTimeKind::Unspecified);
    }
  }
  DateTime d(2024, 3, 5, 10, 15, 30, DateTimeKind::Utc);
  EXPECT_EQ(d.ToString(kHeader), "Tue, 05 Mar 2024 10:15:30 GMT");
  EXPECT_EQ(d.ToString("R"), "Tue, 05 Mar 2024 10:15:30 GMT");
  EXPECT_TRUE(DateTime::ParseExact("Tue, 05 Mar 2024 10:15:30 GMT", "R"));
}

TEST(DateTime, IsoTextKeepsTheKind) {
  Harness h;
  h.SetUtcOffsetMinutes(7 * 60);
  // The suffix picks the kind: Z gives Utc, none gives Unspecified, and an offset gives Local in
  // the device's zone. 10:15:30+02:00 is 08:15:30 UTC, thus 15:15:30 at +07:00. Extra digits are
  // cut, not rounded: .123456789 becomes .1234567.
  ParseCase cases[] = {
      {"2024-03-05T10:15:30.1234567Z", true, "2024-03-05T10:15:30.1234567Z"},
      {"2024-03-05T10:15:30Z", true, "2024-03-05T10:15:30.0000000Z"},
      {"2024-03-05T10:15:30.5", true, "2024-03-05T10:15:30.5000000"},
      {"2024-03-05T10:15:30+02:00", true, "2024-03-05T15:15:30.0000000+07:00"},  // converted to local
      {"2024-03-05T10:15:30-0130", true, "2024-03-05T18:45:30.0000000+07:00"},
      {"2024-03-05", true, "2024-03-05T00:00:00.0000000"},
      {"2024-03-05T10:15", true, "2024-03-05T10:15:00.0000000"},
      {"2024-03-05T10:15:30.123456789Z", true, "2024-03-05T10:15:30.1234567Z"},
      // Any number of digits past the tick resolution is dropped without overflowing.
      {"2024-03-05T10:15:30.1234544444444444444444444444444467Z", true, "2024-03-05T10:15:30.1234544Z"},
      {"2024-13-05T10:15:30Z", false, nullptr},
      {"2024-03-05T10:15:30+25:00", false, nullptr},
      {"2024-03-05T10:15:30Zjunk", false, nullptr},
  };
  for (const auto& c : cases) {
    auto d = DateTime::ParseIso8601(c.text);
    EXPECT_EQ(d.has_value(), c.ok) << c.text;
    if (d) {
      EXPECT_EQ(d->ToString("o"), c.iso) << c.text;
    }
  }
  DateTime d(2024, 3, 5, 10, 15, 30, 250);
  struct Fmt {
    const char* format;
    const char* text;
  } fmts[] = {
      {"HH:mm:ss", "10:15:30"},
      {"yyyy-MM-dd", "2024-03-05"},
      {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", "2024-03-05T10:15:30.25"},
      {"hh:mm tt", "10:15 AM"},
      {"dddd d MMMM yy", "Tuesday 5 March 24"},
      {"s", "2024-03-05T10:15:30"},
      {"G", "03/05/2024 10:15:30"},
  };
  for (const auto& f : fmts) EXPECT_EQ(d.ToString(f.format), f.text) << f.format;
  // F drops trailing zeros, and with no fraction left the point goes too; K prints nothing for an
  // Unspecified date.
  EXPECT_EQ(DateTime(2024, 3, 5, 10, 15, 30).ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"), "2024-03-05T10:15:30");
  auto back = DateTime::ParseExact("2024-03-05", "yyyy-MM-dd");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, DateTime(2024, 3, 5));
}
