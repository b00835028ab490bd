#pragma once
// CanvasGameplayMinigame: the mini-game's in-play screen. Its static gold refresh does nothing
// while that screen does not exist; the screen is not part of the game yet, so here it is only the
// entry point the wallet calls after every change of gold, and the countdown's pause and resume
// that the settings screen calls while the mini-game is the current place.
class CanvasGameplayMinigame {
 public:
  static void UpdateGoldMinigameStatic() {}
  static void PauseTimeStatic() {}
  static void ResumeTimeStatic() {}
};
