/*
 * Writes a term's translation through target; setting the term, enabling and language changes all
 * go through OnLocalize.
 */
#include "engine/i18n/Localize.h"

#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"

namespace engine {

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void Localize::OnLocalize(bool force) {
  if (!force && !isActiveAndEnabled()) return;
  if (term_.empty() || !target) return;
  auto text = LocalizationManager::GetTranslation(term_, !ignoreRTL);
  if (!text) {
    Debug::LogWarningFormat("No translation of \"{}\" in \"{}\"", term_, LocalizationManager::CurrentLanguageCode());
    return;
  }
  target(*text);
}

void Localize::OnEnable() {
  // An id of 0 means not subscribed, so a repeated enable adds no second listener.
  if (subscription_ == 0) subscription_ = LocalizationManager::OnLocalizeEvent().Add(this, [this] { OnLocalize(); });
  OnLocalize(true);
}

void Localize::OnDisable() {
  if (subscription_ != 0) LocalizationManager::OnLocalizeEvent().Remove(subscription_);
  // Resetting the id lets the next enable subscribe again.
  subscription_ = 0;
}

}  // namespace engine
