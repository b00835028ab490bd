/*
 * Switches a label between its first text and its French form, either from two stored strings on
 * each language change or by converting the current text one frame later.
 */
#include "framework/LocalizeForFrench.h"

#include "engine/i18n/LocalizationManager.h"
#include "framework/Timer.h"

using engine::LocalizationManager;

void LocalizeForFrench::Awake() {
  if (!text) return;
  rootText = text->text;
  breakText = FrenchForm(rootText);
}

void LocalizeForFrench::OnEnable() {
  if (!isAutoChange) return;
  // The zero id means not subscribed, so a second handler is not added.
  if (subscription_ == 0)
    subscription_ = LocalizationManager::OnLocalizeEvent().Add(this, [this] { OnLanguageChange(); });
  OnLanguageChange();
}

void LocalizeForFrench::OnDisable() {
  if (subscription_ != 0) LocalizationManager::OnLocalizeEvent().Remove(subscription_);
  subscription_ = 0;
}

void LocalizeForFrench::OnLanguageChange() {
  if (!text) return;
  if (isAutoChange) {
    text->text = LocalizationManager::CurrentLanguageCode() == "fr" ? breakText : rootText;
    return;
  }
  // The label or component may be destroyed during the waited frame, so the task checks both
  // again.
  engine::Ref<LocalizeForFrench> self(this);
  Timer::ScheduleFrame(Timer::Task(this, [self] {
    if (!self || !self->text) return;
    if (LocalizationManager::CurrentLanguageCode() == "fr") self->text->text = self->FrenchForm(self->text->text);
  }));
}

void LocalizeForFrench::Reset() {
  if (auto* t = GetComponent<engine::Text>()) text = t;
}
