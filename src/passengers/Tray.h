#pragma once
// Tray: a slot that carries one row of passengers on the conveyor's path (a conveyor tray) or a
// place marker of a side lineup (a lineup slot, without a row). It stands at currentDistance along
// its path and moves by Tray::conveyor's speed: on a closed path the distance wraps once past the
// length, on an open one it keeps growing and the tray stays at the end.
#include "engine/core/Core.h"
#include "passengers/AgentSlot.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class Conveyor;

class Tray : public AgentSlot {
 public:
  /// The conveyor whose speed every tray uses (set by the conveyor and the map loader).
  static inline engine::Ref<Conveyor> conveyor;
  engine::Ref<ConveyorPath> path;
  float currentDistance = 0;
  float previousDistance = 0;
  bool autoRotate = true;
  bool isPushed = false;

  void Init(ConveyorPath* p, float startDistance);
  /// previous = current; current += conveyor speed x dt (wrapped once on a closed path); placed.
  void MoveAlongPath(float deltaTime);
  /// Places the tray at currentDistance on a path of positive length.
  void UpdatePosition();
  /// The last move crossed target (previous < target <= current, wrap-aware on a closed path).
  bool HasPassedDistance(float target) const;
};

}  // namespace Game::Scripts::Bus
