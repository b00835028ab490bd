#pragma once
// Lineup: a side queue beside the belt whose waiting rows move onto empty trays at its
// checkpoint. Its slots lie along its own open path: the head at the path's end, each further
// slot one spacing back. The marked position (head slot + forward x offset.y + right x offset.x)
// gives its belt checkpoint.
// This unit holds the layout side (slots, pooling, marked position, recall of the slots); waiting
// rows come with the dispatch.
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class Tray;

class Lineup : public engine::MonoBehaviour {
 public:
  static constexpr int minBakeResolutionForSpawn = 5;

  engine::Ref<ConveyorPath> lineupPath;
  std::vector<engine::Ref<Tray>> cachedTrays;
  engine::Vector2 offset;
  int priority = 0;
  engine::Ref<Tray> slotPrefab;
  engine::Ref<engine::GameObject> agentRowPrefab;
  engine::Ref<engine::Transform> slotParent;
  float traySpacing = 0.3127f;
  bool reverseSlotOrderInList = false;

  /// Lays out `quantity` slots from the path's end backwards (warnings, nothing placed, for a
  /// non-positive quantity, a missing path or a missing template).
  void SpawnSlotsOnLineup(int quantity);
  void ClearSpawnedSlots();
  engine::Vector3 GetMarkedPos() const;
  /// Frees every slot; with recallTrays takes them off.
  void RecallAll(bool recallTrays);

 private:
  void PushSlot(Tray* slot);
  std::vector<engine::Ref<Tray>> slotPool_;
};

}  // namespace Game::Scripts::Bus
