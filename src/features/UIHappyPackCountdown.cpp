/*
 * Runs a polling coroutine from each enable until the pack is unavailable; the first check comes
 * before any wait, so an expired offer is hidden at once.
 */
#include "features/UIHappyPackCountdown.h"

#include "features/PuzzleBreakDataFragment.h"
#include "shell/CanvasHome.h"

void UIHappyPackCountdown::OnEnable() { StartCoroutine(Watch(engine::Ref<UIHappyPackCountdown>(this))); }

engine::Routine UIHappyPackCountdown::Watch(engine::Ref<UIHappyPackCountdown> self) {
  // Tested again after each wait because the component may be destroyed meanwhile.
  while (self) {
    PuzzleBreakDataFragment* store = PuzzleBreakDataFragment::cur.get();
    if (!store || !store->CheckEventPackAvailable()) {
      if (self->targetObject) self->targetObject->SetActive(false);
      CanvasHome::CheckHappyPackStatic();
      co_return;
    }
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
