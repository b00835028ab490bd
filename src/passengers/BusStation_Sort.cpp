// The sort booster: the rows on the map take the colours the vehicles on duty miss.
#include <string>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "framework/AudioManager.h"
#include "passengers/AgentRow.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/TransportCenter.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

namespace {

// Vehicles of these colours place no demand in the sort; their rows are only moved along with the
// rest.
bool IsSkippedOnSort(JunkColor c) {
  return c == JunkColor::Ambulance || c == JunkColor::PoliceCar || c == JunkColor::Military || c == JunkColor::School;
}

/// Moves colours from `from` (front first) to `targets` while it is shorter than `limit`; the
/// rest goes to `waiting`.
void Distribute(const std::vector<JunkColor>& from, size_t limit, std::vector<JunkColor>& targets,
                std::vector<JunkColor>& waiting) {
  for (JunkColor c : from) {
    if (targets.size() < limit)
      targets.push_back(c);
    else
      waiting.push_back(c);
  }
}

}  // namespace

// Builds one new order from three sources: the demand of the vehicles on duty, then the remaining
// rows on the map, then the waiting list. The first rowsOnMap colours become targets and the rest
// the new waiting list. With 10 rows on the map and a demand of 6, four more targets come from the
// old rows.
void BusStation::BoosterMinionsMix() {
  ParkingLot* lot = ParkingLot::cur.get();
  TransportCenter* center = TransportCenter::cur.get();
  if (Conveyor::cur) Conveyor::cur->Pause();
  if (LevelDataFragment::cur) LevelDataFragment::cur->IsUsedAnyBooster = true;
  if (PlayerRecordDataFragment::cur) PlayerRecordDataFragment::cur->MarkLastUsedBoosterLevelIndex();
  if (GrandManager::ins) GrandManager::ins->BoosterUsedIngameNum += 1;
  if (center) center->PauseMinionTransport();
  if (!lot) return;

  const bool single = lot->isSingleLine;
  // Without the single line the count is 0, so no demand is gathered and no row is recoloured.
  const size_t rowsOnMap = single ? lot->GetMinionRowOnMap().size() : 0;

  std::vector<JunkColor> targets;
  int remaining = static_cast<int>(rowsOnMap);
  if (center)
    for (const auto& bus : center->BusOnDutyQueue) {
      // Tested before each vehicle, so the last one may ask for more than is left: 10 rows and
      // needs of 6 and 8 give 14 targets, of which 4 move to the waiting list below.
      if (remaining <= 0) break;
      if (!bus || IsSkippedOnSort(bus->color)) continue;
      const BusColorData need = bus->GetRequireColorData();
      if (need.num == 0) continue;
      engine::Debug::Log("GET PEN " + std::string(EnumName(need.color)) + "  " + std::to_string(need.num));
      // Each demanded row is also entered as a debt. The targets add these rows on top of the
      // existing ones, so as many of the same colour must be removed elsewhere, or the level would
      // gain rows.
      PenaltyColorData.push_back(need);
      for (int i = 0; i < need.num; ++i) targets.push_back(need.color);
      remaining -= need.num;
    }

  lot->RefillColorFromBackFill();
  std::vector<JunkColor> waitCopy(lot->AwaitMinions.begin(), lot->AwaitMinions.end());
  std::vector<JunkColor> rowCopy;
  if (single)
    for (const auto& row : lot->MinionRowQueue)
      if (row) rowCopy.push_back(row->rowColor);

  // The waiting list pays before the rows on the map: a need of 5 with three matches waiting takes
  // the other two from the map. Both work on copies, so the lot's own lists stay intact meanwhile.
  ProcessPenaltyColor(waitCopy, true);
  ProcessPenaltyColor(rowCopy, true);

  // Demand beyond the rows on the map waits in the new waiting list, so no colour is lost.
  std::vector<JunkColor> newWaiting;
  if (targets.size() > rowsOnMap) {
    newWaiting.assign(targets.begin() + static_cast<std::ptrdiff_t>(rowsOnMap), targets.end());
    targets.resize(rowsOnMap);
  }
  Distribute(rowCopy, rowsOnMap, targets, newWaiting);
  Distribute(waitCopy, rowsOnMap, targets, newWaiting);

  // A debt still open cancels against a waiting row of the same colour. Passing false keeps
  // special debts for the next call.
  ProcessPenaltyColor(newWaiting, false);
  lot->AwaitMinions.assign(newWaiting.begin(), newWaiting.end());
  // Copied here because the move on the next line gives the vector away.
  SortTargets = targets;
  StartCoroutine(SortAnimation(std::move(targets)));
}

// The targets are taken by value because the routine outlives the caller's local vector. After
// each wait it checks self before going on, as the station may be gone by then.
engine::Routine BusStation::SortAnimation(std::vector<JunkColor> targets) {
  engine::Ref<BusStation> self(this);
  const float step = Config::cur ? Config::cur->delayBetweenSwapMinionBooster : 0.018f;
  const size_t maxIndex = targets.size();
  ParkingLot* lot = ParkingLot::cur.get();
  std::vector<engine::Ref<AgentRow>> conveyorRows;
  std::vector<std::vector<engine::Ref<AgentRow>>> lineups;
  if (lot && lot->isSingleLine) {
    // Rows are held by handle, not by the raw pointers received, because one may disappear during
    // the waits; each is tested before recolouring.
    for (AgentRow* row : lot->GetMinionOnConveyor()) conveyorRows.emplace_back(row);
    for (const auto& list : lot->GetMinionOnLineup()) {
      lineups.emplace_back();
      for (AgentRow* row : list) lineups.back().emplace_back(row);
    }
  }
  size_t i = 0;
  for (; i < conveyorRows.size() && i < maxIndex; ++i) {
    if (conveyorRows[i]) conveyorRows[i]->ChangeColor(targets[i]);
    if (AudioManager::ins) {
      AudioManager::ins->PlaySound(SoundType::MinionOnBoard);
      AudioManager::ins->MakeVibrate(HapticTypes::LightImpact);
    }
    engine::WaitForSeconds gap(step);
    co_await gap;
    if (!self) co_return;
  }
  // The belt has its final colours by now, so it can move again without waiting for the lineups.
  if (TransportCenter::cur) TransportCenter::cur->StartMinionTransport(nullptr);
  if (Conveyor::cur) {
    Conveyor::cur->RefreshTrayDic();
    Conveyor::cur->Resume();
  }
  // The lineups are numbered after the belt's rows, lineup after lineup, and recoloured depth by
  // depth; boarding has resumed meanwhile.
  std::vector<size_t> firstNumber;
  // With 4 belt rows and lineups of 3 and 2, the first numbers are 4 and 7 and the depth is 3; the
  // second row of the second lineup takes targets[8].
  size_t number = conveyorRows.size();
  size_t depth = 0;
  for (const auto& list : lineups) {
    firstNumber.push_back(number);
    number += list.size();
    depth = std::max(depth, list.size());
  }
  for (size_t d = 0; d < depth; ++d) {
    for (size_t l = 0; l < lineups.size(); ++l) {
      const size_t n = firstNumber[l] + d;
      // Lineups differ in length and there may be fewer targets than rows, so both bounds are
      // tested before indexing.
      if (d < lineups[l].size() && n < maxIndex && lineups[l][d]) lineups[l][d]->ChangeColor(targets[n]);
    }
    // One wait per depth, so all lineups change side by side, whereas the belt waits after each
    // row.
    engine::WaitForSeconds gap(step);
    co_await gap;
    if (!self) co_return;
  }
  if (TransportCenter::cur) TransportCenter::cur->IsGamePlaying = true;
}

}  // namespace Game::Scripts::Bus
