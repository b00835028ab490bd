// Countdown and date texts: the localised countdown and the year-month texts in each of the 14
// languages, byte for byte (no-break spaces written as \xC2\xA0), and the fixed-format clock texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/i18n/LocalizationManager.h"
#include "framework/ExtensionTexts.h"
#include "support/Harness.h"

using namespace engine;
using velorim::test::Harness;
using T = ExtensionTexts;

namespace {

// A piece of its own, because a hex escape takes in every hex digit that follows. Written as one
// literal, "\xC2\xA0d" would swallow the d of "2 d". Joining "2" NB "d 0" ends the escape first.
#define NB "\xC2\xA0"

// Expected texts per language for: 2 d exactly; 2 d 3 h 15 min; 1 d 0 h 30 min 10 s;
// 5 h 0 min 7 s; 20 min 5 s; 0; -5 s.
struct LanguageCase {
  std::string code;
  // Paired with kSpans by index, so a span added or moved there needs the same change in all
  // languages. At most two units show, largest first, and zero units in between are skipped: 1 d 0
  // h 30 min 10 s gives "1d 30m ". Seconds fill the second place when nothing else can, even as 0,
  // hence "2d 0s ". The trailing space is part of the text.
  std::vector<std::string> countdowns;
  std::string yearMonth;     // March 2024, numeric
  std::string monthYearMar;  // March 2024, month name
  std::string monthYearDec;  // December 2024, month name
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// LanguageCase. Without it a failing case would print as raw bytes instead of its language code.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.code; }

// Four arguments mean days, hours, minutes, seconds. The order is the one the countdowns lists
// follow.
const std::vector<TimeSpan> kSpans = {TimeSpan(2, 0, 0, 0), TimeSpan(2, 3, 15, 0), TimeSpan(1, 0, 30, 10),
                                      TimeSpan(0, 5, 0, 7), TimeSpan(0, 0, 20, 5), TimeSpan::Zero,
                                      TimeSpan(0, 0, 0, -5)};

// Where NB is used it stands only between a number and its unit; the space between the two units
// and the one at the end stay ordinary. The month number has no leading zero, while its separator
// and its side of the year vary: "3/2024", "3.2024", "2024/3". The letters are compared as UTF-8
// bytes, so the file must keep that encoding.
const std::vector<LanguageCase> kLanguages = {
    {"en",
     {"2d 0s ", "2d 3h ", "1d 30m ", "5h 7s ", "20m 5s ", "0s ", "-5s "},
     "2024-3",
     "March 2024",
     "December 2024"},
    {"zh",
     {"2天 0秒 ", "2天 3小时 ", "1天 30分钟 ", "5小时 7秒 ", "20分钟 5秒 ", "0秒 ", "-5秒 "},
     "2024年3月",
     "2024年3月",
     "2024年12月"},
    {"ko",
     {"2일 0초 ", "2일 3시간 ", "1일 30분 ", "5시간 7초 ", "20분 5초 ", "0초 ", "-5초 "},
     "2024년 3월",
     "2024년 3월",
     "2024년 12월"},
    {"pt",
     {"2" NB "d 0" NB "s ", "2" NB "d 3" NB "h ", "1" NB "d 30" NB "min ", "5" NB "h 7" NB "s ",
      "20" NB "min 5" NB "s ", "0" NB "s ", "-5" NB "s "},
     "3/2024",
     "Março 2024",
     "Dezembro 2024"},
    {"es",
     {"2" NB "d 0" NB "s ", "2" NB "d 3" NB "h ", "1" NB "d 30" NB "min ", "5" NB "h 7" NB "s ",
      "20" NB "min 5" NB "s ", "0" NB "s ", "-5" NB "s "},
     "3/2024",
     "Marzo 2024",
     "Diciembre 2024"},
    {"ar",
     {"2" NB "يوم 0" NB "ثانية ", "2" NB "يوم 3" NB "ساعة ", "1" NB "يوم 30" NB "دقيقة ", "5" NB "ساعة 7" NB "ثانية ",
      "20" NB "دقيقة 5" NB "ثانية ", "0" NB "ثانية ", "-5" NB "ثانية "},
     "2024/3",
     "مارس 2024",
     "ديسمبر 2024"},
    {"de",
     {"2" NB "T 0" NB "Sek ", "2" NB "T 3" NB "Std ", "1" NB "T 30" NB "Min ", "5" NB "Std 7" NB "Sek ",
      "20" NB "Min 5" NB "Sek ", "0" NB "Sek ", "-5" NB "Sek "},
     "3.2024",
     "März 2024",
     "Dezember 2024"},
    {"it",
     {"2" NB "g 0" NB "s ", "2" NB "g 3" NB "h ", "1" NB "g 30" NB "min ", "5" NB "h 7" NB "s ",
      "20" NB "min 5" NB "s ", "0" NB "s ", "-5" NB "s "},
     "3/2024",
     "Marzo 2024",
     "Dicembre 2024"},
    {"ja",
     {"2日 0秒 ", "2日 3時間 ", "1日 30分 ", "5時間 7秒 ", "20分 5秒 ", "0秒 ", "-5秒 "},
     "2024年3月",
     "2024年3月",
     "2024年12月"},
    {"ru",
     {"2" NB "д 0" NB "с ", "2" NB "д 3" NB "ч ", "1" NB "д 30" NB "мин ", "5" NB "ч 7" NB "с ",
      "20" NB "мин 5" NB "с ", "0" NB "с ", "-5" NB "с "},
     "3.2024",
     "Март 2024",
     "Декабрь 2024"},
    {"th",
     {"2วัน 0วิ ", "2วัน 3ชม. ", "1วัน 30นาที ", "5ชม. 7วิ ", "20นาที 5วิ ", "0วิ ", "-5วิ "},
     "3/2024",
     "มีนาคม 2024",
     "ธันวาคม 2024"},
    {"fr",
     {"2" NB "j 0" NB "s ", "2" NB "j 3" NB "h ", "1" NB "j 30" NB "min ", "5" NB "h 7" NB "s ",
      "20" NB "min 5" NB "s ", "0" NB "s ", "-5" NB "s "},
     "3/2024",
     "Mars 2024",
     "Décembre 2024"},
    {"id",
     {"2" NB "h 0" NB "dtk ", "2" NB "h 3" NB "j ", "1" NB "h 30" NB "mnt ", "5" NB "j 7" NB "dtk ",
      "20" NB "mnt 5" NB "dtk ", "0" NB "dtk ", "-5" NB "dtk "},
     "3/2024",
     "Maret 2024",
     "Desember 2024"},
    {"vi",
     {"2" NB "ngày 0" NB "giây ", "2" NB "ngày 3" NB "giờ ", "1" NB "ngày 30" NB "phút ", "5" NB "giờ 7" NB "giây ",
      "20" NB "phút 5" NB "giây ", "0" NB "giây ", "-5" NB "giây "},
     "3/2024",
     "Tháng 3 2024",
     "Tháng 12 2024"},
};

// Runs once per row of kLanguages, with the current language already switched to that row's code.
class LanguageTexts : public ::testing::TestWithParam<LanguageCase> {
 protected:
  // A fatal failure here skips the test body, so a refused code is not followed by a string of
  // misleading text mismatches. The harness member is built with the fixture, before this call.
  void SetUp() override { ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode(GetParam().code)); }
  Harness h;
};

TEST_P(LanguageTexts, CountdownAndYearMonth) {
  const LanguageCase& k = GetParam();
  // Must be fatal: the loop indexes both lists with i and would read past the end of a shorter
  // countdowns list.
  ASSERT_EQ(k.countdowns.size(), kSpans.size());
  for (size_t i = 0; i < kSpans.size(); ++i)
    EXPECT_EQ(T::ToTimeFormatLocalizedCountdown(kSpans[i]), k.countdowns[i]) << kSpans[i].ToString();
  // Day 9 must leave no trace, as only year and month are printed. This call and the next take the
  // language from the current setting.
  EXPECT_EQ(T::ToYearAndMonth(DateTime(2024, 3, 9)), k.yearMonth);
  EXPECT_EQ(T::ToYearAndMonthText(DateTime(2024, 3, 9)), k.monthYearMar);
  // Here the language is passed in explicitly instead of being read from the current setting.
  EXPECT_EQ(T::FormatMonthYear(2024, 12, k.code), k.monthYearDec);
}

// The lambda makes the code the last part of the test name, as in
// All14/LanguageTexts.CountdownAndYearMonth/fr. GoogleTest requires these suffixes to be unique
// and made of letters, digits or underscores, which limits what a code in the table may be.
INSTANTIATE_TEST_SUITE_P(All14, LanguageTexts, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& i) { return i.param.code; });

TEST(CountdownTexts, NoBreakSpacesAreBytesC2A0) {
  Harness h;
  LocalizationManager::SetCurrentLanguageCode("fr");
  // Spells the bytes out without NB, so a mistake in the macro cannot hide on both sides of the
  // comparison. The literal is split after \x20 because a following 0 would be read as part of
  // that escape.
  EXPECT_EQ(T::ToTimeFormatLocalizedCountdown(TimeSpan(2, 0, 0, 0)), std::string("2\xC2\xA0j\x20"
                                                                                 "0\xC2\xA0s\x20"));
}

TEST(CountdownTexts, ALanguageOutsideTheTablesReadsEnglish) {
  Harness h;
  // Gives "xx" a term so that it can be selected although the text tables have no row for it. The
  // assert below matters: if the switch were refused, the English results could come from another
  // language setting and prove nothing.
  LocalizationManager::SetTerms("xx", {{"k", "v"}});
  ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode("xx"));
  // Created after the switch, so only messages from the formatting calls count. The last check
  // uses it to require that falling back to English is silent.
  LogCapture log;
  // 49 h 1 min 2 s is 2 days and 1 hour; with two units already shown, the minutes and seconds are
  // dropped.
  EXPECT_EQ(T::ToTimeFormatLocalizedCountdown(TimeSpan(0, 49, 1, 2)), "2d 1h ");
  EXPECT_EQ(T::ToYearAndMonth(DateTime(2024, 3, 1)), "2024-3");
  EXPECT_EQ(T::ToYearAndMonthText(DateTime(2024, 3, 1)), "March 2024");
  // "zz" is neither the current language nor one with terms, so this covers the fallback for an
  // explicitly passed code.
  EXPECT_EQ(T::FormatMonthYear(2024, 3, "zz"), "March 2024");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(CountdownTexts, FixedFormats) {
  Harness h;
  struct Case {
    const char* name;
    // A plain function pointer, so an entry has to be a static function that takes just a TimeSpan
    // by value and returns std::string.
    std::string (*fn)(TimeSpan);
    TimeSpan span;
    std::string expected;
  };
  // Longer than two days on purpose, to tell total hours from the hour part: 49 in total, but 1
  // after two full days.
  const TimeSpan t49(0, 49, 1, 2);
  // With three arguments TimeSpan starts at hours, with four at days. ToHhMmSsCountdown counts
  // total hours, raises negative spans to zero and cuts 59.9 s to 59, while ToTimeFormat_H_M_S
  // shows only the hour part and lets -5 s through as "00:00:-05". ToTimeFormat_M_S drops the hour
  // entirely. The dynamic forms start at the largest non-zero unit; the day forms leave days and
  // hours unpadded, and "12d 0h " keeps a zero hour that the localised countdown would skip.
  const Case cases[] = {
      {"HhMmSs 49h", &T::ToHhMmSsCountdown, t49, "49:01:02"},
      {"HhMmSs 100h", &T::ToHhMmSsCountdown, TimeSpan(0, 100, 0, 0), "100:00:00"},
      {"HhMmSs -10s", &T::ToHhMmSsCountdown, TimeSpan(0, 0, -10), "00:00:00"},
      {"HhMmSs 59.9s", &T::ToHhMmSsCountdown, TimeSpan::FromSeconds(59.9), "00:00:59"},
      {"H_M_S 49h", &T::ToTimeFormat_H_M_S, t49, "01:01:02"},
      {"H_M_S -5s", &T::ToTimeFormat_H_M_S, TimeSpan(0, 0, -5), "00:00:-05"},
      {"M_S", &T::ToTimeFormat_M_S, TimeSpan(0, 1, 7, 9), "07:09"},
      {"M_S_Text", &T::ToTimeFormat_M_S_Text, TimeSpan(0, 0, 7, 9), "07M 09S "},
      {"M_S_Dynamic 7m", &T::ToTimeFormat_M_S_Dynamic_Text, TimeSpan(0, 0, 7, 9), "07:09"},
      {"M_S_Dynamic 9s", &T::ToTimeFormat_M_S_Dynamic_Text, TimeSpan(0, 0, 9), "09"},
      {"H_M_S_Dynamic h", &T::ToTimeFormat_H_M_S_Dynamic_Text, TimeSpan(0, 2, 5, 9), "02H 05M "},
      {"H_M_S_Dynamic m", &T::ToTimeFormat_H_M_S_Dynamic_Text, TimeSpan(0, 0, 5, 9), "05M 09S "},
      {"H_M_S_Dynamic s", &T::ToTimeFormat_H_M_S_Dynamic_Text, TimeSpan(0, 0, 9), "09S "},
      {"H_M_S_Dynamic_Lower", &T::ToTimeFormat_H_M_S_Dynamic_Lower_Text, TimeSpan(0, 2, 5, 9), "02h 05m "},
      {"D_H_M_S_Dynamic d", &T::ToTimeFormat_D_H_M_S_Dynamic_Text, TimeSpan(1, 2, 0, 0), "1D 2H "},
      {"D_H_M_S_Dynamic h", &T::ToTimeFormat_D_H_M_S_Dynamic_Text, TimeSpan(0, 2, 5, 0), "2H 05M "},
      {"D_H_M_S_Dynamic m", &T::ToTimeFormat_D_H_M_S_Dynamic_Text, TimeSpan(0, 0, 5, 3), "05M 03S "},
      {"D_H_M_S_Dynamic s", &T::ToTimeFormat_D_H_M_S_Dynamic_Text, TimeSpan(0, 0, 9), "09S "},
      {"D_H_M_S_Dynamic_Lower", &T::ToTimeFormat_D_H_M_S_Dynamic_Lower_Text, TimeSpan(12, 0, 0, 0), "12d 0h "},
      {"Localized 49h", &T::ToTimeFormatLocalizedCountdown, t49, "2d 1h "},
  };
  for (const Case& k : cases) EXPECT_EQ(k.fn(k.span), k.expected) << k.name;
}

TEST(CountdownTexts, UpperCaseNamesAndTheirFallbacks) {
  const std::vector<std::string> days = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
  // DayOfWeek counts from Sunday as 0, so the list has to start there.
  for (int d = 0; d < 7; ++d) EXPECT_EQ(T::ToFuckingStringUpperCase(static_cast<DayOfWeek>(d)), days[d]);
  // Values on either side of 0 to 6 give the catch-all text rather than reading outside a table.
  EXPECT_EQ(T::ToFuckingStringUpperCase(static_cast<DayOfWeek>(7)), "EVERY DAY");
  EXPECT_EQ(T::ToFuckingStringUpperCase(static_cast<DayOfWeek>(-1)), "EVERY DAY");

  // September has four letters here, so the short names are not simply the first three letters of
  // the long ones.
  const std::vector<std::string> shortNames = {"JAN", "FEB", "MAR",  "APR", "MAY", "JUN",
                                               "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
  const std::vector<std::string> longNames = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                              "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  // Months count from 1, hence m - 1 into the lists.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(T::MonthToFuckingStringUpperCaseShort(m), shortNames[m - 1]);
    EXPECT_EQ(T::MonthToFuckingStringUpperCase(m), longNames[m - 1]);
  }
  // The values just outside 1 to 12 and a negative one. The short and the long form answer with
  // different fallback texts.
  for (int m : {0, 13, -1}) {
    EXPECT_EQ(T::MonthToFuckingStringUpperCaseShort(m), "HIHI");
    EXPECT_EQ(T::MonthToFuckingStringUpperCase(m), "EVERY MONTH");
  }
}

TEST(CountdownTexts, MonthNamesBeyondMarchAndDecember) {
  // Spot checks beyond March and December, where tables are easiest to get wrong.
  struct Case {
    const char* lang;
    int month;
    const char* expected;
  };
  // At least one row per language. Chinese, Japanese and Korean have no month names to mix up, so
  // their rows check the number and the characters around it.
  const Case cases[] = {
      {"en", 9, "September 2025"}, {"pt", 2, "Fevereiro 2025"}, {"es", 9, "Septiembre 2025"},
      {"ar", 8, "أغسطس 2025"},     {"de", 5, "Mai 2025"},       {"it", 6, "Giugno 2025"},
      {"ru", 8, "Август 2025"},    {"th", 2, "กุมภาพันธ์ 2025"},   {"fr", 8, "Août 2025"},
      {"fr", 2, "Février 2025"},   {"id", 8, "Agustus 2025"},   {"vi", 10, "Tháng 10 2025"},
      {"zh", 11, "2025年11月"},    {"ja", 1, "2025年1月"},      {"ko", 7, "2025년 7월"},
  };
  // Runs before the harness exists, which works because the language is passed in and the current
  // one is not needed. The failure message joins code and month, as in "fr8".
  for (const Case& k : cases) EXPECT_EQ(T::FormatMonthYear(2025, k.month, k.lang), k.expected) << k.lang << k.month;
  Harness h;
  LogCapture log;
  // A month outside the table leaves the name empty but still prints the separator and the year,
  // hence the leading space. Unlike the language fallback, this one logs a warning.
  EXPECT_EQ(T::FormatMonthYear(2025, 13, "en"), " 2025");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "month 13"));
}

#undef NB

}  // namespace
