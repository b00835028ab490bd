#pragma once
// Rope: a sagging line between two end nodes, the board's stand-in for a rope-drawing package.
// Rebuild samples `segments` + 1 points from startPoint to endPoint, lowered in the middle by
// a parabola of depth sag x the distance between the ends (0 at both ends). The line exists only
// while both ends exist and are active in the hierarchy; otherwise `points` is empty (a rope whose
// vehicles went back to the factory is not drawn). RopeMesh turns the points into a mesh.
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Rope : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> startPoint, endPoint;
  float sag = 0.12f;  // depth of the middle per unit of span
  int segments = 12;

  /// The line's points in world space (empty when an end is missing or inactive).
  const std::vector<engine::Vector3>& points() const { return points_; }
  /// Samples the line now (RopeMesh asks once per frame).
  void Rebuild();

 private:
  std::vector<engine::Vector3> points_;
};

}  // namespace Game::Scripts::Bus
