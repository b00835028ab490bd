#pragma once
// DebugDraw: lines drawn for the developer (authoring views, gizmos), never shown to the player.
// Each line is recorded with its colour and the frame it was drawn in, so that tests and tools can
// read what was drawn. The log keeps the last kMaxLines lines (the oldest go first); Clear empties
// it. State is per engine.
#include <deque>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  int frame = 0;
};

class DebugDraw {
 public:
  static constexpr size_t kMaxLines = 8192;
  static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white());
  /// Recorded lines, oldest first.
  static const std::deque<DebugLine>& Lines();
  static void Clear();
};

}  // namespace engine
