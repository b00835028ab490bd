/*
 * Compares the path's sample count and baked length with the pair recorded at the last build, and
 * refills one reused mesh when either differs.
 */
#include "scenes/PathRibbon.h"

#include "scenes/MeshBuilder.h"

namespace velorim::scenes {

void PathRibbon::LateUpdate() {
  if (!path || !filter) return;
  // The initial -1 values match no real path, so the first update builds. A change that keeps both
  // numbers needs a direct call to Rebuild.
  if (path->PointCount() == builtCount_ && path->TotalLength() == builtLength_) return;
  Rebuild();
}

void PathRibbon::Rebuild() {
  if (!path || !filter) return;
  builtCount_ = path->PointCount();
  builtLength_ = path->TotalLength();
  engine::Mesh* mesh = filter->sharedMesh.get();
  if (!mesh) {
    mesh = engine::Mesh::Create(gameObject()->name + "_Ribbon");
    filter->sharedMesh = mesh;
  }
  mesh->Clear();
  std::vector<engine::Vector3> local;
  local.reserve(path->BakedPoints().size());
  for (const engine::Vector3& p : path->BakedPoints()) local.push_back(transform()->InverseTransformPoint(p));
  MeshBuilder::AddRibbon(*mesh, local, path->isLoop, width, lift, tint);
}

}  // namespace velorim::scenes
