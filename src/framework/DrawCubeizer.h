#pragma once
// DrawCubeizer: draws a cubic Bézier path for the developer (debug lines, engine/render/DebugDraw.h)
// and evaluates it. The four points of the last path drawn are kept in A (start), B (start control
// point), C (end control point) and D (end).
#include "engine/core/Core.h"

class DrawCubeizer : public engine::MonoBehaviour {
 public:
  static constexpr int kSegments = 50;

  static inline engine::Vector3 A{0, 0, 0};
  static inline engine::Vector3 B{0, 0, 0};
  static inline engine::Vector3 C{0, 0, 0};
  static inline engine::Vector3 D{0, 0, 0};

  /// Stores the four points, draws the 50 pieces between the curve points at t = 0, 0.02, ..., 1 in
  /// white, then the lines A-B and C-D in green.
  static void DrawCubeizerPath(const engine::Vector3& startPoint, const engine::Vector3& controlPointStart,
                               const engine::Vector3& controlPointEnd, const engine::Vector3& endPoint);
  /// The curve through A, B, C, D at t, by repeated linear interpolation.
  static engine::Vector3 DeCasteljausAlgorithm(float t);
};
