// EnumText: one table of names read both ways, with the fallback for numbers it does not list.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/text/EnumText.h"

namespace {

// Hidden has no entry in the table below, so it acts as a legal enumerator that the lookup does
// not list.
enum class Body { Car = 0, Van = 1, Bus = 2, Hidden = 7 };

// Entries stand in the order 1, 0, 2. A lookup that used the enumerator's number as an index would
// give "Van" for Car.
constexpr auto kBodyNames = std::to_array<engine::EnumEntry<Body>>({
    {Body::Van, "Van"},
    {Body::Car, "Car"},
    {Body::Bus, "Bus"},
});

// Usable at compile time, as the enumeration headers' EnumName is.
static_assert(engine::EnumNameIn(kBodyNames, Body::Bus) == "Bus");
static_assert(engine::EnumValueIn(kBodyNames, "Car") == Body::Car);

TEST(EnumText, NamesAndValuesBothWaysTable) {
  struct Case {
    const char* what;
    Body value;
    std::string_view name;
  };
  const Case cases[] = {
      {"the first value listed", Body::Van, "Van"},
      {"a value listed out of numeric order", Body::Car, "Car"},
      {"the last value listed", Body::Bus, "Bus"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::EnumNameIn(kBodyNames, c.value), c.name) << c.what;
    EXPECT_EQ(engine::EnumValueIn(kBodyNames, c.name), c.value) << c.what;
    // Reads one character past the view, which is valid because the names are terminated literals;
    // callers may pass data() on as a C string.
    EXPECT_EQ(engine::EnumNameIn(kBodyNames, c.value).data()[c.name.size()], '\0') << c.what;
  }
}

TEST(EnumText, UnlistedNumbersTakeTheFallbackAndUnknownTextsNone) {
  EXPECT_EQ(engine::EnumNameIn(kBodyNames, Body::Hidden), "");
  EXPECT_EQ(engine::EnumNameIn(kBodyNames, static_cast<Body>(-3), "?"), "?");
  EXPECT_STREQ(engine::EnumNameIn(kBodyNames, Body::Hidden, "Unknown").data(), "Unknown");
  // Matching is exact: case, outer spaces and a longer word such as "Vans" each make it fail, and
  // so does an enumerator's own name when the table lacks it.
  for (std::string_view text : {"", "car", "CAR", " Car", "Car ", "Hidden", "Vans"})
    EXPECT_EQ(engine::EnumValueIn(kBodyNames, text), std::nullopt) << '"' << text << '"';
}

}  // namespace
