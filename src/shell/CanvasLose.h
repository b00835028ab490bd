#pragma once
// CanvasLose: the lose and revive screen. This unit holds the entry point the in-level
// more-lives dialog calls when it closes without lives: PopSecond, the return to the give-up
// panel. It does nothing until the lose screen is part of the game.
class CanvasLose {
 public:
  static void PopSecond() {}
};
