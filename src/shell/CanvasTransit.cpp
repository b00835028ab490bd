/*
 * Runs a caller's action and then closes the screen, either in the same call or from a timer
 * callback after a tip has been picked.
 */
#include "shell/CanvasTransit.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "engine/core/Random.h"
#include "framework/Timer.h"

void CanvasTransit::MakeTransit(std::function<void()> onDone) {
  if (onDone) onDone();
  Close();
}

void CanvasTransit::MakeDelayTransit(std::function<void()> action, float delay) {
  SelectTut(LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0);
  engine::Ref<CanvasTransit> self(this);
  // The lambda owns the action and tests its reference to the screen before closing. The action
  // therefore still runs if the screen has gone during the delay.
  Timer::ScheduleSupreme(delay, [self, action = std::move(action)] {
    if (action) action();
    if (self) self->Close();
  });
}

void CanvasTransit::SelectTut(int currentLevel) {
  int n = static_cast<int>(tutorials.size());
  if (n == 0) return;
  for (auto& t : tutorials)
    if (t) t->SetActive(false);
  int index;
  if (currentLevel < 5)
    index = 0;
  else if (currentLevel == 5)
    index = 1;
  else if (currentLevel <= 9)
    index = engine::Random::Range(0, 2);
  else if (currentLevel == 10)
    index = 2;
  else if (currentLevel <= 14)
    index = engine::Random::Range(0, 3);
  else if (currentLevel == 15)
    index = 3;
  else
    index = engine::Random::Range(0, 4);
  // A shorter list still yields a tip: with two entries, level 15 picks 3 and is clamped to 1.
  index = std::clamp(index, 0, n - 1);
  if (tutorials[index]) tutorials[index]->SetActive(true);
}

int CanvasTransit::UCLN(int a, int b) {
  for (int step = 0; step <= 101; ++step) {
    if (a == b) return a;
    if (step == 101) break;
    if (a > b)
      a -= b;
    else
      b -= a;
  }
  return 0;
}
