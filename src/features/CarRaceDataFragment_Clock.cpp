// The car race's day countdown, on the save manager's object.
#include "engine/routine/Routine.h"
#include "features/CanvasCarGrand.h"
#include "features/CarRaceDataFragment.h"
#include "framework/UIManager.h"
#include "shell/CanvasHome.h"

// The countdown drops by one per one-second wait, so a timeLeft of 3 ends after three waits. self
// is tested again after each wait, because the store may be gone when the routine resumes.
engine::Routine CarRaceDataFragment::Countdown(engine::Ref<CarRaceDataFragment> self) {
  while (self && self->timeLeft > 0) {
    engine::WaitForSeconds second(1.0f);
    co_await second;
    if (self && self->timeLeft > 0) --self->timeLeft;
  }
  if (!self) co_return;
  self->gameData.startedRace = false;
  self->gameData.raceIndex = 0;
  self->ClearPodium();
  engine::WaitForSeconds settle(3.0f);
  co_await settle;
  if (!self) co_return;
  // Cleared before CheckEvent, so the home screen's refresh already sees the countdown as ended.
  self->daDemGio = false;
  CanvasHome::CheckEvent();
  if (UIManager::IsUICanvasOpened<CanvasCarGrand>())
    if (auto* screen = UIManager::GetUICanvas<CanvasCarGrand>()) screen->gameObject()->SetActive(false);
}
