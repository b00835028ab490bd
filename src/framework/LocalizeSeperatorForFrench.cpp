#include "framework/LocalizeSeperatorForFrench.h"

#include "engine/i18n/LocalizationManager.h"
#include "framework/Timer.h"

using engine::LocalizationManager;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LocalizeSeperatorForFrench::EnToEu(std::string_view input) {
  std::string out(input);
  // Neighbours are read from the input, so "2.5.1" turns both stops ("2,5,1").
  for (size_t i = 1; i + 1 < input.size(); ++i)
    if (input[i] == '.' && IsDigit(input[i - 1]) && IsDigit(input[i + 1])) out[i] = ',';
  return out;
}

void LocalizeSeperatorForFrench::Awake() {
  if (!text) return;
  rootText = text->text;
  breakText = EnToEu(rootText);
}

void LocalizeSeperatorForFrench::OnEnable() {
  if (!isAutoChange) return;
  if (subscription_ == 0)
    subscription_ = LocalizationManager::OnLocalizeEvent().Add(this, [this] { OnLanguageChange(); });
  OnLanguageChange();
}

void LocalizeSeperatorForFrench::OnDisable() {
  if (subscription_ != 0) LocalizationManager::OnLocalizeEvent().Remove(subscription_);
  subscription_ = 0;
}

void LocalizeSeperatorForFrench::OnLanguageChange() {
  if (!text) return;
  if (isAutoChange) {
    text->text = LocalizationManager::CurrentLanguageCode() == "fr" ? breakText : rootText;
    return;
  }
  engine::Ref<LocalizeSeperatorForFrench> self(this);
  Timer::ScheduleFrame(Timer::Task(this, [self] {
    if (!self || !self->text) return;
    if (LocalizationManager::CurrentLanguageCode() == "fr") self->text->text = EnToEu(self->text->text);
  }));
}

void LocalizeSeperatorForFrench::Reset() {
  if (auto* t = GetComponent<engine::Text>()) text = t;
}
