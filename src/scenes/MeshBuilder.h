#pragma once
// MeshBuilder: the simple shapes the board's templates carry so that the window can draw them.
// Every function appends to a mesh (vertices, one colour per vertex, triangles), so one mesh may
// hold several shapes. Triangles wind so that the cross product of (b - a) and (c - a) points out
// of the shape (clockwise seen from outside in the engine's left-handed space); the window drops
// triangles that face away from the camera.
//
// Shapes, in the mesh's local space (y up, the front along +z):
// - AddBox: an axis-aligned box around `center`;
// - AddDisc: a flat disc facing up, `segments` >= 3 around;
// - AddArrow: a flat arrow facing up, pointing to +z, `length` from tail to tip;
// - AddRibbon: a flat band facing up along a polyline (closed: back to the first point), `width`
//   across, lifted by `lift`; fewer than two points add nothing.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/media/Rendering.h"

namespace velorim::scenes {

class MeshBuilder {
 public:
  static void AddBox(engine::Mesh& mesh, engine::Vector3 center, engine::Vector3 size,
                     engine::Color tint = engine::Color::white());
  static void AddDisc(engine::Mesh& mesh, engine::Vector3 center, float radius, int segments,
                      engine::Color tint = engine::Color::white());
  static void AddArrow(engine::Mesh& mesh, engine::Vector3 center, float length, float width,
                       engine::Color tint = engine::Color::white());
  static void AddRibbon(engine::Mesh& mesh, const std::vector<engine::Vector3>& points, bool closed, float width,
                        float lift, engine::Color tint = engine::Color::white());

 private:
  /// The quad o, o + u, o + u + v, o + v (its face points along Cross(u, v)).
  static void AddQuad(engine::Mesh& mesh, engine::Vector3 o, engine::Vector3 u, engine::Vector3 v, engine::Color tint);
  static void AddTriangle(engine::Mesh& mesh, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                          engine::Color tint);
};

}  // namespace velorim::scenes
