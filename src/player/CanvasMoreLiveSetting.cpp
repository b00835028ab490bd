/*
 * Adds a close button to the wiring of the base dialog and a restart to its granting of lives. The
 * base grant runs first, so the retry starts with the lives already added.
 */
#include "player/CanvasMoreLiveSetting.h"

#include "engine/ui/Selectable.h"
#include "shell/CanvasSetting.h"
#include "shell/CanvasWarning.h"

void CanvasMoreLiveSetting::Awake() {
  CanvasGetMoreLives::Awake();
  engine::Ref<CanvasMoreLiveSetting> self(this);
  if (auto* b = btn_Close ? btn_Close->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->Btn_Close();
    };
}

void CanvasMoreLiveSetting::ProcessAddLives(int amount) {
  CanvasGetMoreLives::ProcessAddLives(amount);
  CanvasWarning::OnRetry();
}

void CanvasMoreLiveSetting::Btn_Close() {
  Close();
  CanvasSetting::ToHomeHandle();
}
