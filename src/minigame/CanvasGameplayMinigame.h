#pragma once
// CanvasGameplayMinigame: the mini-game's in-play screen. Its static gold refresh does nothing
// while that screen does not exist; the screen is not part of the game yet, so here it is only the
// entry point the wallet calls after every change of gold.
class CanvasGameplayMinigame {
 public:
  static void UpdateGoldMinigameStatic() {}
};
