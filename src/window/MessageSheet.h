#pragma once
// MessageSheet: a message the window shows when the game cannot go on (the saved game held by
// another program): the screen dimmed, a panel with the message wrapped to its width, and one
// "Quit" button. Once shown it stays until answered; the window then closes.
//
// Input: while it is shown every pointer event and key goes to it, none to the game. The button
// answers when a press that began on it is released on it; Return, Escape and the back key answer
// it too; other presses do nothing.
//
// Geometry is in the engine's screen points (origin bottom-left, y up) of a w x h screen: the
// panel is centred, min(0.88 w, 0.5 h) wide and 0.8 of that high, the button centred along its
// lower edge.
#include <SDL.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace velorim::window {

class TextCache;

class MessageSheet {
 public:
  struct Layout {
    engine::Rect panel;
    engine::Rect button;
  };
  static constexpr engine::Color kPanelColor{0.96f, 0.96f, 0.97f, 1};
  static constexpr engine::Color kButtonColor{0.78f, 0.24f, 0.2f, 1};
  static constexpr const char* kButtonLabel = "Quit";

  static Layout LayoutFor(int w, int h);

  void Show(std::string text);
  bool isOpen() const { return open_; }
  /// True once the shown message was answered.
  bool answered() const { return answered_; }
  const std::string& text() const { return text_; }

  /// Draws the sheet into a renderer whose output is w x h pixels (nothing when not shown).
  void Draw(SDL_Renderer* target, TextCache& texts, int w, int h) const;
  /// Pointer press and release at a screen point; false when no message is shown (the event is
  /// the game's).
  bool PointerDown(engine::Vector2 p, int w, int h);
  bool PointerUp(engine::Vector2 p, int w, int h);
  /// A key press; false when no message is shown.
  bool Key(SDL_Keycode key);

 private:
  std::string text_;
  bool open_ = false;
  bool answered_ = false;
  bool pressed_ = false;
};

}  // namespace velorim::window
