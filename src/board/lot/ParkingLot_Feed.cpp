// The row side of the passenger feed: colours become rows on conveyor trays or in side lineups,
// and the lists the dispatch reads to board, sort and decide the win.
#include <algorithm>

#include "board/level/DifficultyAdjuster.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "framework/EventChannels.h"
#include "passengers/AgentRow.h"
#include "passengers/Conveyor.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Minion.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"
#include "passengers/WaitingRow.h"

namespace Game::Scripts::Bus {

using engine::Debug;

namespace {
// Without a conveyor this is zero, so the feed methods set a capacity of zero and waiting colours
// stay in their list.
int TrayCount() { return Conveyor::cur ? static_cast<int>(Conveyor::cur->trays.size()) : 0; }

template <class L, class T>
void EraseAll(L& list, const T* item) {
  std::erase_if(list, [item](const auto& r) { return r.get() == item; });
}
template <class L>
void EraseDead(L& list) {
  std::erase_if(list, [](const auto& r) { return !r; });
}
}  // namespace

// The limit is stored as a highest index: ten trays with four places each give index 39 and a
// capacity of 40.
int ParkingLot::Capacity() const { return minionStandPosMaxIndex + 1; }

// AddMinionToQueue(Minion*) returns nothing, so success is read from the growth of minionsQueue_;
// a null passenger or a conveyor without a free tray leaves the size as it was.
bool ParkingLot::SpawnRow(JunkColor color) {
  size_t before = minionsQueue_.size();
  AddMinionToQueue(JunkPile::ins ? JunkPile::ins->GetMinion(color) : nullptr);
  return minionsQueue_.size() > before;
}

void ParkingLot::PutBackSpecial(JunkColor color, int rows) {
  Debug::LogWarningFormat("[ParkingLot] special row {0} had no room; it waits at the front of the queue",
                          EnumName(color));
  for (int i = 0; i < rows; ++i) AwaitMinions.push_front(color);
}

// False means the conveyor is full and the colour still belongs to the caller, which has to keep
// it. ConsultSpecialOrder may put special rows ahead of the colour; the loop then checks the room
// and asks again until no special row is due.
bool ParkingLot::PlaceColorOnConveyor(JunkColor color) {
  while (true) {
    if (static_cast<int>(minionsQueue_.size()) >= Capacity()) return false;
    JunkColor special = JunkColor::Blue;
    if (!ConsultSpecialOrder(special)) {
      SpawnRow(color);
      return true;
    }
    // An ambulance order is six rows. If passengers come four to a row, 32 listed against a
    // capacity of 40 lets two rows spawn, and the other four go to the front of AwaitMinions.
    if (special == JunkColor::Ambulance) {
      int spawned = 0;
      while (spawned < 6 && static_cast<int>(minionsQueue_.size()) < Capacity()) {
        SpawnRow(JunkColor::Ambulance);
        ++spawned;
      }
      for (int i = spawned; i < 6; ++i) AwaitMinions.push_front(JunkColor::Ambulance);
    } else {
      SpawnRow(special);
    }
    // The colour is not consumed by a special row: it is handled again.
  }
}

void ParkingLot::AddMinionToQueue(const std::vector<JunkColor>& colors, bool immediatelySpawnMinionRow) {
  // Refreshed first because Capacity reads it and the number of trays may have changed. Outside
  // single-line mode this is the whole effect of the call.
  minionStandPosMaxIndex = TrayCount() * 4 - 1;
  if (!isSingleLine) return;
  for (JunkColor c : colors)
    if (!PlaceColorOnConveyor(c)) AwaitMinions.push_back(c);
  if (!immediatelySpawnMinionRow) return;
  // The result of EnqueueAwaitingMinions is part of the condition because a failed attempt can
  // leave both the empty row and the waiting colour in place, and the loop would not end.
  while (LineupArea::cur && LineupArea::cur->IsEmptyRow() && !AwaitMinions.empty() && EnqueueAwaitingMinions(0)) {
  }
}

void ParkingLot::FeedFromAwaitQueue() {
  minionStandPosMaxIndex = TrayCount() * 4 - 1;
  if (!isSingleLine) return;
  while (!AwaitMinions.empty() && static_cast<int>(minionsQueue_.size()) < Capacity()) {
    JunkColor c = AwaitMinions.front();
    // The colour is taken off before it is placed: PlaceColorOnConveyor may push ambulances to the
    // front, and a later pop_front would remove one of those instead.
    AwaitMinions.pop_front();
    if (!PlaceColorOnConveyor(c)) {
      AwaitMinions.push_front(c);
      break;
    }
  }
  while (LineupArea::cur && LineupArea::cur->IsEmptyRow() && !AwaitMinions.empty() && EnqueueAwaitingMinions(0)) {
  }
}

// Puts the passenger's row on a tray and enters it in the lists. A conveyor row becomes a priority
// row at once, while a lineup row does so depending on its lineup.
void ParkingLot::AddMinionToQueue(Minion* minion) {
  if (!minion) {
    Debug::LogError(
        "[AddMinionToQueue] minion is NULL! => JunkPile.GetMinion() trả về null, có thể pool bị destroy sau replay.");
    return;
  }
  AgentRow::Minions* minions = nullptr;
  AgentRow* row = Conveyor::cur ? Conveyor::cur->AddMinionRow(minion, minions) : nullptr;
  if (!row || !minions) {
    // No free tray: the passenger goes back instead of standing nowhere.
    Debug::LogWarningFormat("[AddMinionToQueue] no free tray for minion {0}", EnumName(minion->Color_));
    if (JunkPile::ins) JunkPile::ins->Push(minion);
    return;
  }
  MinionRowQueue.emplace_back(row);
  TryAddPriorityRow(row);
  rowList.emplace_back(row);
  for (auto& m : *minions) minionsQueue_.push_back(m);
}

// True means the row stands in a lineup and is listed. On the failures after the null check
// giveBack returns the passenger to the pile, so the caller can keep the colour and ask for a new
// passenger later.
bool ParkingLot::AddMinionToLineup(Minion* minion) {
  if (!minion) {
    Debug::LogError("[AddMinionToLineup] Minion is NULL");
    return false;
  }
  auto giveBack = [minion] {
    if (JunkPile::ins) JunkPile::ins->Push(minion);
  };
  if (!LineupArea::cur) {
    Debug::LogWarning("[AddMinionToLineup] LineupArea.cur is NULL");
    giveBack();
    return false;
  }
  Lineup* lineup = LineupArea::cur->GetLineupHaveEmptyRow();
  if (!lineup) {
    Debug::LogWarningFormat("[AddMinionToLineup] No lineup has an empty row for minion {0}", EnumName(minion->Color_));
    giveBack();
    return false;
  }
  AgentRow::Minions* minions = nullptr;
  AgentRow* row = lineup->InitMinionRow(minion, minions);
  if (!row || !minions) {
    Debug::LogWarningFormat("[AddMinionToLineup] Failed to init minion row for minion {0}", EnumName(minion->Color_));
    giveBack();
    return false;
  }
  for (auto& m : *minions) minionsQueue_.push_back(m);
  MinionRowQueue.emplace_back(row);
  // Rows of the first lineup alone gain priority; rows in the other lineups are listed without it.
  if (!LineupArea::cur->lineUps.empty() && LineupArea::cur->lineUps.front().get() == lineup) TryAddPriorityRow(row);
  rowList.emplace_back(row);
  return true;
}

// Adds a row to a lineup or returns false. Sources are tried in a fixed order: a special order,
// the front of AwaitMinions, colours that appear after a Callout, and last the held-back
// BackfillAwaitMinions.
bool ParkingLot::EnqueueAwaitingMinions(int backfillAttempt) {
  if (!isSingleLine) return false;
  JunkPile* pile = JunkPile::ins.get();
  auto rowOf = [pile](JunkColor c) { return pile ? pile->GetMinion(c) : nullptr; };
  JunkColor special = JunkColor::Blue;
  if (ConsultSpecialOrder(special)) {
    if (special == JunkColor::Ambulance) {
      if (!AddMinionToLineup(rowOf(JunkColor::Ambulance))) {
        PutBackSpecial(JunkColor::Ambulance, 6);
        return false;
      }
      // One of the six rows has just been placed, so five remain; the failure branch puts back the
      // full six.
      for (int i = 0; i < 5; ++i) AwaitMinions.push_front(JunkColor::Ambulance);
      return true;
    }
    if (AddMinionToLineup(rowOf(special))) return true;
    PutBackSpecial(special, 1);
    return false;
  }
  if (!AwaitMinions.empty()) {
    // While the difficulty trigger is active, leading colours with an entry in _cachedTriggerBuses
    // are held back. With Red cached, Red, Red, Blue, Red becomes Blue, Red, and two Reds move to
    // BackfillAwaitMinions, because the scan stops at the first colour without an entry.
    if (IsCanTriggerDifficultyAdjuster() && !_cachedTriggerBuses.empty()) {
      size_t turns = AwaitMinions.size();
      for (size_t i = 0; i < turns && !AwaitMinions.empty() && _cachedTriggerBuses.count(AwaitMinions.front()); ++i) {
        BackfillAwaitMinions.push_back(AwaitMinions.front());
        AwaitMinions.pop_front();
      }
    }
    if (!AwaitMinions.empty()) {
      bool ok = AddMinionToLineup(rowOf(AwaitMinions.front()));
      if (ok) AwaitMinions.pop_front();
      return ok;
    }
  }
  if (!IsCanTriggerDifficultyAdjuster()) return false;
  // Attempts 0 and 1 may call out and start over; attempt 2 skips this step, which bounds the
  // recursion.
  if (backfillAttempt <= 1 && TransportCenter::cur) {
    TransportCenter::cur->Callout(false);
    if (!AwaitMinions.empty()) return EnqueueAwaitingMinions(backfillAttempt + 1);
  }
  if (BackfillAwaitMinions.empty()) return false;
  bool ok = AddMinionToLineup(rowOf(BackfillAwaitMinions.front()));
  if (ok) BackfillAwaitMinions.pop_front();
  return ok;
}

// The new row goes to whichever lineup GetLineupHaveEmptyRow picks, which need not be lineUp. A
// null lineUp still lets a waiting colour in.
void ParkingLot::FillMinionToLineup(Lineup* lineUp) {
  if (lineUp) lineUp->AddRowToLast();
  EnqueueAwaitingMinions(0);
}

// ---- row lists ----

void ParkingLot::PruneRowQueues() {
  EraseDead(MinionRowQueue);
  EraseDead(priorityRowQueue_);
  EraseDead(rowList);
}

void ParkingLot::TryAddPriorityRow(AgentRow* row) {
  if (!row || !row->IsAlive()) return;
  PruneRowQueues();
  if (std::none_of(priorityRowQueue_.begin(), priorityRowQueue_.end(),
                   [row](const engine::Ref<AgentRow>& r) { return r.get() == row; }))
    priorityRowQueue_.emplace_back(row);
}

void ParkingLot::PopMinionRow(AgentRow* row) {
  if (row) {
    EraseAll(MinionRowQueue, row);
    EraseAll(priorityRowQueue_, row);
    EraseAll(rowList, row);
  }
  PruneRowQueues();
}

void ParkingLot::PopMinion(Minion* minion) {
  if (!isSingleLine || minionsQueue_.empty()) return;
  auto it = std::find_if(minionsQueue_.begin(), minionsQueue_.end(),
                         [minion](const engine::Ref<Minion>& m) { return m.get() == minion; });
  // A passenger sent twice (or never listed) lowers nothing: the count follows the list.
  if (it == minionsQueue_.end()) return;
  minionsQueue_.erase(it);
  --minionsLeft_;
  UpdateMinionLeftText();
}

// ---- rows on the map and stand places ----

std::vector<AgentRow*> ParkingLot::GetMinionOnConveyor() const {
  std::vector<AgentRow*> out;
  if (!Conveyor::cur) return out;
  for (auto& t : Conveyor::cur->trays)
    if (t && t->currentRow && t->currentRow->IsHoldingAgents()) out.push_back(t->currentRow.get());
  return out;
}

// Keeps one inner list per lineup, left empty for a null one, so an index here matches the index
// in lineUps.
std::vector<std::vector<AgentRow*>> ParkingLot::GetMinionOnLineup() const {
  std::vector<std::vector<AgentRow*>> out;
  if (!LineupArea::cur) return out;
  for (auto& l : LineupArea::cur->lineUps) {
    out.emplace_back();
    if (!l) continue;
    for (auto& r : l->currentRows)
      if (r && r->IsHoldingAgents()) out.back().push_back(r.get());
  }
  return out;
}

std::vector<AgentRow*> ParkingLot::GetMinionRowOnMap() const {
  std::vector<AgentRow*> out = GetMinionOnConveyor();
  for (auto& rows : GetMinionOnLineup()) out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

int ParkingLot::GetStandPosNum() const {
  if (isSingleLine) return TrayCount() + (LineupArea::cur ? LineupArea::cur->GetMaxStandPos() : 0);
  return (maxMinionLineIndex + 1) * (isThirdLineOpen ? 3 : 2);
}

// The limit is the index of the last place: with 4, a queue of four still has room and a queue of
// five has none. The cast keeps the comparison signed, so a limit of -1 does not turn into a huge
// number.
bool ParkingLot::IsFirstLineHasSlot() const { return maxMinionLineIndex >= static_cast<int>(FirstMinionQueue.size()); }
bool ParkingLot::IsSecondLineHasSlot() const {
  return maxMinionLineIndex >= static_cast<int>(SecondMinionQueue.size());
}
bool ParkingLot::IsThirdLineHasSlot() const {
  return isThirdLineOpen && maxMinionLineIndex >= static_cast<int>(ThirdMinionQueue.size());
}
bool ParkingLot::IsAnyLineHasSlot() const {
  return IsFirstLineHasSlot() || IsSecondLineHasSlot() || IsThirdLineHasSlot();
}
bool ParkingLot::IsAllLineEmpty() const {
  return FirstMinionQueue.empty() && SecondMinionQueue.empty() && ThirdMinionQueue.empty();
}

void ParkingLot::UpdateSingleLineMaxIndex() { minionStandPosMaxIndex = TrayCount() - 1; }

// ---- fire truck and special vehicles ----

bool ParkingLot::CheckIfSpecialPresent(JunkColor color) const {
  // Looks at the conveyor alone; a special row that still waits in a lineup does not count.
  if (!Conveyor::cur) return false;
  for (auto& t : Conveyor::cur->trays)
    if (t && t->IsOccupied && t->currentRow && t->currentRow->rowColor == color) return true;
  return false;
}

void ParkingLot::CheckForSpecial() {
  if (!IsSpecialCarPresent || !CheckIfSpecialPresent(JunkColor::FireTruck)) return;
  // A truck that is present blocks a repeat of the event, and one that was shut down blocks later
  // fire-truck rows as well.
  if (!IsFireTruckPresent && !IsFireTruckHaveBeenShutDown) {
    Debug::Log("Trigger firetruck");
    VoidEventChannelSO::TriggerEvent(VoidEventType::TriggerFiretruck);
    IsFireTruckPresent = true;
  }
  Debug::Log("Trigger firetruck");
}

void ParkingLot::CheckNewSpecialRowAdded(JunkColor newAddedColor) {
  if (newAddedColor != JunkColor::FireTruck || !IsSpecialCarPresent) return;
  if (IsFireTruckPresent || IsFireTruckHaveBeenShutDown) return;
  VoidEventChannelSO::TriggerEvent(VoidEventType::TriggerFiretruck);
  IsFireTruckPresent = true;
}

void ParkingLot::ShutDownFireTruck() {
  if (!IsFireTruckPresent) return;
  Debug::Log("Shut down firetruc");
  VoidEventChannelSO::TriggerEvent(VoidEventType::ShutDownFiretruck);
  IsFireTruckPresent = false;
  IsFireTruckHaveBeenShutDown = true;
}

bool ParkingLot::CheckIfSpecialCarOnParkSlot(JunkColor color) const {
  for (auto& s : parkSlots) {
    // Vehicles on ad slots are passed over, and a parked vehicle counts once it has at least one
    // passenger.
    if (!s || s->IsAdsSlot || !s->AssignedBus) continue;
    if (s->AssignedBus->color == color && s->AssignedBus->CurrentMinionNum >= 1) return true;
  }
  return false;
}

// ---- difficulty trigger ----

void ParkingLot::CheckTriggerDifficultyBus(Bus* bus) {
  if (!bus || !IsCanTriggerDifficultyAdjuster()) return;
  PruneRowQueues();
  engine::Debug::Log("Check trigger difficulty bus ");
  const int leftNum = TransportCenter::cur ? TransportCenter::cur->TotalRemainColor(bus->color) : 0;
  if (!DifficultyAdjuster::IsShowTriggerDifficulty(bus->color, leftNum, PriorityRowQueue())) return;
  engine::Debug::Log("Trigger  difficulty bus " + std::string(EnumName(bus->color)));
  // EnqueueAwaitingMinions looks up this entry by colour to decide which waiting colours to hold
  // back.
  _cachedTriggerBuses[bus->color].push_back(bus);
}

}  // namespace Game::Scripts::Bus
