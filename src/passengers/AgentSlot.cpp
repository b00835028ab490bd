/*
 * Ties a row or a single item to a slot and keeps IsOccupied in step. Filling and emptying are
 * passed on to the assigned row object, which stays with the slot when it is released.
 */
#include "passengers/AgentSlot.h"

#include "passengers/Minion.h"
#include "passengers/MoveItem.h"

namespace Game::Scripts::Bus {

void AgentSlot::Hold(Minion* minion, AgentRow::Minions*& minions) {
  // Cleared first, so a caller can tell a refused hold by the null list.
  minions = nullptr;
  if (!minion || !currentRow) return;
  currentRow->Init(minion, minions);
  IsOccupied = true;
}

void AgentSlot::Release() {
  if (currentRow) currentRow->Release();
  IsOccupied = false;
}

void AgentSlot::Hold(MoveItem* agent, const engine::Vector3& /*localPosition*/,
                     const engine::Quaternion& /*localRotation*/) {
  SetHolder(agent);
}

void AgentSlot::SetHolder(MoveItem* agent) {
  if (!agent) return;
  agent->transform()->SetParent(transform(), true);
  agent->SetCurrentSlot(this);
  IsOccupied = true;
}

void AgentSlot::Hold(AgentRow* row, const engine::Vector3& /*localPosition*/,
                     const engine::Quaternion& /*localRotation*/) {
  if (!row) return;
  // The world pose is kept, so the row does not jump to the slot.
  row->transform()->SetParent(transform(), true);
  currentRow = row;
  IsOccupied = true;
}

}  // namespace Game::Scripts::Bus
