/*
 * Holds a rectangle as corner plus size and derives edges, centre and the containment and overlap
 * tests from those four numbers.
 */
#pragma once
// Axis-aligned 2-D rectangle: position of its minimum corner and its size.
#include "engine/math/Vector.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 pos, Vector2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}
  // Corners (1, 2) and (4, 6) give size (3, 4). Swapped corners give a negative size, for which
  // Contains is false at every point.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  /// Inclusive of the minimum edges, exclusive of the maximum ones.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons mean rectangles that just share an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  // Compares the four floats exactly, unlike the tolerant vector operator==.
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
