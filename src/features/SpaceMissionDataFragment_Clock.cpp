// The space mission's day countdown, on the save manager's object.
#include "engine/routine/Routine.h"
#include "features/CanvasSpaceMission.h"
#include "features/SpaceMissionDataFragment.h"
#include "framework/UIManager.h"
#include "shell/CanvasHome.h"

engine::Routine SpaceMissionDataFragment::Countdown(engine::Ref<SpaceMissionDataFragment> self) {
  while (self && self->timeLeft > 0) {
    engine::WaitForSeconds second(1.0f);
    co_await second;
    // The store is tested again after each wait, as it may have gone in the meantime.
    if (self && self->timeLeft > 0) --self->timeLeft;
  }
  if (!self) co_return;
  self->ResetSpace();
  // daDemGio stays set during this wait, so CalculateTime returns early; it must be cleared before
  // CheckEvent for a new day to start.
  engine::WaitForSeconds settle(3.0f);
  co_await settle;
  if (!self) co_return;
  self->daDemGio = false;
  CanvasHome::CheckEvent();
  if (UIManager::IsUICanvasOpened<CanvasSpaceMission>())
    if (auto* screen = UIManager::GetUICanvas<CanvasSpaceMission>()) screen->gameObject()->SetActive(false);
}
