/*
 * Samples a straight span between two ends and lowers it into a parabola.
 */
#include "board/items/Rope.h"

#include <algorithm>

namespace Game::Scripts::Bus {

void Rope::Rebuild() {
  points_.clear();
  if (!startPoint || !endPoint || !startPoint->gameObject()->activeInHierarchy() ||
      !endPoint->gameObject()->activeInHierarchy())
    return;
  const engine::Vector3 a = startPoint->position(), b = endPoint->position();
  const float depth = sag * (b - a).magnitude();
  // At least one segment keeps the division below valid.
  const int n = std::max(segments, 1);
  points_.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // t * (1 - t) peaks at 0.25, so the factor 4 makes the middle drop exactly depth: a span of 2
    // with sag 0.12 hangs 0.24 lower.
    points_.push_back(a + (b - a) * t - engine::Vector3::up() * (4 * depth * t * (1 - t)));
  }
}

}  // namespace Game::Scripts::Bus
