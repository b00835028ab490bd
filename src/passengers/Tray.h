#pragma once
// Tray: one slot that carries a row of passengers, on the conveyor's path (a conveyor tray) or at
// its place on a side lineup (a lineup slot). It stands at `currentDistance` along its path.
// This unit holds what laying out a map needs (path, distances, occupancy, pooling flag); rows,
// motion and boarding come with the dispatch.
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class Conveyor;

class Tray : public engine::MonoBehaviour {
 public:
  /// The conveyor whose speed every tray uses (set by the map layout).
  static inline engine::Ref<Conveyor> conveyor;
  engine::Ref<ConveyorPath> path;
  float currentDistance = 0;
  float previousDistance = 0;
  bool autoRotate = true;
  bool IsOccupied = false;
  bool isPushed = false;

  /// Places the tray at currentDistance on a path of positive length.
  void UpdatePosition();
  /// The tray becomes free.
  void Release() { IsOccupied = false; }
};

}  // namespace Game::Scripts::Bus
