#pragma once
// ExtensionTexts: the countdown and date texts of the framework's static utility class (the class
// gathers them by deriving from this struct).
//
// - Localised texts read the current language code (LocalizationManager) at each call and look it
//   up in four fixed tables of the game's 14 languages; a code outside them reads the "en" entry
//   (each table on its own). Nothing is logged for an unknown code.
// - Unit suffixes of the localised countdown: "en", "zh", "ko", "ja", "th": the word and one
//   space; the other nine languages: a no-break space (U+00A0), the word, one space. Texts are
//   UTF-8.
// - Numbers are plain invariant digits; "two digits" is the "00" format (7 -> "07", -5 -> "-05").
// - A time span's components are whole days, then hours 0..23, minutes and seconds 0..59 of the
//   remainder, each zero or negative for a negative span.
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

struct ExtensionTexts {
  static constexpr const char* FORMAT_TIME = "00";
  static constexpr const char* TIME_DIVIDE = ":";
  static constexpr const char* D_UPPER = "D ";
  static constexpr const char* H_UPPER = "H ";
  static constexpr const char* M_UPPER = "M ";
  static constexpr const char* S_UPPER = "S ";
  static constexpr const char* D_LOWER = "d ";
  static constexpr const char* H_LOWER = "h ";
  static constexpr const char* M_LOWER = "m ";
  static constexpr const char* S_LOWER = "s ";

  /// At most two units, unpadded, each followed by its suffix: days, hours, then minutes while at
  /// most one part is written, then seconds (even 0) while at most one part is written.
  static std::string ToTimeFormatLocalizedCountdown(engine::TimeSpan ts);
  /// Whole total hours (at least two digits, more when needed), minutes and seconds, joined by ":";
  /// a negative span reads "00:00:00".
  static std::string ToHhMmSsCountdown(engine::TimeSpan ts);
  /// hh:mm:ss of the components (days dropped).
  static std::string ToTimeFormat_H_M_S(engine::TimeSpan timeSpan);
  static std::string ToTimeFormat_M_S(engine::TimeSpan timeSpan);
  /// mm + "M " + ss + "S ".
  static std::string ToTimeFormat_M_S_Text(engine::TimeSpan timeSpan);
  /// mm:ss while the minutes are above 0, else ss.
  static std::string ToTimeFormat_M_S_Dynamic_Text(engine::TimeSpan timeSpan);
  /// hh H mm M, else mm M ss S, else ss S (the first non-zero of hours and minutes decides).
  static std::string ToTimeFormat_H_M_S_Dynamic_Text(engine::TimeSpan timeSpan);
  static std::string ToTimeFormat_H_M_S_Dynamic_Lower_Text(engine::TimeSpan timeSpan);
  /// d D h H (unpadded), else h H (unpadded) mm M, else mm M ss S, else ss S.
  static std::string ToTimeFormat_D_H_M_S_Dynamic_Text(engine::TimeSpan timeSpan);
  static std::string ToTimeFormat_D_H_M_S_Dynamic_Lower_Text(engine::TimeSpan timeSpan);

  /// Numeric year and month in the current language's format ("{0}-{1}" in "en").
  static std::string ToYearAndMonth(engine::DateTime dt);
  /// FormatMonthYear(year, month, current language).
  static std::string ToYearAndMonthText(engine::DateTime dt);
  /// The month's name put into the language's month-year format. A month outside 1..12 is logged
  /// and written with an empty name.
  static std::string FormatMonthYear(int year, int month, std::string_view lang);

  /// "SUNDAY" .. "SATURDAY"; any other value "EVERY DAY".
  static std::string ToFuckingStringUpperCase(engine::DayOfWeek dow);
  /// "JANUARY" .. "DECEMBER" for 1..12; any other value "EVERY MONTH".
  static std::string MonthToFuckingStringUpperCase(int month);
  /// "JAN" .. "DEC" ("SEPT" for 9); any other value "HIHI".
  static std::string MonthToFuckingStringUpperCaseShort(int month);
};
