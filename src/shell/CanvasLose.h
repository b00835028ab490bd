#pragma once
// CanvasLose: the lose and revive screen. The transport centre opens it after a loss, with the
// loss text in the static LoseType (one of "OUT OF SLOT", "AMBULANCE NOT ARRIVE IN TIME",
// "FIRE TRUCK NOT ARRIVE IN TIME"); PopSecond shows the give-up panel, at once when the loss
// allows no revive, or when the in-level more-lives dialog closes without lives. Until the screen
// has its template, opening it logs the missing template and PopSecond does nothing.
#include <string>

#include "framework/UICanvasPrime.h"

class CanvasLose : public UICanvasPrime {
 public:
  static inline std::string LoseType;
  /// Shows the give-up panel.
  void PopSecond() {}
};
