#pragma once
// Input for tests: taps and drags injected into the event system, each step followed by a frame
// so that handlers have run before the next line.
//
//   InputDriver in(h);
//   in.Tap({540, 1170});                 // down, frame, up, frame
//   ASSERT_TRUE(in.TapUI("PlayButton")); // the centre of a UI element, found by name
//   ASSERT_TRUE(in.PressWorld(vehicle)); // the screen point of a world object via Camera::main
//   in.Drag({100, 100}, {100, 600}, 5);  // down, 5 moves, up
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "support/Harness.h"

namespace velorim::test {

class InputDriver {
 public:
  explicit InputDriver(Harness& h) : h_(h) {}

  void Down(engine::Vector2 p, int pointerId = 0);
  void Move(engine::Vector2 p, int pointerId = 0);
  void Up(engine::Vector2 p, int pointerId = 0);
  void Tap(engine::Vector2 p, int pointerId = 0);
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4, int pointerId = 0);
  void BackKey();

  /// Screen centre of a UI element's rect (through its canvas's camera); false when the object is
  /// missing, inactive or has no RectTransform.
  static bool ScreenPointOfUI(const engine::GameObject* go, engine::Vector2& out);
  /// Taps the centre of the active UI object with this name.
  bool TapUI(std::string_view name, int pointerId = 0);
  /// Taps the screen point of a world object's position through Camera::main.
  bool PressWorld(const engine::GameObject* go, int pointerId = 0);

 private:
  Harness& h_;
};

}  // namespace velorim::test
