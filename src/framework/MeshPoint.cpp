/*
 * Steps a marker through a mesh's vertices and builds an object halfway between two recorded
 * positions. Init has to run first to fill the vertex list.
 */
#include "framework/MeshPoint.h"

#include <string>

using namespace engine;

void MeshPoint::Init() {
  vertices.clear();
  if (meshFilter)
    if (Mesh* m = meshFilter->mesh()) vertices = m->vertices;
  index = 0;
  instanceIndex = 0;
}

void MeshPoint::DisPlay() {
  // The stepping methods do not clamp index, so it can reach -1 or the vertex count; stepping back
  // recovers.
  if (index < 0 || index >= static_cast<int>(vertices.size())) {
    Debug::LogWarningFormat("MeshPoint: no vertex {}", index);
    return;
  }
  if (indicator) indicator->SetPosition(vertices[static_cast<size_t>(index)]);
}

void MeshPoint::Take(Vector3& slot, Transform* marker) {
  if (!indicator) return;
  slot = indicator->position();
  if (marker) marker->SetPosition(slot);
}

GameObject* MeshPoint::GetPoint() {
  GameObject* g = GameObject::Create("Point " + std::to_string(instanceIndex));
  // For example, (0,0,0) and (2,4,0) give (1,2,0).
  g->transform()->SetPosition((one + two) * 0.5f);
  ++instanceIndex;
  return g;
}
