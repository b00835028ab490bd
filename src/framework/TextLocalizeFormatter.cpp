/*
 * Start and both UpdateText forms end in ShowTranslation; only the int form stores its value,
 * which UpdateLocalizedText reads back.
 */
#include "framework/TextLocalizeFormatter.h"

void TextLocalizeFormatter::Start() { UpdateLocalizedText(); }

void TextLocalizeFormatter::UpdateText(int day) {
  dayValue = day;
  UpdateLocalizedText();
}

void TextLocalizeFormatter::UpdateText(const std::string& dayS) { UpdateLocalizedTextS(dayS); }

void TextLocalizeFormatter::UpdateLocalizedTextS(const std::string& dayS) { ShowTranslation({dayS}); }

void TextLocalizeFormatter::UpdateLocalizedText() { ShowTranslation({dayValue}); }
