#pragma once
// Lineup: a side queue beside the belt: waiting rows (WaitingRow) at slots along its own open path,
// the head slot (index 0) at the path's end and each further slot one spacing back (reversed with
// reverseSlotOrderInList). The head slot's position + forward x offset.y + right x offset.x is the
// marked position whose closest belt distance is the lineup's checkpoint.
//
// Filling: a new colour goes into the first unoccupied row of currentRows, else a new row at the
// first free slot (slot flags are set when a row is spawned and cleared only by a recall, so after
// the first fill room shows as the empty row AddRowToLast puts at the back). Transfer: the head
// row is handed out (TryTakeHeadAgentRow) and the followers move up one slot each along the path
// at Config.shiftRowSpeed x belt multiplier; the conveyor then makes the head chase its tray.
// Rows come from a pool of 25 made once (Init).
#include <vector>

#include "engine/core/Core.h"
#include "framework/MiniPool.h"
#include "passengers/AgentRow.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class Minion;
class Tray;
class WaitingRow;

class Lineup : public engine::MonoBehaviour {
 public:
  static constexpr int minBakeResolutionForSpawn = 5;
  static constexpr int kRowPoolSize = 25;

  engine::Ref<ConveyorPath> lineupPath;
  std::vector<engine::Ref<Tray>> cachedTrays;
  engine::Vector2 offset;
  int priority = 0;
  engine::Ref<Tray> slotPrefab;
  engine::Ref<WaitingRow> agentRowPrefab;
  engine::Ref<engine::Transform> slotParent;
  engine::Ref<engine::Transform> rowParent;
  float traySpacing = 0.3127f;
  bool reverseSlotOrderInList = false;
  MiniPool<WaitingRow> rowPool;
  std::vector<engine::Ref<WaitingRow>> currentRows;
  bool IsInitialized = false;

  // ---- set-up ----
  /// Lays out `quantity` slots from the path's end backwards (warnings, nothing placed, for a
  /// non-positive quantity, a missing path or a missing template).
  void SpawnSlotsOnLineup(int quantity);
  void ClearSpawnedSlots();
  /// Once: the row pool of 25 inactive rows.
  void Init();

  // ---- filling ----
  bool IsEmptyRow() const;
  /// A new row of minion's colour (an unoccupied row first, else a free slot); null (minions
  /// null) without room.
  AgentRow* InitMinionRow(Minion* minion, AgentRow::Minions*& minions);
  bool TryAddMinionRow(Minion* minion, WaitingRow*& row);
  /// A new empty, unoccupied row from the pool at the slot; the slot is occupied.
  void AddRowToTray(Tray* slot, WaitingRow*& row);
  /// An empty row at the last slot while there are fewer rows than slots.
  void AddRowToLast();
  const std::vector<engine::Ref<WaitingRow>>& CurrentRows() const { return currentRows; }
  int GetCurrentRowCount() const { return static_cast<int>(currentRows.size()); }

  // ---- transfer ----
  engine::Vector3 GetMarkedPos() const;
  /// The head row (null and nothing changed when it is missing or unoccupied); the followers move
  /// up one slot each.
  WaitingRow* TryTakeHeadAgentRow();
  void RemoveRow(WaitingRow* row);
  void DespawnRow(WaitingRow* row);

  // ---- clearing ----
  /// Slots freed, rows out of the feed's lists, chases stopped, rows emptied and pooled; with
  /// recallTrays the slots are taken off too.
  void RecallAll(bool recallTrays);

  // ---- authoring aids ----
  void BakeLineupPath();
  void LogDistanceBetweenTrays() const;

  Tray* startPos() const;
  int Priority() const { return priority; }
  void SetPriority(int p) { priority = p; }

 private:
  void PushSlot(Tray* slot);
  std::vector<engine::Ref<Tray>> slotPool_;
};

}  // namespace Game::Scripts::Bus

// A lineup holds its path, slots and rows by handle; copying one needs the whole types.
#include "passengers/ConveyorPath.h"  // IWYU pragma: export
#include "passengers/Tray.h"          // IWYU pragma: export
#include "passengers/WaitingRow.h"    // IWYU pragma: export
