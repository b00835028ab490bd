/*
 * Evaluates a cubic curve and draws it as debug lines. The evaluator reads the shared static
 * points, so the draw call fills them before its first evaluation, and each new path replaces
 * them.
 */
#include "framework/DrawCubeizer.h"

#include "engine/render/DebugDraw.h"

using engine::Vector3;

Vector3 DrawCubeizer::DeCasteljausAlgorithm(float t) {
  // Three rounds of blending reduce four points to one; t = 0 gives A and t = 1 gives D.
  const float u = 1.0f - t;
  const Vector3 ab = A * u + B * t;
  const Vector3 bc = B * u + C * t;
  const Vector3 cd = C * u + D * t;
  const Vector3 abc = ab * u + bc * t;
  const Vector3 bcd = bc * u + cd * t;
  return abc * u + bcd * t;
}

void DrawCubeizer::DrawCubeizerPath(const Vector3& startPoint, const Vector3& controlPointStart,
                                    const Vector3& controlPointEnd, const Vector3& endPoint) {
  A = startPoint;
  B = controlPointStart;
  C = controlPointEnd;
  D = endPoint;
  Vector3 previous = DeCasteljausAlgorithm(0.0f);
  for (int i = 1; i <= kSegments; ++i) {
    // The cast avoids integer division, which would give 0 until i reaches 50.
    const Vector3 next = DeCasteljausAlgorithm(static_cast<float>(i) / kSegments);
    engine::DebugDraw::DrawLine(previous, next, engine::Color::white());
    previous = next;
  }
  engine::DebugDraw::DrawLine(A, B, engine::Color::green());
  engine::DebugDraw::DrawLine(C, D, engine::Color::green());
}
