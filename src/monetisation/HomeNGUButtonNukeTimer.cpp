/*
 * Polls the offers record from a coroutine begun on enable and ends it after at most one request
 * to the home screen.
 */
#include "monetisation/HomeNGUButtonNukeTimer.h"

#include "monetisation/BuyingPackDataFragment.h"
#include "shell/CanvasHome.h"

void HomeNGUButtonNukeTimer::OnEnable() { StartCoroutine(Watch(engine::Ref<HomeNGUButtonNukeTimer>(this))); }

engine::Routine HomeNGUButtonNukeTimer::Watch(engine::Ref<HomeNGUButtonNukeTimer> self) {
  while (self) {
    BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
    // A missing record or a disabled window ends the watch without telling the home screen.
    if (!offers || !offers->gameData.isNeverGiveUpEnable) co_return;
    engine::TimeSpan left;
    if (!offers->CheckNeverGiveUpAvailable(left)) {
      CanvasHome::CheckNeverGiveUpBundleStatic();
      co_return;
    }
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
