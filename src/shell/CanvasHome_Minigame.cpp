// CanvasHome: the weekly mini-game's button and the entry screen asked for on arrival.
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "minigame/CanvasMinigame.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

void CanvasHome::OnClickPlayMiniGame() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_PLAY_MINIGAME");
  UIManager::OpenUI<CanvasMinigame>();
}

void CanvasHome::WireMinigameButton() {
  // A missing object and an object without a Button component both end as null, and nothing is
  // wired.
  auto* button = minigameButtonObject ? minigameButtonObject->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  engine::Ref<CanvasHome> self(this);
  // Each call adds one more handler, so wire a given button once; otherwise one click would run
  // the handler twice.
  button->onClick += [self] {
    if (self) self->OnClickPlayMiniGame();
  };
}

void CanvasHome::MinigameOnOpen() {
  if (!IsNeedToPopMinigame) return;
  // Cleared before the screen opens, so one request opens it once and later home openings leave it
  // alone.
  IsNeedToPopMinigame = false;
  UIManager::OpenUI<CanvasMinigame>();
}
