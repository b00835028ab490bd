#pragma once
// CanvasBlockage: a full-screen layer that swallows every tap while it is open. Screens open and
// close it around their animations (UIManager::OpenUI / CloseUI), or open it and start counted
// timed holds on it.
//
// FuckingBlockTilTime(time, task): runningCor + 1; after `time` seconds of scaled game time the
// hold runs `task` (when given) and runningCor - 1; the hold that brings the count from 1 to 0
// closes the blocker. Closing the blocker by any path sets runningCor to 0 and stops every hold
// still waiting (closing deactivates the screen, which stops its routines): their tasks never run.
#include <functional>

#include "engine/routine/Routine.h"
#include "framework/UICanvasPrime.h"

class CanvasBlockage : public UICanvasPrime {
 public:
  int runningCor = 0;

  void FuckingBlockTilTime(float time, std::function<void()> task);
  void OnCloseCanvas() override { runningCor = 0; }

 private:
  static engine::Routine Hold(engine::Ref<CanvasBlockage> self, float time, std::function<void()> task);
};
