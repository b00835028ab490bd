/*
 * Fills one month's places from server rows and writes its date label. Fetch stores the month
 * offset, and OnLanguageChange rebuilds the label from it without needing the rows again.
 */
#include "server/UITopMonthItem.h"

#include <algorithm>

#include "framework/ExtensionTexts.h"
#include "framework/UnbiasedTime.h"

void UITopMonthItem::Fetch(const std::vector<ServerTopMonthItem>& rows, int32_t minus) {
  // Clearing first leaves the dashes in places without a row: two rows on three places keep "---"
  // and "--" in the third.
  NullAll();
  const size_t places = std::min({rows.size(), playerNames.size(), scoreTexts.size()});
  for (size_t i = 0; i < places; ++i) {
    if (playerNames[i]) playerNames[i]->text = rows[i].n.empty() ? "Player" : rows[i].n;
    if (scoreTexts[i]) scoreTexts[i]->text = std::to_string(rows[i].sc);
  }
  curMinus = minus;
  OnLanguageChange();
}

void UITopMonthItem::NullAll() {
  for (auto& name : playerNames)
    if (name) name->text = "---";
  for (auto& score : scoreTexts)
    if (score) score->text = "--";
}

void UITopMonthItem::OnLanguageChange() {
  if (dateText) dateText->text = MonthLabel(curMinus);
}

std::string UITopMonthItem::MonthLabel(int32_t minus) {
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  const engine::DateTime current = UnbiasedTime::TrueUtcDateTime().Date().AddHours(7);
  // Going back crosses the year: in January 2025 a minus of 1 gives December 2024. If the shifted
  // date cannot be formed, the current month is used.
  const engine::DateTime month = current.TryAddMonths(-minus).value_or(current);
  std::string text = ExtensionTexts::ToYearAndMonthText(month);
  if (!text.empty()) return text;
  const int m = month.Month();
  const std::string name = m >= 1 && m <= 12 ? kMonths[m - 1] : "Some month in";
  return name + " " + std::to_string(month.Year());
}
