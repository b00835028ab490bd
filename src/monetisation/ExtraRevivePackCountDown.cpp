/*
 * Asks the offers record for the time left at the start of each pass, so the text is filled before
 * the first one-second wait.
 */
#include "monetisation/ExtraRevivePackCountDown.h"

#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/BuyingPackDataFragment.h"

void ExtraRevivePackCountDown::OnEnable() { StartCoroutine(Tick(engine::Ref<ExtraRevivePackCountDown>(this))); }

engine::Routine ExtraRevivePackCountDown::Tick(engine::Ref<ExtraRevivePackCountDown> self) {
  // The component may go away during the wait, so the reference is tested before each pass.
  while (self) {
    engine::TimeSpan left;
    BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
    if (!offers || !offers->CheckExtraRevivePackAvailable(left)) {
      self->onRunOutOfTimeEvent.Invoke();
      co_return;
    }
    if (self->countText) self->countText->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(left);
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
