#pragma once
// CubeizerPoint: four transforms that define one cubic Bézier piece of a path placed by a designer;
// the authoring view draws it (OnDrawGizmos) and tools read its points.
#include <vector>

#include "engine/core/Core.h"
#include "framework/DrawCubeizer.h"

class CubeizerPoint : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> controlPointStart;
  engine::Ref<engine::Transform> controlPointEnd;
  engine::Ref<engine::Transform> endPoint;
  engine::Ref<engine::Transform> StartPoint;

  /// Authoring view: draws the piece (nothing while a point is missing).
  void OnDrawGizmos() {
    if (!StartPoint || !controlPointStart || !controlPointEnd || !endPoint) return;
    DrawCubeizer::DrawCubeizerPath(StartPoint->position(), controlPointStart->position(), controlPointEnd->position(),
                                   endPoint->position());
  }
  /// Appends the start point and the two control points (not the end point) to `path`.
  void GetPathPoint(std::vector<engine::Vector3>& path) const {
    path.push_back(StartPoint->position());
    path.push_back(controlPointStart->position());
    path.push_back(controlPointEnd->position());
  }
  /// The end point, then the two control points.
  std::vector<engine::Vector3> GetPath() const {
    return {endPoint->position(), controlPointStart->position(), controlPointEnd->position()};
  }
};
