#pragma once
// CanvasGamePlay: the in-level screen. The game manager opens it on every level entry. This unit
// holds the screen and the banner rule the game manager reads; the booster bar and the level
// label join with the level screens.
//
// ShouldShowBanner(): false when the advertising facade says no banner can show (or there is no
// facade); otherwise whether the screen-layout profile leaves room for a banner (false without a
// fitter).
#include "framework/UICanvasPrime.h"

class CanvasGamePlay : public UICanvasPrime {
 public:
  static bool ShouldShowBanner();
  /// The booster counts on the bar; nothing until the booster bar is part of the screen.
  static void UpdateBoosterNum() {}
};
