#pragma once
// CanvasKingCup: the King Cup screen: a start page, today's table of 50 with the player's row
// pinned in view, the previous contest's finished table with the final rank and the claim or
// continue panel, the victory page where the chest opens, and a tutorial page. Opened only from
// the home button (ButtonKingCup::ShowKingCupUI), which picks the page; the victory page's close
// and continuing destroy it, so every opening starts fresh.
#include "liveops/LiveOpsUICanvas.h"

class CanvasKingCup : public LiveOpsUICanvas {
 public:
  enum class SectionState { Start = 0, FindPlayer = 1, InProgress = 2, Victory = 3, Tutorial = 4 };

  /// Read by nothing.
  static inline bool IsOpen = false;

  void OnOpenCanvas() override;
  void Close() override;
  void CloseImmediately() override;
  void Btn_Exit() { Close(); }
  /// Exit() on the current section, then the tutorial page.
  void Btn_Tutorial();
};
