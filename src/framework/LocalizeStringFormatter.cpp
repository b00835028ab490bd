/*
 * Keeps one label in step with its translation. Enabling, the language-changed event and the
 * SetAllParam overloads lead to the virtual UpdateLocalizedText, which hands the three stored
 * values to ShowTranslation, where the label text is written. The values stay in the fields, so a
 * language change can refill the label without its caller.
 */
#include "framework/LocalizeStringFormatter.h"

#include "engine/core/TypeName.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/text/Format.h"

using engine::LocalizationManager;

void LocalizeStringFormatter::Awake() {
  if (!localizedTmp) localizedTmp = GetComponent<engine::Text>();
  if (!localize) localize = GetComponent<engine::Localize>();
}

void LocalizeStringFormatter::OnEnable() {
  // An id of 0 means not subscribed, so enabling twice in a row cannot add a second handler.
  if (subscription_.id == 0)
    subscription_.id = LocalizationManager::OnLocalizeEvent().Add(this, [this] { UpdateLocalizedText(); });
  UpdateLocalizedText();
}

void LocalizeStringFormatter::OnDisable() {
  if (subscription_.id != 0) LocalizationManager::OnLocalizeEvent().Remove(subscription_.id);
  subscription_.id = 0;
}

bool LocalizeStringFormatter::ShowTranslation(std::initializer_list<engine::FormatArg> args) {
  if (!localizedTmp || !localize) return false;
  auto templ = LocalizationManager::GetTranslation(localize->Term(), true);
  if (!templ) return false;
  // Formatting goes into a separate result, so a template that rejects the values leaves the old
  // text whole.
  engine::FormatResult r = engine::TryFormat(*templ, args);
  if (!r.ok) {
    engine::Debug::LogErrorFormat("{} on {}: the translation of \"{}\" does not take its values: {}",
                                  engine::ShortTypeName(typeid(*this)), name(), localize->Term(), r.error);
    return false;
  }
  localizedTmp->text = std::move(r.text);
  return true;
}

void LocalizeStringFormatter::UpdateLocalizedText() { ShowTranslation({param1, param2, param3}); }

void LocalizeStringFormatter::SetTerm(const std::string& mainTerm) {
  // An empty term means keep the current one.
  if (!mainTerm.empty() && localize) localize->SetTerm(mainTerm);
}

void LocalizeStringFormatter::SetAllParam(std::string p1, std::string mainTerm) {
  // The term has to change before the update below, which reads it back from localize. The last
  // argument is the term in every overload: two strings are one value and a term, not two values.
  SetTerm(mainTerm);
  param1 = std::move(p1);
  UpdateLocalizedText();
}

void LocalizeStringFormatter::SetAllParam(std::string p1, std::string p2, std::string mainTerm) {
  SetTerm(mainTerm);
  param1 = std::move(p1);
  param2 = std::move(p2);
  UpdateLocalizedText();
}

void LocalizeStringFormatter::SetAllParam(std::string p1, std::string p2, std::string p3, std::string mainTerm) {
  SetTerm(mainTerm);
  param1 = std::move(p1);
  param2 = std::move(p2);
  param3 = std::move(p3);
  UpdateLocalizedText();
}
