#include "framework/LocalizeNumberAndSymbolBreakerForFrench.h"

#include "engine/i18n/LocalizationManager.h"
#include "engine/text/TextUtil.h"
#include "framework/Timer.h"

using engine::LocalizationManager;

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LocalizeNumberAndSymbolBreakerForFrench::AddSpaceBetweenNumberAndSymbol(std::string_view input) {
  if (input.empty()) return std::string(input);
  std::string out;
  out.reserve(input.size() + input.size() / 2);
  for (size_t i = 0; i < input.size(); ++i) {
    // A boundary lies between two characters of which exactly one is a digit. Digits are single
    // bytes, so comparing neighbouring bytes never splits a multi-byte character.
    if (i > 0 && IsDigit(input[i - 1]) != IsDigit(input[i])) out += kNoBreakSpace;
    out += input[i];
  }
  return std::string(engine::TrimWhiteSpace(out));
}

void LocalizeNumberAndSymbolBreakerForFrench::Awake() {
  if (!text) return;
  rootText = text->text;
  breakText = AddSpaceBetweenNumberAndSymbol(rootText);
}

void LocalizeNumberAndSymbolBreakerForFrench::OnEnable() {
  if (!isAutoChange) return;
  if (subscription_ == 0)
    subscription_ = LocalizationManager::OnLocalizeEvent().Add(this, [this] { OnLanguageChange(); });
  OnLanguageChange();
}

void LocalizeNumberAndSymbolBreakerForFrench::OnDisable() {
  if (subscription_ != 0) LocalizationManager::OnLocalizeEvent().Remove(subscription_);
  subscription_ = 0;
}

void LocalizeNumberAndSymbolBreakerForFrench::OnLanguageChange() {
  if (!text) return;
  if (isAutoChange) {
    text->text = LocalizationManager::CurrentLanguageCode() == "fr" ? breakText : rootText;
    return;
  }
  engine::Ref<LocalizeNumberAndSymbolBreakerForFrench> self(this);
  Timer::ScheduleFrame(Timer::Task(this, [self] {
    if (!self || !self->text) return;
    if (LocalizationManager::CurrentLanguageCode() == "fr")
      self->text->text = AddSpaceBetweenNumberAndSymbol(self->text->text);
  }));
}

void LocalizeNumberAndSymbolBreakerForFrench::Reset() {
  if (auto* t = GetComponent<engine::Text>()) text = t;
}
