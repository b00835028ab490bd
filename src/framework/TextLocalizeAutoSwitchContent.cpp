/*
 * Puts one value into a label's {0} by two routes. SetContext stores the value's text and lets
 * OnLocalize format whatever the label holds a frame later; SetContextPro fetches the translation
 * itself and formats it at once.
 */
#include "framework/TextLocalizeAutoSwitchContent.h"

#include "engine/i18n/LocalizationManager.h"
#include "framework/Timer.h"

using engine::LocalizationManager;

std::string TextLocalizeAutoSwitchContent::TextOf(const engine::FormatArg& value) {
  engine::FormatResult r = engine::TryFormatList("{0}", &value, 1);
  return r.ok ? std::move(r.text) : std::string();
}

void TextLocalizeAutoSwitchContent::SetContext(const engine::FormatArg& smt) {
  context = TextOf(smt);
  OnLocalize();
}

void TextLocalizeAutoSwitchContent::OnLocalize() {
  // The callback runs a frame later, so it goes through a reference that can be tested rather than
  // through a bare this.
  engine::Ref<TextLocalizeAutoSwitchContent> self(this);
  Timer::ScheduleFrame(Timer::Task(this, [self] {
    if (!self || !self->text) return;
    const std::string& current = self->text->text;
    const engine::FormatArg arg(self->context);
    engine::FormatResult r = engine::TryFormatList(current, &arg, 1);
    if (!r.ok) {
      engine::Debug::LogErrorFormat("Localization format error. Text: {0}, Context: {1}\n{2}", current, self->context,
                                    r.error);
      return;
    }
    // This overwrites the placeholder: "Level {0}" with context "5" becomes "Level 5", and a
    // second pass finds nothing to fill.
    self->text->text = std::move(r.text);
  }));
}

void TextLocalizeAutoSwitchContent::SetContextPro(const engine::FormatArg& aaa) {
  if (!text || !localize) return;
  auto templ = LocalizationManager::GetTranslation(localize->Term(), false);
  if (!templ) return;
  // The correction runs before the value is inserted, so the value's own text does not pass
  // through it.
  if (LocalizationManager::IsRight2Left()) *templ = LocalizationManager::ApplyRTLfix(*templ, true);
  context = TextOf(aaa);
  const engine::FormatArg arg(context);
  engine::FormatResult r = engine::TryFormatList(*templ, &arg, 1);
  if (!r.ok) return;
  text->text = std::move(r.text);
}

void TextLocalizeAutoSwitchContent::Reset() {
  if (auto* t = GetComponent<engine::Text>()) text = t;
  if (auto* l = GetComponentInChildren<engine::Localize>(true)) localize = l;
}
