#pragma once
// UITopMonthItem: one month of the top-month board: a name and a score text per place and the
// month's label. Fetch clears the item ("---" names, "--" scores), fills the places while there
// are both rows and texts (an empty name shows "Player"), and labels the month curMinus months
// before the current one. The current month follows the trusted UTC date (00:00, plus 7 hours),
// so before 07:00 UTC+7 on the 1st the label still names the month before. The label is the
// language's month-and-year text; when that is empty, the English month name and the year.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "server/ServerTopMonthItem.h"

class UITopMonthItem : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> rect;
  std::vector<engine::Ref<engine::Text>> playerNames, scoreTexts;
  engine::Ref<engine::Text> dateText;
  /// Months before the current one this item shows (0: the current month).
  int32_t curMinus = 0;

  void OnEnable() override { OnLanguageChange(); }
  void Fetch(const std::vector<ServerTopMonthItem>& rows, int32_t minus);
  void NullAll();
  /// Writes the date label again (also when the language changes).
  void OnLanguageChange();
  /// The label's text for the month `minus` months before the current one.
  static std::string MonthLabel(int32_t minus);
};
