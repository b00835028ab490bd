// The data helpers: lists as queues and stacks, random picks (an empty list gives the default),
// list and enumeration texts, the tolerant JSON parse and the calendar on the trusted clock.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/ExtensionHelpers.h"
#include "framework/UnbiasedTime.h"
#include "support/Harness.h"

using namespace engine;
using velorim::test::Harness;
using H = ExtensionHelpers;

enum class Kind : int { Car = 0, PoliceCar = 12, VipProMax = 14, ABC = 20, Unnamed = 99 };
// The empty result for a value without a name makes the text helpers fall back to the number, so
// Unnamed is written as "99".
std::string_view EnumName(Kind k) {
  switch (k) {
    case Kind::Car:
      return "Car";
    case Kind::PoliceCar:
      return "PoliceCar";
    case Kind::VipProMax:
      return "VipProMax";
    case Kind::ABC:
      return "ABC";
    default:
      return {};
  }
}

namespace {

// The defaults are neither zero nor empty, so a test can tell an untouched default from a cleared
// field.
struct Row {
  int num = 7;
  float weight = 1.5f;
  std::string label = "x";
  std::vector<int> list{1};
  VELORIM_FIELDS(Row, num, weight, label, list)
};

// Has no member initialisers on purpose of the tests below: only value-initialisation gives {0,
// 0.0}, so a helper that returned an uninitialised record could be noticed.
struct Plain {
  int a;
  double b;
  bool operator==(const Plain&) const = default;
};

// Enqueue and Push both append at the back. Dequeue takes from the front, Pop and Peek work at the
// back, which is why Peek shows "c" and not the next element to dequeue.
TEST(ListHelpers, OneListServesAsQueueAndStack) {
  std::vector<std::string> list;
  for (const char* s : {"a", "b", "c"}) H::Enqueue(list, s);
  EXPECT_EQ(H::Dequeue(list), "a");
  EXPECT_EQ(H::Peek(list), "c");
  EXPECT_EQ(H::Pop(list), "c");
  EXPECT_EQ(H::Dequeue(list), "b");
  EXPECT_TRUE(list.empty());
  H::Push(list, "d");
  H::Enqueue(list, "e");
  EXPECT_EQ(list, (std::vector<std::string>{"d", "e"}));
}

TEST(ListHelpers, EmptyListsYieldTheDefaultAndStayEmpty) {
  const std::vector<std::pair<const char*, std::function<Plain(std::vector<Plain>&)>>> ops = {
      {"Dequeue", [](std::vector<Plain>& l) { return H::Dequeue(l); }},
      {"Pop", [](std::vector<Plain>& l) { return H::Pop(l); }},
      {"Peek", [](std::vector<Plain>& l) { return H::Peek(l); }},
      {"GetRandom", [](std::vector<Plain>& l) { return H::GetRandom(l); }},
  };
  Harness h;
  for (const auto& [name, op] : ops) {
    std::vector<Plain> empty;
    // An empty list must not use up a random number, or later seeded picks would shift.
    Random::State before = Random::state();
    EXPECT_EQ(op(empty), (Plain{0, 0.0})) << name;
    EXPECT_TRUE(empty.empty()) << name;
    EXPECT_EQ(Random::state().x, before.x) << name << " drew a number";
  }
  std::vector<Row*> pointers;
  EXPECT_EQ(H::GetRandom(pointers), nullptr);
  std::vector<Row> rows;
  EXPECT_EQ(H::Dequeue(rows).num, 7) << "a record comes back with its constructor's values";
}

TEST(ListHelpers, GetRandomIsUniformOverEveryKindOfSequence) {
  Harness h;
  std::vector<int> list{10, 20, 30};
  std::map<int, int> counts;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) ++counts[H::GetRandom(list)];
  ASSERT_EQ(counts.size(), 3u);
  // Each value is expected 2000 times, give or take 200. The standard deviation is about 37, so
  // chance alone will hardly ever break the limit.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 3 * 0.1) << value;

  const int cArray[] = {4};
  EXPECT_EQ(H::GetRandom(cArray), 4);
  const std::array<std::string, 2> fixed{"p", "q"};
  std::string pick = H::GetRandom(fixed);
  EXPECT_TRUE(pick == "p" || pick == "q");
}

// Each entry of the second list removes at most one element. {2, 4} takes one of the two 2s and
// ignores the 4; in {3, 3, 1} the second 3 finds nothing left.
TEST(ListHelpers, SubtractListRemovesTheFirstMatchOfEach) {
  std::vector<int> list{1, 2, 2, 3};
  H::SubtractList(list, {2, 4});
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  H::SubtractList(list, {3, 3, 1});
  EXPECT_EQ(list, (std::vector<int>{2}));
}

TEST(TextHelpers, ListFramesAndEnumerationNames) {
  EXPECT_EQ(H::ToStringSupreme(std::array<int, 0>{}), "{END_LIST}");
  EXPECT_EQ(H::ToStringSupreme(std::vector<int>{1, 2}), "{1,2,END_LIST}");
  // Every element is followed by a comma, even an empty one, hence the two commas in a row.
  EXPECT_EQ(H::ToStringSupreme(std::vector<std::string>{"a", ""}), "{a,,END_LIST}");
  EXPECT_EQ(H::ToStringSupreme(std::vector<double>{0.5, -2}), "{0.5,-2,END_LIST}");
  EXPECT_EQ(H::ToStringSupremeForEnum(std::vector<Kind>{Kind::PoliceCar, Kind::Car, Kind::Unnamed}),
            "{PoliceCar,Car,99,END_LIST}");

  // A space goes before every capital but the first, so a run of capitals is split letter by
  // letter.
  const std::vector<std::pair<Kind, std::string>> formatted = {
      {Kind::PoliceCar, "Police Car"}, {Kind::VipProMax, "Vip Pro Max"}, {Kind::Car, "Car"}, {Kind::ABC, "A B C"},
      {Kind::Unnamed, "99"},
  };
  for (const auto& [k, text] : formatted) EXPECT_EQ(H::ToFormattedText(k), text);
}

TEST(JsonHelpers, SafeJsonConvertAlwaysGivesARecord) {
  Harness h;
  struct Case {
    const char* text;
    int num;
    bool logged;
  };
  // Null and empty text count as "no data" and give the defaults silently, while broken or
  // mistyped text is logged. The text cut off after "num": 3 must give 7, so nothing from a failed
  // parse may survive.
  const Case cases[] = {
      {R"({"num": 3, "label": "y"})", 3, false}, {"null", 7, false},  {"", 7, false}, {R"({"num": 3,)", 7, true},
      {R"({"num": "three"})", 7, true},          {"[1, 2]", 7, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    LogCapture log;
    Row r = H::SafeJsonConvert<Row>(k.text, "ROW_CONFIG");
    EXPECT_EQ(r.num, k.num);
    // Reading into a list that already holds its default must not append to it; {1, 1} would be
    // the sign of that.
    EXPECT_EQ(r.list, std::vector<int>{1}) << "defaults are not doubled";
    EXPECT_EQ(log.Contains("KO FETCH DC JSON R: ROW_CONFIG"), k.logged);
  }
}

class TrustedCalendar : public ::testing::Test {
 protected:
  // The trusted time is the device time plus the offset in seconds. Both are set on every call, so
  // an offset from an earlier call does not linger.
  void At(int y, int mo, int d, int hh = 0, int mi = 0, double trustedOffset = 0) {
    h.SetDeviceUtc(y, mo, d, hh, mi, 0);
    UnbiasedTime::SetTimeOffset(trustedOffset);
  }
  Harness h;
};

TEST_F(TrustedCalendar, RootSecondsCountFromTheStartOf2020OnTheTrustedClock) {
  At(2020, 1, 2, 0, 0, 3600);
  // One full day since 2020-01-01 plus the offset of one hour.
  EXPECT_DOUBLE_EQ(H::GetCurrentTimeSpanToRootDate(), 86400.0 + 3600.0);
  At(2045, 6, 1);  // past 2038: counted without narrowing
  const double expected = static_cast<double>(DaysFromCivil(2045, 6, 1) - DaysFromCivil(2020, 1, 1)) * 86400.0;
  EXPECT_DOUBLE_EQ(H::GetCurrentTimeSpanToRootDate(), expected);
  h.SetUtcOffsetMinutes(120);
  EXPECT_DOUBLE_EQ(H::GetCurrentTimeSpanToRootDate(), expected + 7200.0) << "root seconds are local time";

  const double now = H::GetCurrentTimeSpanToRootDate();
  // Started 600 s ago with 1800 s to run leaves 1200 s. The clock stands still between the calls,
  // so exact values can be compared. An expired span goes negative and is not clamped to 0.
  EXPECT_DOUBLE_EQ(H::GetTimeLeftFromCurrentDate(1800, now - 600).TotalSeconds(), 1200.0);
  EXPECT_DOUBLE_EQ(H::GetTimeLeftFromCurrentDate(1800, now - 2000).TotalSeconds(), -200.0);
}

TEST_F(TrustedCalendar, WeekStartsOnMondayMidnight) {
  // 2024-03-11 is a Monday.
  for (int day = 11; day <= 17; ++day) {
    // An afternoon time shows that the result is cut back to midnight.
    At(2024, 3, day, 15, 30);
    DateTime monday = H::GetLastBeginOfWeekDate();
    EXPECT_EQ(monday, DateTime(2024, 3, 11)) << day;
    EXPECT_EQ(monday.Kind(), DateTimeKind::Local);
    // Sunday is 0 in DayOfWeek: day 11 gives 1 for Monday and day 17 gives (6 + 1) % 7 = 0.
    EXPECT_EQ(static_cast<int>(H::GetCurrentDayOfWeek()), (day - 11 + 1) % 7) << day;
  }
  // 23:00 on Sunday plus two hours is 01:00 on Monday the 18th, so the week has already changed.
  At(2024, 3, 17, 23, 0, 2 * 3600);  // device Sunday night, trusted Monday morning
  EXPECT_EQ(H::GetLastBeginOfWeekDate(), DateTime(2024, 3, 18));
  EXPECT_EQ(H::GetCurrentDayOfWeek(), DayOfWeek::Monday);
}

TEST_F(TrustedCalendar, MonthFunctions) {
  At(2024, 2, 10);
  EXPECT_EQ(H::GetNumOfDaysInMonth(), 29);
  EXPECT_EQ(H::GetFirstDayOfWeekInMonth(), DayOfWeek::Thursday);
  // 23:00 on 29 February plus one hour is midnight on 1 March, the first moment of the new month.
  At(2024, 2, 29, 23, 0, 3600);
  EXPECT_EQ(H::GetNumOfDaysInMonth(), 31) << "the trusted clock is in March";

  // March 2024 begins on a Friday, the edge case where the first Friday is day 1 and the third is
  // 1 + 14 = 15. February begins on a Thursday, which gives 2 and 16.
  EXPECT_EQ(H::GetFirstFriday(2024, 3), DateTime(2024, 3, 1));
  EXPECT_EQ(H::GetThirdFriday(2024, 3), DateTime(2024, 3, 15));
  EXPECT_EQ(H::GetFirstFriday(2024, 2), DateTime(2024, 2, 2));
  EXPECT_EQ(H::GetThirdFriday(2024, 2), DateTime(2024, 2, 16));
  EXPECT_EQ(H::GetThirdFriday(2024, 11), DateTime(2024, 11, 15));

  const TimeSpan minus(0, -1, -2, -3);
  EXPECT_EQ(H::GetAbsoluteTimeSpan(minus), TimeSpan(0, 1, 2, 3));
  EXPECT_EQ(H::GetAbsoluteTimeSpan(TimeSpan(0, 1, 2, 3)), TimeSpan(0, 1, 2, 3));
}

}  // namespace
