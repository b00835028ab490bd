/*
 * Fills a store button's price and optional title from a coroutine that waits for IAPPrime, and
 * passes clicks on to IAPPrime::Buy.
 */
#include "monetisation/IAPButtonPro.h"

#include <cctype>

#include "framework/AudioManager.h"
#include "framework/Timer.h"
#include "monetisation/IAPPrime.h"

using engine::Ref;

namespace {
std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

void IAPButtonPro::OnEnable() {
  if (!isInitialized) StartCoroutine(PriceRoutine(Ref<IAPButtonPro>(this), false));
}

void IAPButtonPro::SetNewIdAndRefreshPrice(const std::string& newId) {
  // The routine reads id only after its wait, so id must be set first; after two quick calls both
  // routines show the later product.
  id = newId;
  Timer::PlayCoroutine(PriceRoutine(Ref<IAPButtonPro>(this), true));
}

void IAPButtonPro::OnClickDefault(const std::string& placement) {
  AudioManager::Click();
  IAPPrime::Buy(id, placement);
}

engine::Routine IAPButtonPro::PriceRoutine(Ref<IAPButtonPro> self, bool withTitle) {
  if (self->priceText) self->priceText->text = EMPTY;
  engine::WaitUntil ready([] { return IAPPrime::ins && IAPPrime::ins->initialized; });
  co_await ready;
  if (!self) co_return;
  try {
    if (self->priceText) self->priceText->text = IAPPrime::ins->GetLocalPrice(self->id);
    if (withTitle && self->titleText) self->titleText->text = AsciiUpper(IAPPrime::ins->GetLocalPackName(self->id));
  } catch (const std::exception&) {
  }
  // Reached after a caught lookup error too, so OnEnable does not ask again and the callback still
  // runs.
  self->isInitialized = true;
  if (self->onDoneGetPrize) self->onDoneGetPrize();
}
