/*
 * Splits a countdown label's work into a slow part and a cheap one. Prepare resolves the
 * translation over several frames and stores its prefix in _cachedPrefix; ApplyTime then joins
 * that prefix with the clock. _isReady links the two: it is false while Prepare waits, so ticks
 * that arrive meanwhile leave the label alone.
 */
#include "monetisation/LocalizedPrefixCountdownBinder.h"

#include "engine/i18n/LocalizationManager.h"
#include "framework/ExtensionMethodUltimate.h"

// The shared_ptr is taken by value, so the coroutine itself keeps the binder alive across its
// waits.
engine::Routine LocalizedPrefixCountdownBinder::Prepare(std::shared_ptr<LocalizedPrefixCountdownBinder> self) {
  self->_isReady = false;
  engine::Localize* localize = nullptr;
  if (engine::Text* text = self->_text.get()) {
    localize = text->GetComponent<engine::Localize>();
    if (!localize) localize = text->GetComponentInChildren<engine::Localize>(true);
  }
  self->_localize = localize;
  if (!localize) {
    self->_cachedPrefix.clear();
    self->_isReady = true;
    co_return;
  }
  localize->OnLocalize(true);
  engine::NextFrame frame;
  co_await frame;
  std::string translation;
  for (int read = 1; read <= MaxWaitFrames; ++read) {
    // The component can go away between reads, so it is tested again each time.
    if (self->_localize)
      translation = engine::LocalizationManager::GetTranslation(self->_localize->Term()).value_or("");
    if (!translation.empty()) break;
    if (read == MaxWaitFrames) {
      translation = self->_text ? self->_text->text : std::string();
      break;
    }
    engine::NextFrame again;
    co_await again;
  }
  self->_cachedPrefix = ExtractLocalizedPrefix(translation);
  self->_isReady = true;
}

std::string LocalizedPrefixCountdownBinder::ExtractLocalizedPrefix(std::string_view translation) {
  if (translation.empty()) return {};
  // "Sale: {0}" has the placeholder at 6, which gives "Sale: ".
  const size_t at = translation.find(Placeholder);
  return std::string(at == std::string_view::npos ? translation : translation.substr(0, at));
}

void LocalizedPrefixCountdownBinder::ApplyTime(engine::TimeSpan remaining, bool isShowColor) {
  if (!_isReady || !_text) return;
  const std::string clock = ExtensionMethodUltimate::ToHhMmSsCountdown(remaining);
  _text->text = isShowColor ? _cachedPrefix + " <color=#FFD277>" + clock + "</color>" : _cachedPrefix + " " + clock;
}
