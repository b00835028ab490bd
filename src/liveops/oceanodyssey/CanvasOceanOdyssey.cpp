/*
 * Keeps IsOpen and the page calls in step with the base canvas as the screen opens and closes, and
 * runs the tutorial overlay's timed lock.
 */
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"

#include "engine/core/Debug.h"
#include "framework/Timer.h"

void CanvasOceanOdyssey::OnOpenCanvas() {
  // Set before the pages open, so that they find this screen's timings through
  // EventConfig::Current.
  if (_eventConfig) LiveOps::OceanOdyssey::EventConfig::SetCurrent(_eventConfig);
  LiveOpsUICanvas::OnOpenCanvas();
  IsOpen = true;
  OpenSections();
}

void CanvasOceanOdyssey::Close() {
  // The pages clean up before the base class closes the screen.
  ExitSections();
  IsOpen = false;
  LiveOpsUICanvas::Close();
}

void CanvasOceanOdyssey::CloseImmediately() {
  IsOpen = false;
  LiveOpsUICanvas::CloseImmediately();
}

void CanvasOceanOdyssey::ShowTutPanel() {
  engine::Debug::Log("Show Tut Panel");
  isCanCloseTutPanel = false;
  if (tutorialPanel && !tutorialPanel->activeSelf()) tutorialPanel->SetActive(true);
  engine::Ref<CanvasOceanOdyssey> self(this);
  Timer::ScheduleSupreme(kTutorialLockSeconds, [self] {
    if (self) self->isCanCloseTutPanel = true;
  });
}

void CanvasOceanOdyssey::HideTutPanel() {
  // Does nothing until the timer from ShowTutPanel has unlocked it.
  if (isCanCloseTutPanel && tutorialPanel) tutorialPanel->SetActive(false);
}
