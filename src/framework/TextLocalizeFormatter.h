#pragma once
// TextLocalizeFormatter: a label that shows a number (a count of days, say) in its term's
// translation as {0}. The stored dayValue is what a language change shows again, also after a
// text was shown once with UpdateText(text).
#include <string>

#include "framework/LocalizeStringFormatter.h"

class TextLocalizeFormatter : public LocalizeStringFormatter {
 public:
  int dayValue = 0;

  void Start() override;
  /// dayValue = day, then UpdateLocalizedText.
  void UpdateText(int day);
  /// Shows `dayS` as {0} once; it is not stored.
  void UpdateText(const std::string& dayS);
  void UpdateLocalizedTextS(const std::string& dayS);
  void UpdateLocalizedText() override;
};
