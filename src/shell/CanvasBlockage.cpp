/*
 * Counts overlapping timed holds: holds of 1 and 3 seconds started together close the layer at 3.
 */
#include "shell/CanvasBlockage.h"

#include "framework/Yielders.h"

void CanvasBlockage::FuckingBlockTilTime(float time, std::function<void()> task) {
  ++runningCor;
  StartCoroutine(Hold(engine::Ref<CanvasBlockage>(this), time, std::move(task)));
}

engine::Routine CanvasBlockage::Hold(engine::Ref<CanvasBlockage> self, float time, std::function<void()> task) {
  const engine::WaitForSeconds& wait = Yielders::Get(time);
  co_await wait;
  if (!self) co_return;
  if (task) task();
  // The task may have destroyed this screen, so test again.
  if (!self) co_return;
  int before = self->runningCor;
  self->runningCor = before - 1;
  if (before == 1) self->Close();
}
