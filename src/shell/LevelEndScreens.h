#pragma once
// The two screens a level ends on, as the transport centre opens them: CanvasVictory after a win,
// CanvasLose after a loss (its static LoseType holds the loss text, one of "OUT OF SLOT",
// "AMBULANCE NOT ARRIVE IN TIME", "FIRE TRUCK NOT ARRIVE IN TIME"). Until their screens are built
// they have no template: UIManager::OpenUI logs that and returns nullptr, and nothing else happens.
#include <string>

#include "framework/UICanvasPrime.h"

class CanvasVictory : public UICanvasPrime {};

class CanvasLose : public UICanvasPrime {
 public:
  static inline std::string LoseType;
  /// Shows the second page (no revive left) at once.
  void PopSecond() {}
};
