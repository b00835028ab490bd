#pragma once
// RopeMesh: keeps its MeshFilter's mesh a thin square tube along a Rope's points (in the mesh
// object's local space), rebuilt in LateUpdate after the rope has sampled its line, so the window
// draws the rope wherever its ends are. No points: an empty mesh.
#include "board/items/Rope.h"
#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class RopeMesh : public engine::MonoBehaviour {
 public:
  engine::Ref<Rope> rope;
  engine::Ref<engine::MeshFilter> filter;
  float width = 0.05f;
  engine::Color tint = engine::Color::white();  // times the material colour

  void LateUpdate() override;
  /// Builds the tube now from the rope's current points (the rope samples first).
  void Rebuild();
};

}  // namespace Game::Scripts::Bus
