/*
 * Polls the offer window from a coroutine that ends itself by raising the event once.
 */
#include "monetisation/ExtraBoosterPackCountDown.h"

#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/BuyingPackDataFragment.h"

void ExtraBoosterPackCountDown::OnEnable() { StartCoroutine(Tick(engine::Ref<ExtraBoosterPackCountDown>(this))); }

engine::Routine ExtraBoosterPackCountDown::Tick(engine::Ref<ExtraBoosterPackCountDown> self) {
  while (self) {
    engine::TimeSpan left;
    BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
    // A missing data fragment counts as a finished window. If it is already over on enabling, the
    // event fires on the first pass and no time is written.
    if (!offers || !offers->CheckExtraBoosterPackAvailable(left)) {
      self->onRunOutOfTimeEvent.Invoke();
      co_return;
    }
    if (self->countText) self->countText->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(left);
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
