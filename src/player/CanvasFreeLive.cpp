/*
 * Holds Claim back with a flag that a one-second timer sets after opening; a later claim plays the
 * lives burst and closes the pop-up.
 */
#include "player/CanvasFreeLive.h"

#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/Timer.h"
#include "shell/CanvasFloatingStuff.h"

void CanvasFreeLive::Awake() {
  UICanvasPrime::Awake();
  engine::Ref<CanvasFreeLive> self(this);
  if (auto* b = claimButton ? claimButton->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnClaim();
    };
}

void CanvasFreeLive::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  engine::Ref<CanvasFreeLive> self(this);
  // The flag is not cleared on closing, so a reopened instance accepts Claim at once.
  Timer::ScheduleSupreme(1.0f, [self] {
    if (self) self->isCanClaim = true;
  });
}

void CanvasFreeLive::OnClaim() {
  if (!isCanClaim) return;
  AudioManager::Click();
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PlayFreeLivePop(0, 0);
  Close();
}
