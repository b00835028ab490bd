/*
 * Walks a list of steps by index and hands control back to the event screen at the end. Empty
 * slots in the list are passed over without a call.
 */
#include "liveops/lavaquest/LavaQuestTutorial.h"

#include "framework/UIManager.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"

void LavaQuestTutorial::StartTutorial() {
  currentStepIndex = 0;
  if (!tutorialSteps.empty() && tutorialSteps[0]) tutorialSteps[0]->Invoke();
}

void LavaQuestTutorial::NextStep() {
  const int count = static_cast<int>(tutorialSteps.size());
  // The signed count matters: an empty list gives 0 >= -1 and ends the tutorial instead of
  // indexing into it.
  if (currentStepIndex >= count - 1) {
    EndTutorial();
    return;
  }
  if (TutorialStep* step = tutorialSteps[static_cast<size_t>(currentStepIndex)].get()) step->End();
  ++currentStepIndex;
  if (TutorialStep* step = tutorialSteps[static_cast<size_t>(currentStepIndex)].get()) step->Invoke();
}

void LavaQuestTutorial::EndTutorial() {
  completeEvents.Invoke();
  if (auto* screen = dynamic_cast<CanvasLavaQuest*>(UIManager::FindScreen(typeid(CanvasLavaQuest)))) {
    screen->ShowTutPanel();
    screen->WaitForTutPanelClose();
  }
  gameObject()->SetActive(false);
}
