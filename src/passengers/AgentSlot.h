#pragma once
// AgentSlot: a place that holds one row. The conveyor's trays are slots: a tray's row object is
// assigned in its template and refilled for every row it carries. IsOccupied: the slot carries a
// row of passengers (or is reserved for one).
#include <vector>

#include "engine/core/Core.h"
#include "framework/template/GameUnit.h"
#include "passengers/AgentRow.h"

namespace Game::Scripts::Bus {

class Minion;
class MoveItem;

class AgentSlot : public Marrowick::GameUnit {
 public:
  engine::Ref<AgentRow> currentRow;
  bool IsOccupied = false;
  engine::Ref<MoveItem> currentAgent;  // declared, never set

  /// With a passenger: the slot's row is filled from it and the slot is occupied; without one,
  /// minions = null and nothing changes.
  void Hold(Minion* minion, AgentRow::Minions*& minions);
  /// The row forgets its passengers; the slot is free.
  void Release();
  AgentRow* CurrentRow() const { return currentRow.get(); }
  void SetCurrentRow(AgentRow* row) { currentRow = row; }

  // Holding a single item or a row object (no caller in the game).
  void Hold(MoveItem* agent, const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
  void SetHolder(MoveItem* agent);
  void Hold(AgentRow* row, const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
};

}  // namespace Game::Scripts::Bus
