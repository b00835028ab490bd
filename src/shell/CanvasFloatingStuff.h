#pragma once
// CanvasFloatingStuff: the top bar. Its static display refreshes do nothing while the top bar does
// not exist; the top bar is not part of the game yet, so here they are only the entry points the
// wallet calls after a change of gold and of lives.
class CanvasFloatingStuff {
 public:
  /// Writes the wallet's gold into the top bar's gold text.
  static void UpdateGold() {}
  /// Refreshes the top bar's lives widget with the wallet.
  static void UpdateLives() {}
};
