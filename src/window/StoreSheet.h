#pragma once
// StoreSheet: the store stand-in's purchase sheet as the window shows it. While the installed
// stand-in (platform::Store::Local()) has `manualSheet` set and a sheet open, the window draws a
// modal over the game: the screen dimmed, a panel with the product's title and price text, and
// three buttons that answer the sheet through LocalStore::Answer: "Buy" (Purchased), "Pending"
// (paid later) and "Cancel" (Cancelled).
//
// Input: while the sheet is open every pointer event goes to it and none reaches the game. A
// button answers when a press that began on it is released on it; other presses do nothing. The
// back key cancels the sheet (and does not reach the game).
//
// Geometry is in the engine's screen points (origin bottom-left, y up) of a w x h screen: the
// panel is centred, min(0.88 w, 0.5 h) wide, the buttons side by side along its lower edge.
#include <SDL.h>

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "platform/store/LocalStore.h"

namespace velorim::window {

class TextCache;

class StoreSheet {
 public:
  enum class Button { Buy, Pending, Cancel };
  static constexpr std::array<Button, 3> kButtons{Button::Buy, Button::Pending, Button::Cancel};

  struct Layout {
    engine::Rect panel;
    std::array<engine::Rect, 3> buttons;  // in kButtons order
  };

  static Layout LayoutFor(int w, int h);
  static engine::Color ColorOf(Button b);
  static const char* LabelOf(Button b);
  static platform::LocalStore::Outcome OutcomeOf(Button b);

  /// The stand-in whose manual sheet is open, else nullptr.
  static platform::LocalStore* OpenStore();
  bool isOpen() const { return OpenStore() != nullptr; }

  /// Draws the sheet into a renderer whose output is w x h pixels (nothing when closed).
  void Draw(SDL_Renderer* target, TextCache& texts, int w, int h) const;
  /// Pointer press and release at a screen point; false when the sheet is closed (the event is
  /// the game's).
  bool PointerDown(engine::Vector2 p, int w, int h);
  bool PointerUp(engine::Vector2 p, int w, int h);
  /// The back key: cancels the open sheet; false when the sheet is closed (the key is the game's).
  bool Back();

 private:
  static std::optional<Button> ButtonAt(engine::Vector2 p, int w, int h);
  std::optional<Button> pressed_;
};

}  // namespace velorim::window
