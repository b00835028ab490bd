#pragma once
// PathRibbon: keeps the mesh of its object's MeshFilter a flat band along a ConveyorPath's baked
// points (the belt, a lineup's lane), so the window draws the path wherever the map layout put
// it. The band is rebuilt in LateUpdate whenever the path's baked length or sample count changed;
// an empty path leaves an empty mesh. Points are turned into the ribbon object's local space.
#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/media/Rendering.h"
#include "passengers/ConveyorPath.h"

namespace velorim::scenes {

class PathRibbon : public engine::MonoBehaviour {
 public:
  engine::Ref<Game::Scripts::Bus::ConveyorPath> path;
  engine::Ref<engine::MeshFilter> filter;
  float width = 0.9f;
  float lift = 0.02f;
  engine::Color tint = engine::Color::white();

  void LateUpdate() override;
  /// Builds the band now from the path's current samples.
  void Rebuild();

 private:
  float builtLength_ = -1.0f;
  int builtCount_ = -1;
};

}  // namespace velorim::scenes
