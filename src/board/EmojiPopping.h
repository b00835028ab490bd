#pragma once
// EmojiPopping: the passengers' emoji layer. Activate(false) hides it and clears every emoji,
// Activate(true) shows it. Until the emoji layer is built there is nothing to show or clear.
class EmojiPopping {
 public:
  static void Activate(bool isOn) { (void)isOn; }
};
