/*
 * Breaks each shape into triangles and appends them to the caller's mesh. Vertices go in through
 * Push, which keeps the colour list as long as the vertex list, and AddQuad and AddTriangle then
 * add the indices. Separate faces share no vertices, so a box costs 24 vertices and 36 indices.
 * Which way a face looks depends only on the order of the arguments, so swapping two edges or
 * corners turns it away.
 */
#include "scenes/MeshBuilder.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace velorim::scenes {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

namespace {
int Push(Mesh& mesh, Vector3 p, Color tint) {
  // A mesh that had no colours gets white ones for its earlier vertices.
  if (mesh.colors.size() < mesh.vertices.size()) mesh.colors.resize(mesh.vertices.size(), Color::white());
  mesh.vertices.push_back(p);
  mesh.colors.push_back(tint);
  return static_cast<int>(mesh.vertices.size()) - 1;
}
}  // namespace

void MeshBuilder::AddTriangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Color tint) {
  int ia = Push(mesh, a, tint), ib = Push(mesh, b, tint), ic = Push(mesh, c, tint);
  mesh.triangles.insert(mesh.triangles.end(), {ia, ib, ic});
}

void MeshBuilder::AddQuad(Mesh& mesh, Vector3 o, Vector3 u, Vector3 v, Color tint) {
  int i0 = Push(mesh, o, tint), i1 = Push(mesh, o + u, tint), i2 = Push(mesh, o + u + v, tint),
      i3 = Push(mesh, o + v, tint);
  mesh.triangles.insert(mesh.triangles.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::AddBox(Mesh& mesh, Vector3 center, Vector3 size, Color tint) {
  const Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
  const Vector3 dx{size.x, 0, 0}, dy{0, size.y, 0}, dz{0, 0, size.z};
  // Each face passes its two edges so that their cross product points outward: z cross x is +y for
  // the top, x cross z is -y for the bottom.
  AddQuad(mesh, {lo.x, hi.y, lo.z}, dz, dx, tint);  // top
  AddQuad(mesh, lo, dx, dz, tint);                  // bottom
  AddQuad(mesh, {hi.x, lo.y, lo.z}, dy, dz, tint);  // right
  AddQuad(mesh, lo, dz, dy, tint);                  // left
  AddQuad(mesh, {lo.x, lo.y, hi.z}, dx, dy, tint);  // front
  AddQuad(mesh, lo, dy, dx, tint);                  // back
}

void MeshBuilder::AddDisc(Mesh& mesh, Vector3 center, float radius, int segments, Color tint) {
  if (segments < 3) segments = 3;
  const float step = 2.0f * engine::Mathf::PI / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    Vector3 p0 = center + Vector3{radius * std::cos(a0), 0, radius * std::sin(a0)};
    Vector3 p1 = center + Vector3{radius * std::cos(a1), 0, radius * std::sin(a1)};
    // The rim runs from +x towards +z, so p1 has to come before p0 for the triangle to face up.
    AddTriangle(mesh, center, p1, p0, tint);
  }
}

void MeshBuilder::AddArrow(Mesh& mesh, Vector3 center, float length, float width, Color tint) {
  // With length 2 and width 1 around the origin, the tail is at -1, the head runs from 0.1 to 1
  // and the shaft is 0.4 wide.
  const float tail = center.z - length * 0.5f, headStart = center.z + length * 0.05f, tip = center.z + length * 0.5f;
  const float shaft = width * 0.4f;
  AddQuad(mesh, {center.x - shaft * 0.5f, center.y, tail}, {0, 0, headStart - tail}, {shaft, 0, 0}, tint);
  AddTriangle(mesh, {center.x - width * 0.5f, center.y, headStart}, {center.x, center.y, tip},
              {center.x + width * 0.5f, center.y, headStart}, tint);
}

void MeshBuilder::AddRibbon(Mesh& mesh, const std::vector<Vector3>& points, bool closed, float width, float lift,
                            Color tint) {
  const size_t n = points.size();
  if (n < 2) return;
  // The side direction at each point: the right-hand normal of the mean of its two segments.
  auto dirAt = [&](size_t i, size_t j) {
    Vector3 d = points[j] - points[i];
    d.y = 0;
    return d.normalized();
  };
  std::vector<Vector3> side(n);
  for (size_t i = 0; i < n; ++i) {
    // An end of an open line has one segment, used as both in and out, so the band is cut square
    // there.
    Vector3 in = i > 0 ? dirAt(i - 1, i) : (closed ? dirAt(n - 1, 0) : dirAt(0, 1));
    Vector3 out = i + 1 < n ? dirAt(i, i + 1) : (closed ? dirAt(n - 1, 0) : dirAt(n - 2, n - 1));
    Vector3 d = (in + out).normalized();
    // Where the line turns straight back, in and out cancel; the outgoing direction keeps the band
    // from shrinking to no width.
    if (d.sqrMagnitude() < 1e-6f) d = out;
    side[i] = Vector3{d.z, 0, -d.x} * (width * 0.5f);  // Cross(up, d)
  }
  const Vector3 up{0, lift, 0};
  // Four points give 4 segments when closed, the last joining point 3 to point 0, and 3 when open.
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const size_t j = (i + 1) % n;
    Vector3 l0 = points[i] - side[i] + up, r0 = points[i] + side[i] + up;
    Vector3 l1 = points[j] - side[j] + up, r1 = points[j] + side[j] + up;
    AddTriangle(mesh, l0, l1, r1, tint);
    AddTriangle(mesh, l0, r1, r0, tint);
  }
}

}  // namespace velorim::scenes
