/*
 * Lays slots along a path and keeps passenger rows on them, both drawn from pools. cachedTrays
 * runs from the head slot to the tail, and currentRows follows the same order, so when the head
 * row is taken the row at index i + 1 moves to slot i. A slot's IsOccupied says that a row was
 * placed on it, while a row's IsOccupied says that it has passengers. Slots have to be spawned
 * before rows can be added.
 */
#include "passengers/Lineup.h"

#include <algorithm>

#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Minion.h"
#include "passengers/Tray.h"
#include "passengers/WaitingRow.h"

namespace Game::Scripts::Bus {

void Lineup::PushSlot(Tray* slot) {
  // The flag keeps a slot from entering the pool twice, which would hand the same object out for
  // two places.
  if (!slot || slot->isPushed) return;
  slot->isPushed = true;
  slot->gameObject()->SetActive(false);
  slot->transform()->SetParent(nullptr);
  slotPool_.push_back(slot);
}

void Lineup::ClearSpawnedSlots() {
  // Pushed from last to first because the pool is taken from its back: slots A, B, C go in as C,
  // B, A and come out as A, B, C.
  for (auto it = cachedTrays.rbegin(); it != cachedTrays.rend(); ++it)
    if (*it) PushSlot(it->get());
  cachedTrays.clear();
}

void Lineup::SpawnSlotsOnLineup(int quantity) {
  if (quantity <= 0) {
    engine::Debug::LogWarning("Quantity must be > 0.");
    return;
  }
  if (!lineupPath) {
    engine::Debug::LogWarning("LineupPath is null.");
    return;
  }
  if (!(lineupPath->TotalLength() > 0)) lineupPath->BakePath();
  if (!slotPrefab) {
    engine::Debug::LogWarning("Slot prefab is null.");
    return;
  }
  // This changes the path object itself, so other users of the same path get the finer bake too.
  if (lineupPath->resolution < minBakeResolutionForSpawn) {
    lineupPath->resolution = minBakeResolutionForSpawn;
    lineupPath->BakePath();
  }
  // The checks above return before this, so a refused request leaves the current slots in place.
  // Clearing before the loop lets it reuse them.
  ClearSpawnedSlots();
  engine::Transform* parent = slotParent ? slotParent.get() : transform();
  for (int i = 0; i < quantity; ++i) {
    // Slots are laid from the end of the path backwards: length 10 and spacing 3 give 10, 7, 4 and
    // 1, and -2 stops an open path. A closed path wraps negative distances and goes on.
    float d = lineupPath->TotalLength() - static_cast<float>(i) * traySpacing;
    if (!lineupPath->isLoop && d < 0) break;
    Tray* slot = nullptr;
    while (!slot && !slotPool_.empty()) {
      engine::Ref<Tray> t = slotPool_.back();
      slotPool_.pop_back();
      // A pooled slot may have been destroyed meanwhile; such an entry is dropped and the next one
      // tried.
      if (t) {
        slot = t.get();
        slot->transform()->SetParent(parent);
        slot->gameObject()->SetActive(true);
      }
    }
    if (!slot) slot = engine::Instantiate(slotPrefab.get(), parent);
    if (!slot) break;
    // Without this reset PushSlot would ignore the slot and it would never return to the pool.
    slot->isPushed = false;
    slot->transform()->SetPositionAndRotation(lineupPath->GetPositionAtDistance(d),
                                              lineupPath->GetRotationAtDistance(d));
    cachedTrays.push_back(slot);
  }
  // Unreversed, index 0 is the slot at the end of the path; this choice decides which end is the
  // head.
  if (reverseSlotOrderInList) std::reverse(cachedTrays.begin(), cachedTrays.end());
  engine::Debug::LogFormat("Spawned {0} slots on lineup path.", cachedTrays.size());
}

void Lineup::Init() {
  if (IsInitialized) return;
  if (agentRowPrefab) rowPool.OnInit(agentRowPrefab.get(), kRowPoolSize, rowParent ? rowParent.get() : transform());
  IsInitialized = true;
}

// ---- filling ----

bool Lineup::IsEmptyRow() const {
  // Looks at the two places InitMinionRow can use: a slot with no row, or a row with no
  // passengers.
  for (const auto& s : cachedTrays)
    if (s && !s->IsOccupied) return true;
  for (const auto& r : currentRows)
    if (r && !r->IsOccupied) return true;
  return false;
}

bool Lineup::TryAddMinionRow(Minion* minion, WaitingRow*& row) {
  row = nullptr;
  for (auto& r : currentRows) {
    if (!r || r->IsOccupied) continue;
    AgentRow::Minions* minions = nullptr;
    r->Init(minion, minions);
    r->IsOccupied = true;
    row = r.get();
    return true;
  }
  return false;
}

void Lineup::AddRowToTray(Tray* slot, WaitingRow*& row) {
  row = nullptr;
  if (!slot) return;
  if (!IsInitialized) Init();
  row = rowPool.Spawn(slot->transform()->position(), slot->transform()->rotation());
  if (!row) return;
  row->IsOccupied = false;
  // A row from the pool may still list the passengers of its last use.
  row->agents.clear();
  currentRows.emplace_back(row);
  // Set only after the spawn succeeded, so a failed one leaves the slot free for another try.
  slot->IsOccupied = true;
}

AgentRow* Lineup::InitMinionRow(Minion* minion, AgentRow::Minions*& minions) {
  minions = nullptr;
  if (!minion) return nullptr;
  WaitingRow* row = nullptr;
  // Rows already standing empty, such as those from AddRowToLast, are filled before a new row is
  // placed on a free slot.
  if (TryAddMinionRow(minion, row)) {
    minions = &row->agents;
    return row;
  }
  for (auto& s : cachedTrays) {
    if (!s || s->IsOccupied) continue;
    AddRowToTray(s.get(), row);
    if (!row) return nullptr;
    row->Init(minion, minions);
    row->IsOccupied = true;
    return row;
  }
  return nullptr;
}

void Lineup::AddRowToLast() {
  // Keeps the number of rows within the number of slots. The new row stays empty until
  // TryAddMinionRow fills it.
  if (cachedTrays.empty() || currentRows.size() >= cachedTrays.size()) return;
  WaitingRow* row = nullptr;
  AddRowToTray(cachedTrays.back().get(), row);
}

// ---- transfer ----

engine::Vector3 Lineup::GetMarkedPos() const {
  if (cachedTrays.empty() || !cachedTrays.front()) return {};
  engine::Transform* head = cachedTrays.front()->transform();
  return head->position() + head->forward() * offset.y + head->right() * offset.x;
}

WaitingRow* Lineup::TryTakeHeadAgentRow() {
  // An empty head row blocks the take, and nothing moves up.
  if (currentRows.empty() || !currentRows.front() || !currentRows.front()->IsOccupied) return nullptr;
  WaitingRow* head = currentRows.front().get();
  std::vector<engine::Ref<WaitingRow>> followers(currentRows.begin() + 1, currentRows.end());
  size_t n = std::min(followers.size(), cachedTrays.size());
  float shift = (Config::cur ? Config::cur->shiftRowSpeed : 3.0f) * Conveyor::conveyorSpeedMultiply;
  for (size_t i = 0; i < n; ++i) {
    WaitingRow* f = followers[i].get();
    Tray* slot = cachedTrays[i].get();
    if (!f || !slot) continue;
    ConveyorPath* path = lineupPath ? lineupPath.get() : slot->path.get();
    if (path && path->TotalLength() > 0) {
      f->PlayAnim(Minion::ANIM_RUN, false);
      engine::Ref<WaitingRow> fr(f);
      // The target is the baked sample nearest to the slot, so a row can stop slightly beside the
      // slot's own position when the samples are coarse.
      f->MoveAlongPath(path, path->GetClosestDistanceOnPath(slot->transform()->position()), shift, [fr] {
        if (fr) fr->PlayAnim(Minion::ANIM_IDLE, true);
      });
    } else {
      f->MoveTo(slot->transform(), shift);
    }
  }
  if (followers.size() > cachedTrays.size()) followers.resize(cachedTrays.size());
  // The head is now out of the list but not back in the pool; the caller still has to hand it to
  // RemoveRow or DespawnRow.
  currentRows = std::move(followers);
  return head;
}

void Lineup::RemoveRow(WaitingRow* row) {
  if (!row) return;
  row->IsOccupied = false;
  // A head row already taken is no longer listed; nothing is erased then, and it still goes back
  // to the pool below.
  std::erase_if(currentRows, [row](const engine::Ref<WaitingRow>& r) { return r.get() == row; });
  DespawnRow(row);
}

void Lineup::DespawnRow(WaitingRow* row) {
  if (!row) return;
  // The parking lot is told before the row enters the pool, since from then on the row can be
  // spawned for other passengers.
  if (ParkingLot::cur) ParkingLot::cur->PopMinionRow(row);
  rowPool.Despawn(row);
}

// ---- clearing ----

void Lineup::RecallAll(bool recallTrays) {
  // Slots are freed even when they stay in place; InitMinionRow would otherwise pass over them.
  for (auto& s : cachedTrays)
    if (s) s->IsOccupied = false;
  for (auto& r : currentRows) {
    if (!r) continue;
    if (ParkingLot::cur) ParkingLot::cur->PopMinionRow(r.get());
    r->StopFollowTray();
    r->agents.clear();
    r->IsOccupied = false;
  }
  currentRows.clear();
  // A head row still running after its tray has left currentRows: it is stopped and emptied too.
  for (auto& r : rowPool.listAll)
    if (r && r->gameObject()->activeSelf()) {
      r->StopFollowTray();
      r->agents.clear();
      r->IsOccupied = false;
    }
  // Comes after the loops above so that rows return to the pool stopped and empty.
  rowPool.Collect();
  if (recallTrays) ClearSpawnedSlots();
}

void Lineup::BakeLineupPath() {
  if (!lineupPath) {
    engine::Debug::Log("LineupPath is null.");
    return;
  }
  lineupPath->BakePath();
  engine::Debug::LogFormat("Lineup path baked. Length: {0:.2f}m", lineupPath->TotalLength());
}

void Lineup::LogDistanceBetweenTrays() const {
  if (cachedTrays.size() < 2) {
    engine::Debug::Log("Not enough trays to measure distance.");
    return;
  }
  if (!cachedTrays[0] || !cachedTrays[1]) {
    engine::Debug::Log("One of the trays is null.");
    return;
  }
  engine::Debug::LogFormat(
      "Distance between Tray 0 and Tray 1: {0:.4f}",
      engine::Vector3::Distance(cachedTrays[0]->transform()->position(), cachedTrays[1]->transform()->position()));
}

// The tail slot, where AddRowToLast places new rows; null while no slots are spawned.
Tray* Lineup::startPos() const { return cachedTrays.empty() ? nullptr : cachedTrays.back().get(); }

}  // namespace Game::Scripts::Bus
