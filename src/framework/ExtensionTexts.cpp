/*
 * Turns time spans, dates, months and weekdays into display text. Localised methods take the
 * current language code, pick a row with Lookup from constant tables, and join the pieces or fill
 * a format; the other methods use the fixed suffixes and English names of the struct. The dynamic
 * countdowns share two helpers that choose which units to show, so the upper and lower case
 * variants differ just in the suffixes passed in. Nothing is kept between calls except the tables,
 * each built when its function first runs.
 */
#include "framework/ExtensionTexts.h"

#include <array>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/text/Format.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// One no-break space (U+00A0) in UTF-8.
#define NBSP "\xC2\xA0"

using Units = std::array<std::string, 4>;  // day, hour, minute, second

// The transparent comparator std::less<> lets find take a std::string_view directly; with the
// default comparator the lookup in Lookup would not compile without first building a std::string.
template <class V>
using Table = std::map<std::string, V, std::less<>>;

// The four tables, in the languages' order of the settings screen; built once, never changed.
const Table<Units>& LocalUnits() {
  // Each row follows the index order of Units, which ToTimeFormatLocalizedCountdown uses as 0 to
  // 3. The spacing is part of the suffix, so the caller adds none.
  static const Table<Units> table = {
      {"en", {"d ", "h ", "m ", "s "}},
      {"zh", {"天 ", "小时 ", "分钟 ", "秒 "}},
      {"ko", {"일 ", "시간 ", "분 ", "초 "}},
      {"pt", {NBSP "d ", NBSP "h ", NBSP "min ", NBSP "s "}},
      {"es", {NBSP "d ", NBSP "h ", NBSP "min ", NBSP "s "}},
      {"ar", {NBSP "يوم ", NBSP "ساعة ", NBSP "دقيقة ", NBSP "ثانية "}},
      {"de", {NBSP "T ", NBSP "Std ", NBSP "Min ", NBSP "Sek "}},
      {"it", {NBSP "g ", NBSP "h ", NBSP "min ", NBSP "s "}},
      {"ja", {"日 ", "時間 ", "分 ", "秒 "}},
      {"ru", {NBSP "д ", NBSP "ч ", NBSP "мин ", NBSP "с "}},
      {"th", {"วัน ", "ชม. ", "นาที ", "วิ "}},
      {"fr", {NBSP "j ", NBSP "h ", NBSP "min ", NBSP "s "}},
      {"id", {NBSP "h ", NBSP "j ", NBSP "mnt ", NBSP "dtk "}},
      {"vi", {NBSP "ngày ", NBSP "giờ ", NBSP "phút ", NBSP "giây "}},
  };
  return table;
}

// {0} is the year and {1} the month number, neither padded: March 2024 gives "2024-3" in "en" and
// "3.2024" in "de".
const Table<std::string>& LocalDateYM() {
  static const Table<std::string> table = {
      {"en", "{0}-{1}"}, {"zh", "{0}年{1}月"}, {"ko", "{0}년 {1}월"}, {"pt", "{1}/{0}"},    {"es", "{1}/{0}"},
      {"ar", "{0}/{1}"}, {"de", "{1}.{0}"},    {"it", "{1}/{0}"},     {"ja", "{0}年{1}月"}, {"ru", "{1}.{0}"},
      {"th", "{1}/{0}"}, {"fr", "{1}/{0}"},    {"id", "{1}/{0}"},     {"vi", "{1}/{0}"},
  };
  return table;
}

// Each row must hold exactly twelve names, January first, because FormatMonthYear checks the month
// against 1 to 12 and not against the size of the row.
const Table<std::vector<std::string>>& LocalizedMonths() {
  static const Table<std::vector<std::string>> table = {
      {"en",
       {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
        "December"}},
      {"zh", {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
      {"ko", {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"}},
      {"pt",
       {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro",
        "Dezembro"}},
      {"es",
       {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre",
        "Diciembre"}},
      {"ar",
       {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"}},
      {"de",
       {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
        "Dezember"}},
      {"it",
       {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
        "Novembre", "Dicembre"}},
      {"ja", {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
      {"ru",
       {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь",
        "Декабрь"}},
      {"th",
       {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน", "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน",
        "ธันวาคม"}},
      {"fr",
       {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
        "Décembre"}},
      {"id",
       {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November",
        "Desember"}},
      {"vi",
       {"Tháng 1", "Tháng 2", "Tháng 3", "Tháng 4", "Tháng 5", "Tháng 6", "Tháng 7", "Tháng 8", "Tháng 9", "Tháng 10",
        "Tháng 11", "Tháng 12"}},
  };
  return table;
}

// Here {0} is the month name and {1} the year, the reverse of LocalDateYM. The "zh" and "ja" names
// already end in the month character, so the format adds just the one for the year: "2024年3月".
const Table<std::string>& MonthYearFormat() {
  static const Table<std::string> table = {
      {"en", "{0} {1}"}, {"zh", "{1}年{0}"}, {"ko", "{1}년 {0}"}, {"pt", "{0} {1}"},  {"es", "{0} {1}"},
      {"ar", "{0} {1}"}, {"de", "{0} {1}"},  {"it", "{0} {1}"},   {"ja", "{1}年{0}"}, {"ru", "{0} {1}"},
      {"th", "{0} {1}"}, {"fr", "{0} {1}"},  {"id", "{0} {1}"},   {"vi", "{0} {1}"},
  };
  return table;
}

#undef NBSP

// The entry of `lang`, else the "en" one.
template <class V>
const V& Lookup(const Table<V>& table, std::string_view lang) {
  // The returned reference points into a static table and so stays valid after the call. The
  // fallback dereferences the "en" entry without a check, so each table passed in must keep that
  // row.
  auto it = table.find(lang);
  return it != table.end() ? it->second : table.find("en")->second;
}

std::string Two(int v) { return engine::ToString(v, ExtensionTexts::FORMAT_TIME); }
std::string Plain(int v) { return std::to_string(v); }

// Shows two neighbouring units, or the seconds alone, and drops the smaller rest: 3725 s is 1 h 2
// min 5 s and gives "01H 02M " with the upper case suffixes. Days are not read, so 26 h shows as
// "02H 00M ". The suffixes end in a space, and so does the result.
std::string HmsDynamic(TimeSpan t, const char* h, const char* m, const char* s) {
  if (t.Hours() > 0) return Two(t.Hours()) + h + Two(t.Minutes()) + m;
  if (t.Minutes() > 0) return Two(t.Minutes()) + m + Two(t.Seconds()) + s;
  return Two(t.Seconds()) + s;
}

// The second unit is written even when it is zero, so exactly one day gives "1D 0H ". Padding
// starts with the minutes: 3725 s gives "1H 02M ", while 125 s gives "02M 05S ".
std::string DhmsDynamic(TimeSpan t, const char* d, const char* h, const char* m, const char* s) {
  if (t.Days() > 0) return Plain(t.Days()) + d + Plain(t.Hours()) + h;
  if (t.Hours() > 0) return Plain(t.Hours()) + h + Two(t.Minutes()) + m;
  if (t.Minutes() > 0) return Two(t.Minutes()) + m + Two(t.Seconds()) + s;
  return Two(t.Seconds()) + s;
}

}  // namespace

// Zero units are skipped, so the two units shown need not be neighbours: 1 day 0 h 5 min 9 s gives
// "1d 5m " in "en", and 2 h 0 min 9 s gives "2h 9s ".
std::string ExtensionTexts::ToTimeFormatLocalizedCountdown(TimeSpan ts) {
  const Units& units = Lookup(LocalUnits(), engine::LocalizationManager::CurrentLanguageCode());
  std::string text;
  int parts = 0;
  if (ts.Days() > 0) {
    text += Plain(ts.Days()) + units[0];
    ++parts;
  }
  // No check of parts is needed here, since at most the days have been written so far.
  if (ts.Hours() > 0) {
    text += Plain(ts.Hours()) + units[1];
    ++parts;
  }
  if (ts.Minutes() > 0 && parts <= 1) {
    text += Plain(ts.Minutes()) + units[2];
    ++parts;
  }
  // A zero span reaches this line with no parts and gives "0s " in "en", so the text is never
  // empty.
  if (parts <= 1) text += Plain(ts.Seconds()) + units[3];
  return text;
}

std::string ExtensionTexts::ToHhMmSsCountdown(TimeSpan ts) {
  // Clamping comes first because the components of a negative span are negative too and would put
  // minus signs into the text.
  if (ts.TotalSeconds() < 0) ts = TimeSpan::Zero;
  // Dividing the ticks counts the days into the hours, which the Hours component leaves out: 1 day
  // 2 h 3 min 4 s gives "26:03:04".
  const int64_t hours = ts.Ticks() / TimeSpan::TicksPerHour;
  return engine::String::Format("{0:D2}:{1:D2}:{2:D2}", hours, ts.Minutes(), ts.Seconds());
}

std::string ExtensionTexts::ToTimeFormat_H_M_S(TimeSpan t) {
  return Two(t.Hours()) + TIME_DIVIDE + Two(t.Minutes()) + TIME_DIVIDE + Two(t.Seconds());
}

// Hours and days are left out, so 1 h 2 min 3 s gives "02:03".
std::string ExtensionTexts::ToTimeFormat_M_S(TimeSpan t) { return Two(t.Minutes()) + TIME_DIVIDE + Two(t.Seconds()); }

std::string ExtensionTexts::ToTimeFormat_M_S_Text(TimeSpan t) {
  return Two(t.Minutes()) + M_UPPER + Two(t.Seconds()) + S_UPPER;
}

// The choice rests on the minutes component alone; 65 s gives "01:05" and 42 s gives "42", without
// a suffix.
std::string ExtensionTexts::ToTimeFormat_M_S_Dynamic_Text(TimeSpan t) {
  if (t.Minutes() > 0) return ToTimeFormat_M_S(t);
  return Two(t.Seconds());
}

std::string ExtensionTexts::ToTimeFormat_H_M_S_Dynamic_Text(TimeSpan t) {
  return HmsDynamic(t, H_UPPER, M_UPPER, S_UPPER);
}

std::string ExtensionTexts::ToTimeFormat_H_M_S_Dynamic_Lower_Text(TimeSpan t) {
  return HmsDynamic(t, H_LOWER, M_LOWER, S_LOWER);
}

std::string ExtensionTexts::ToTimeFormat_D_H_M_S_Dynamic_Text(TimeSpan t) {
  return DhmsDynamic(t, D_UPPER, H_UPPER, M_UPPER, S_UPPER);
}

std::string ExtensionTexts::ToTimeFormat_D_H_M_S_Dynamic_Lower_Text(TimeSpan t) {
  return DhmsDynamic(t, D_LOWER, H_LOWER, M_LOWER, S_LOWER);
}

std::string ExtensionTexts::ToYearAndMonth(DateTime dt) {
  const std::string& format = Lookup(LocalDateYM(), engine::LocalizationManager::CurrentLanguageCode());
  return engine::String::Format(format, dt.Year(), dt.Month());
}

std::string ExtensionTexts::ToYearAndMonthText(DateTime dt) {
  return FormatMonthYear(dt.Year(), dt.Month(), engine::LocalizationManager::CurrentLanguageCode());
}

// Both lookups use the same language code, so the name and the format come from the same row of
// their tables. Month 3 of 2024 reads index 2 and gives "March 2024" in "en".
std::string ExtensionTexts::FormatMonthYear(int year, int month, std::string_view lang) {
  const std::vector<std::string>& names = Lookup(LocalizedMonths(), lang);
  std::string name;
  // This check keeps the index inside the row. For other months the name stays empty and the year
  // is still written, so month 13 gives " 2024" in "en".
  if (month >= 1 && month <= 12)
    name = names[static_cast<size_t>(month - 1)];
  else
    engine::Debug::LogWarningFormat("FormatMonthYear: month {} is not 1 to 12", month);
  return engine::String::Format(Lookup(MonthYearFormat(), lang), name, year);
}

std::string ExtensionTexts::ToFuckingStringUpperCase(engine::DayOfWeek dow) {
  static const char* const kDays[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
  // The enum value is the array index, with Sunday as 0. The range check matters because a cast
  // can put any integer into the enum, and 7 already selects the fallback text.
  const int i = static_cast<int>(dow);
  return i >= 0 && i < 7 ? kDays[i] : "EVERY DAY";
}

std::string ExtensionTexts::MonthToFuckingStringUpperCase(int month) {
  static const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  // Months count from 1 and the array from 0, so 12 reads index 11; the range is tested before the
  // array is read.
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "EVERY MONTH";
}

std::string ExtensionTexts::MonthToFuckingStringUpperCaseShort(int month) {
  static const char* const kMonths[] = {"JAN", "FEB", "MAR",  "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "HIHI";
}
