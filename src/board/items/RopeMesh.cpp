/*
 * Rebuilds a rope's tube mesh from scratch each frame. The rope samples its world points first,
 * and each pair of neighbours becomes four quads in this object's local space.
 */
#include "board/items/RopeMesh.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

void RopeMesh::LateUpdate() { Rebuild(); }

void RopeMesh::Rebuild() {
  if (!filter) return;
  engine::Mesh* mesh = filter->sharedMesh.get();
  if (!mesh) {
    mesh = engine::Mesh::Create(gameObject()->name + "_Rope");
    filter->sharedMesh = mesh;
  }
  // Clearing comes before the early returns, so a missing rope or an empty line leaves no stale
  // tube behind.
  mesh->Clear();
  if (!rope) return;
  rope->Rebuild();
  const auto& world = rope->points();
  if (world.size() < 2) return;
  const float h = width * 0.5f;
  for (size_t i = 0; i + 1 < world.size(); ++i) {
    const Vector3 a = transform()->InverseTransformPoint(world[i]);
    const Vector3 b = transform()->InverseTransformPoint(world[i + 1]);
    Vector3 along = b - a;
    // Coinciding points have no direction to normalize, so their segment is left out.
    if (along.magnitude() < 1e-6f) continue;
    along = along.normalized();
    Vector3 side = Vector3::Cross(Vector3::up(), along);
    // A vertical segment is parallel to up and its cross product vanishes; right then serves as
    // the side.
    side = side.magnitude() < 1e-6f ? Vector3::right() : side.normalized();
    const Vector3 up = Vector3::Cross(along, side).normalized();
    // Four faces around the segment, each facing out, so the tube shows from every side.
    const Vector3 corner[4] = {(side + up) * h, (up - side) * h, (-side - up) * h, (side - up) * h};
    for (int f = 0; f < 4; ++f) {
      const Vector3 c0 = corner[f], c1 = corner[(f + 1) % 4];
      // Taken before the four vertices are added, so the indices below refer to this face. Faces
      // share no vertices: 12 full segments give 12 * 4 * 4 = 192.
      const int base = mesh->vertexCount();
      for (const Vector3& v : {a + c0, b + c0, b + c1, a + c1}) {
        mesh->vertices.push_back(v);
        mesh->colors.push_back(tint);
      }
      // Winding: the cross product of (b - a) and (c - a) points out of the tube.
      const Vector3 out = (c0 + c1) * 0.5f;
      const Vector3 n = Vector3::Cross(mesh->vertices[base + 1] - mesh->vertices[base],
                                       mesh->vertices[base + 2] - mesh->vertices[base]);
      // For the top face of a segment along +z, n points down while out points up, so the reversed
      // order is used.
      if (Vector3::Dot(n, out) >= 0) {
        for (int k : {0, 1, 2, 0, 2, 3}) mesh->triangles.push_back(base + k);
      } else {
        for (int k : {0, 2, 1, 0, 3, 2}) mesh->triangles.push_back(base + k);
      }
    }
  }
}

}  // namespace Game::Scripts::Bus
