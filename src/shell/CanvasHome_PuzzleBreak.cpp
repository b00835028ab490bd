// CanvasHome: the jigsaw event's button.
#include "features/CanvasPuzzleBreak.h"
#include "features/PuzzleBreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

void CanvasHome::OnClickPuzzleBreak() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_PUZZLE_BREAK");
  UIManager::OpenUI<CanvasPuzzleBreak>();
}

void CanvasHome::CheckPuzzleBreakStatic() {
  // Needs both a current home screen and its button; otherwise there is nothing to switch.
  if (!cur || !cur->puzzleBreakButtonObject) return;
  // Required by the call below, but the value it receives is not used here.
  engine::TimeSpan left;
  // Without the event's store the button is switched off, not left as it was.
  cur->puzzleBreakButtonObject->SetActive(PuzzleBreakDataFragment::cur &&
                                          PuzzleBreakDataFragment::cur->CheckEventAvailable(left));
}
