#pragma once
// LavaQuestTutorial: the step-by-step tutorial of the first Rovi Zodod board. StartTutorial runs
// step 0; NextStep (the tutorial's buttons) ends the current step and starts the next, or ends the
// tutorial after the last: the complete events run, the screen shows its closing panel and waits
// for it to be dismissed, and the tutorial's object hides.
#include <vector>

#include "engine/core/Core.h"
#include "liveops/lavaquest/TutorialStep.h"

class LavaQuestTutorial : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<TutorialStep>> tutorialSteps;
  int currentStepIndex = 0;
  engine::Event<> completeEvents;

  void StartTutorial();
  void NextStep();
  void EndTutorial();
};
