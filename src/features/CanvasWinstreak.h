#pragma once
// CanvasWinstreak: the win-streak board. What the store and the level flow keep of it lives in
// its statics, which exist before (and without) the board: RecordedStreak is the streak the board
// showed last (-1: never shown) and IsJustLoseStreak says a loss lowered the streak since then, so
// the next opening animates the drop. HandleJustLose (a level is entered) drops that pending
// animation: the drop is then shown without one.
#include <cstdint>

#include "framework/UICanvasPrime.h"

class CanvasWinstreak : public UICanvasPrime {
 public:
  static inline int32_t RecordedStreak = -1;
  static inline bool IsJustLoseStreak = false;

  static void HandleJustLose();
};
