#pragma once
// ItemRope: the drawn tow rope between a towing vehicle and the vehicle it tows. The loader makes
// one per rope of the level (BusLevelSO::LoadLevel): tru1 rides on the towed vehicle's front rope
// point, tru2 on the towing vehicle's rear rope point, and the rope (a sagging Rope line made into a
// mesh by RopeMesh) follows them by itself. It has no behaviour of its own; the towed vehicle
// destroys it (and its two ends) when it reaches the slots' enter line, and the factory's RecallAll
// destroys every rope of the board with the vehicles it joins (JunkPile::GetRope lists them).
#include "board/items/Rope.h"
#include "board/items/RopeMesh.h"
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class ItemRope : public engine::MonoBehaviour {
 public:
  engine::Ref<Rope> rope;
  engine::Ref<RopeMesh> ropeMesh;
  engine::Ref<engine::Material> ropeMat;
  engine::Ref<engine::Transform> tru1, tru2;

  /// Destroys the rope's object and the objects of its two ends.
  void DestroyWithEnds();
};

}  // namespace Game::Scripts::Bus
