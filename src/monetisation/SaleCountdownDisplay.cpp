/*
 * Runs the countdown shared by the sale displays. A subclass's BeginCountdown chooses a label and
 * calls StartOn; the routine then polls the subclass's sale through RefreshSale, HasActiveSale and
 * TimeRemaining, in that order. _routine marks whether a countdown is held, and a language event
 * only sets a flag that the routine acts on at its next pass.
 */
#include "monetisation/SaleCountdownDisplay.h"

#include "engine/i18n/LocalizationManager.h"
#include "monetisation/BuyingPackDataFragment.h"

void SaleCountdownDisplay::ConfigureCloseOnExpired(UICanvasPrime* canvas, bool closeOnExpired) {
  canvasToCloseOnExpired = canvas;
  closeCanvasOnExpired = closeOnExpired;
}

void SaleCountdownDisplay::StopCountdown() {
  if (!_routine) return;
  StopCoroutine(_routine);
  _routine = {};
  _activeText = {};
}

void SaleCountdownDisplay::OnEnable() {
  engine::Ref<SaleCountdownDisplay> self(this);
  languageSubscription_ = engine::LocalizationManager::OnLocalizeEvent().Add(this, [self] {
    if (self) self->_relocalizePrefix = true;
  });
}

void SaleCountdownDisplay::OnDisable() {
  engine::LocalizationManager::OnLocalizeEvent().Remove(languageSubscription_);
  languageSubscription_ = 0;
  // OnEnable does not restart the countdown, so BeginCountdown has to be called again after a
  // disable.
  StopCountdown();
}

bool SaleCountdownDisplay::SchedulerExists() { return static_cast<bool>(BuyingPackDataFragment::cur); }

void SaleCountdownDisplay::Show(engine::Text* label, bool on) {
  if (label) label->gameObject()->SetActive(on);
}

// Any earlier countdown must be stopped first, because overwriting _routine loses the only handle
// to it.
void SaleCountdownDisplay::StartOn(engine::Text* label) {
  _activeText = label;
  _routine = StartCoroutine(Countdown(engine::Ref<SaleCountdownDisplay>(this), engine::Ref<engine::Text>(label)));
}

// Static, with references held by value, so the routine can test after each wait whether the
// display still exists.
engine::Routine SaleCountdownDisplay::Countdown(engine::Ref<SaleCountdownDisplay> self,
                                                engine::Ref<engine::Text> label) {
  // One binder is kept per label, so restarting on the same label reuses it.
  std::shared_ptr<LocalizedPrefixCountdownBinder>& slot = self->_binders[label.get()];
  if (!slot) slot = std::make_shared<LocalizedPrefixCountdownBinder>(label.get());
  std::shared_ptr<LocalizedPrefixCountdownBinder> binder = slot;
  engine::Routine prepare = LocalizedPrefixCountdownBinder::Prepare(binder);
  co_await std::move(prepare);
  while (self) {
    // Without this test a missing scheduler would read as a finished sale and run the expiry
    // handling, which may close the screen.
    if (!SchedulerExists()) co_return;
    if (self->_relocalizePrefix) {
      engine::Routine again = LocalizedPrefixCountdownBinder::Prepare(binder);
      co_await std::move(again);
      if (!self) co_return;
      self->_relocalizePrefix = false;
    }
    self->RefreshSale();
    if (!self->HasActiveSale()) {
      // Stopping comes before the expiry events, so a listener that begins a new countdown does
      // not have it stopped here.
      self->StopCountdown();
      self->HandleExpired();
      co_return;
    }
    const engine::TimeSpan remaining = self->TimeRemaining();
    binder->ApplyTime(remaining, self->IsShowColor);
    self->onTick.Invoke(remaining);
    engine::WaitForSeconds tick(self->tickInterval);
    co_await tick;
  }
}

void SaleCountdownDisplay::HandleExpired() {
  onSaleExpired.Invoke();
  OnSaleExpired.Invoke();
  if (!closeCanvasOnExpired) return;
  // The explicit canvas takes precedence over the parent search.
  UICanvasPrime* screen = canvasToCloseOnExpired.get();
  if (!screen) screen = GetComponentInParent<UICanvasPrime>(true);
  if (screen) screen->Close();
}
