/*
 * Runs tables of values through the text helpers and compares the exact strings or numbers that
 * come back. Single values go through number formats first, then whole format strings with
 * numbered items, which build on the same specifiers. After that come the rounding helpers, and
 * last Base64, GUIDs, natural comparison and UTF-8 repair. Failures are checked in two styles: the
 * Try functions report them in their result, while String::Format logs an error and hands back its
 * format text.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Debug.h"
#include "engine/text/Numeric.h"
#include "engine/text/TextUtil.h"

using namespace engine;

// A tie is rounded away from zero, so 2.5 gives "3" and -2.5 gives "-3". The rounding sees the
// stored value: the double nearest 1.005 lies just below it and gives "1.00".
TEST(NumberFormat, StandardAndCustomTable) {
  struct Case {
    // Keeps float apart from double: 0.1f with an empty format prints "0.1", not the longer digits
    // it would have once widened to double.
    FormatArg value;
    const char* format;
    const char* text;
  } cases[] = {
      {7, "00", "07"},
      {-5, "00", "-05"},
      {123, "00", "123"},
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {1234567, "N0", "1,234,567"},
      {1234.5, "N0", "1,235"},
      {-0.4, "N0", "0"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},
      {2.25, "0.0", "2.3"},
      {1.005, "0.00", "1.00"},
      {3.0, "0.0", "3.0"},
      {0.05, "0.0", "0.1"},
      {1.5f, "0.0", "1.5"},
      {0.1f, "0.00", "0.10"},
      {0.0, "#", ""},
      {12.0, "#.##", "12"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0.256, "0%", "26%"},
      {1500000, "0,,", "2"},
      {-7, "0;(0)", "(7)"},
      {0, "0;-0;'zero'", "zero"},
      {1.5, "F", "1.50"},
      {0.125, "P1", "12.5 %"},
      {255, "X4", "00FF"},
      {1234.5678, "E2", "1.23E+003"},
      {0.1, "", "0.1"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {1e-5, "", "1E-05"},
      {0.0001, "", "0.0001"},
      {1.0 / 3.0, "", "0.3333333333333333"},
      {0.1f, "", "0.1"},
      {INT64_MIN, "", "-9223372036854775808"},
      {UINT64_MAX, "D", "18446744073709551615"},
      {std::nan(""), "0.0", "NaN"},
      {-HUGE_VAL, "N2", "-Infinity"},
      {true, "", "True"},
      {std::string("x"), "0.0", "x"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_TRUE(TryFormatValue(c.value, c.format, out)) << c.format;
    EXPECT_EQ(out, c.text) << "format " << c.format;
  }
  std::string out;
  EXPECT_FALSE(FormatNumber(1.5, "D2", out));  // D takes integers only
  EXPECT_FALSE(FormatNumber(int64_t{1}, "Q", out));
}

TEST(CompositeFormat, ItemsAndErrors) {
  struct Case {
    const char* format;
    const char* text;  // nullptr: a detected error
  } cases[] = {
      {"{0}/{1}", "3/10"},
      {"{1:D2}:{0:D2}", "10:03"},
      {"Level {0}", "Level 3"},
      {"{{{0}}}", "{3}"},
      {"[{0,4}|{0,-4}]", "[   3|3   ]"},
      {"{2:0.0}", "2.5"},
      {"{0}", "3"},
      {"{1}", "10"},
      {"no items", "no items"},
      {"{3}", nullptr},
      {"{0", nullptr},
      {"{0}}", nullptr},
      {"}", nullptr},
      {"{x}", nullptr},
      {"{-1}", nullptr},
      {"{0:D2", nullptr},
      {"{2:D2}", nullptr},  // a double cannot take D
  };
  for (const auto& c : cases) {
    // Indexes 0 to 2 exist, so {3} is an error. The first two arguments are integers and accept
    // D2, the third is a double and does not.
    FormatResult r = TryFormat(c.format, {3, 10, 2.45});
    EXPECT_EQ(r.ok, c.text != nullptr) << c.format;
    if (c.text) {
      EXPECT_EQ(r.text, c.text) << c.format;
    } else {
      EXPECT_FALSE(r.error.empty());
    }
  }
  LogCapture log;
  EXPECT_EQ(String::Format("Level {1}", 5), "Level {1}");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Level {1}"));
  EXPECT_EQ(String::Format("{0:00}:{1:00}", 7, 5), "07:05");
  EXPECT_EQ(String::Format("{0:HH:mm}", DateTime(2024, 1, 1, 9, 5, 0)), "09:05");
  EXPECT_EQ(String::Format("{0}", TimeSpan(0, 1, 2)), "00:01:02");
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. 0.49999999999999994 is the largest
// double below one half; adding 0.5 and taking the floor would wrongly give 1.
TEST(Rounding, HalfEvenAndTruncation) {
  struct Case {
    double v, even, trunc;
  } cases[] = {{2.5, 2, 2},          {3.5, 4, 3}, {-2.5, -2, -2}, {-3.7, -4, -3}, {0.49999999999999994, 0, 0},
               {1e300, 1e300, 1e300}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
    EXPECT_EQ(Truncate(c.v), c.trunc) << c.v;
  }
  EXPECT_EQ(RoundHalfEven(1.25, 1), 1.2);
  EXPECT_EQ(TruncateToInt(-3.9), -3);
  // Out-of-range input saturates and NaN becomes 0. A plain cast of such values is undefined
  // behaviour in C++.
  EXPECT_EQ(TruncateToInt(1e20), INT32_MAX);
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
  EXPECT_EQ(TruncateToLong(-1e30), INT64_MIN);
}

TEST(TextUtil, Base64GuidAndNaturalCompare) {
  EXPECT_EQ(Base64::Encode("hello"), "aGVsbG8=");
  EXPECT_EQ(Base64::DecodeToUtf8("aGVsbG8="), "hello");
  EXPECT_EQ(Base64::DecodeToUtf8("w6k="), "\xC3\xA9");
  EXPECT_EQ(Base64::DecodeToUtf8("/w=="), "\xEF\xBF\xBD");  // 0xFF is not UTF-8
  EXPECT_EQ(Base64::DecodeToUtf8("aGVs\nbG8="), "hello");
  // In turn: a length that is not a multiple of four, padding in the middle, too much padding, and
  // a character outside the alphabet.
  for (const char* bad : {"aGVsbG8", "aGV=bG8=", "a===", "aGVsbG8*"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
  EXPECT_EQ(Base64::Decode(""), "");

  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    std::string g = Guid::NewGuid().ToString();
    // ASSERT stops the test here on a wrong length, before the loop relies on fixed dash
    // positions.
    ASSERT_EQ(g.size(), 36u);
    for (size_t k = 0; k < g.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23)
        EXPECT_EQ(g[k], '-');
      else
        EXPECT_TRUE((g[k] >= '0' && g[k] <= '9') || (g[k] >= 'a' && g[k] <= 'f')) << g;
    }
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 64u);

  EXPECT_LT(NaturalCompare("item2", "item10"), 0);
  // Digit runs compare by numeric value, so leading zeros do not count.
  EXPECT_EQ(NaturalCompare("a01", "a1"), 0);
  EXPECT_GT(NaturalCompare("b", "a100"), 0);
  EXPECT_EQ(PadNumbers("x12345678901y"), "x12345678901y");
  // Each of the two invalid bytes gets its own U+FFFD.
  EXPECT_EQ(Utf8Sanitize("ok\xC0\x80!"), "ok\xEF\xBF\xBD\xEF\xBF\xBD!");
}
