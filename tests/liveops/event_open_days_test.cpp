// The open weekdays a daily event's asset lists, as King Cup and Lava Quest read them.
#include <gtest/gtest.h>

#include "liveops/EventOpenDays.h"

namespace {

using D = engine::DayOfWeek;

// A list takes the place of the old days as a whole, and it keeps whole numbers from 0, Sunday, to
// 6, Saturday.
TEST(EventOpenDays, AListReplacesTheDaysKeepingWeekdayNumbersOnly) {
  const struct {
    const char* what;
    const char* asset;
    std::vector<D> expected;
  } cases[] = {
      {"a list replaces the days", R"({"openDays": [0, 6]})", {D::Sunday, D::Saturday}},
      {"numbers outside 0 to 6 and other values are skipped",
       R"({"openDays": [-1, 7, 2, "3", 1.5, 5]})",
       {D::Tuesday, D::Friday}},
      {"an empty list closes every day", R"({"openDays": []})", {}},
      {"no list keeps the days", R"({})", {D::Monday}},
      {"a value that is not a list keeps the days", R"({"openDays": 3})", {D::Monday}},
  };
  for (const auto& c : cases) {
    // No replaced list expects Monday, so finding it afterwards shows that the old days were kept.
    // It also catches 1.5 being cut down to 1.
    std::vector<D> days{D::Monday};
    LiveOps::ReadOpenDays(nlohmann::json::parse(c.asset), days);
    EXPECT_EQ(days, c.expected) << c.what;
  }
}

}  // namespace
