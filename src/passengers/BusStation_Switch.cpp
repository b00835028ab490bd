// The refresh booster: the ground vehicles exchange their colour data within each size.
#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/level/Config.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "framework/AudioManager.h"
#include "passengers/AgentRow.h"
#include "passengers/BusStation.h"
#include "passengers/TrafficRecord.h"
#include "passengers/TransportCenter.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

namespace {

// The result indexes the three size groups of the shuffle and also sets the recolouring order:
// cars, vans, then the rest.
int SizeOf(const Bus& bus) {
  switch (bus.busType) {
    case BusType::Car:
      return 0;
    case BusType::Van:
      return 1;
    default:
      return 2;  // a double-decker counts as a bus
  }
}

}  // namespace

bool BusStation::IsVipBusAble() const {
  const ParkSlot* vip = ParkingLot::cur ? ParkingLot::cur->GetVipSlot() : nullptr;
  return vip && !vip->AssignedBus;
}

// The vehicles' data change at once in this method; RefreshAnimation only shows the result
// afterwards. Data are exchanged through a snapshot, because writing from vehicle to vehicle would
// overwrite values still to be read.
void BusStation::BoosterUltraRandomColor() {
  if (LevelDataFragment::cur) LevelDataFragment::cur->IsUsedAnyBooster = true;
  if (PlayerRecordDataFragment::cur) PlayerRecordDataFragment::cur->MarkLastUsedBoosterLevelIndex();
  if (GrandManager::ins) GrandManager::ins->BoosterUsedIngameNum += 1;
  if (TransportCenter::cur) TransportCenter::cur->IsGamePlaying = false;

  std::vector<SwitchData> snapshot;
  std::vector<int> positions[3];
  for (size_t k = 0; k < groundBus.size(); ++k) {
    const Bus* bus = groundBus[k].get();
    // A missing vehicle still gets an entry, so snapshot and groundBus share their indices; it is
    // left out of positions and takes no part in the exchange.
    snapshot.push_back(bus ? SwitchData{bus->IsBusTaken, bus->IsBusCarPartTaken, bus->IsBusVanPartTaken, bus->color}
                           : SwitchData{});
    if (bus) positions[SizeOf(*bus)].push_back(static_cast<int>(k));
  }

  bool hasTarget = true;
  JunkColor target = JunkColor::Blue;
  if (ParkingLot* lot = ParkingLot::cur.get(); lot && lot->isSingleLine) {
    hasTarget = !lot->MinionRowQueue.empty() && lot->MinionRowQueue.back();
    if (hasTarget) target = lot->MinionRowQueue.back()->rowColor;
  }

  std::vector<int> shuffled[3];
  for (int s = 0; s < 3; ++s) {
    // The vehicle at positions[s][k] receives the data of the one at shuffled[s][k]. With
    // positions 0, 2, 5 and shuffled 5, 0, 2, vehicle 2 gets the data of vehicle 0.
    shuffled[s] = positions[s];
    Shuffle(shuffled[s]);
    bool allOwn = true;
    for (size_t k = 0; k < shuffled[s].size(); ++k)
      if (snapshot[static_cast<size_t>(shuffled[s][k])].color != snapshot[static_cast<size_t>(positions[s][k])].color)
        allOwn = false;
    // When the shuffle gave everyone their own colour, a shift by one changes at least one vehicle
    // unless the whole group has a single colour.
    if (allOwn && shuffled[s].size() > 1) std::rotate(shuffled[s].begin(), shuffled[s].begin() + 1, shuffled[s].end());
  }

  // The colour guarantee: in the first size that has both, the latest free vehicle takes the latest
  // incoming data of the waiting row's colour. Without such a size, the vehicle that receives the
  // colour (the latest, in the last size that has one) moves into the last vacated place of its
  // size, when one is recorded.
  Bus* toReplace = nullptr;
  if (hasTarget) {
    bool swapped = false;
    for (int s = 0; s < 3 && !swapped; ++s) {
      int withTarget = -1;
      int free = -1;
      for (size_t k = 0; k < positions[s].size(); ++k) {
        if (snapshot[static_cast<size_t>(shuffled[s][k])].color == target) withTarget = static_cast<int>(k);
        Bus* bus = groundBus[static_cast<size_t>(positions[s][k])].get();
        if (bus && bus->IsClearAllNextNode()) free = static_cast<int>(k);
        // Tested after each k, so "latest" means the latest seen so far. With free vehicles at 0
        // and 3 and the colour at 1, the swap happens at k = 1 with vehicle 0, and 3 is never
        // looked at. Equal indices swap with themselves: that vehicle already gets the colour.
        if (withTarget >= 0 && free >= 0) {
          std::swap(shuffled[s][static_cast<size_t>(withTarget)], shuffled[s][static_cast<size_t>(free)]);
          swapped = true;
          break;
        }
      }
      if (withTarget >= 0)
        toReplace = groundBus[static_cast<size_t>(positions[s][static_cast<size_t>(withTarget)])].get();
    }
    // The block above records a vehicle even in the size that swapped, so the record is cleared
    // once the colour has reached a free vehicle.
    if (swapped) toReplace = nullptr;
  }

  for (int s = 0; s < 3; ++s)
    for (size_t k = 0; k < positions[s].size(); ++k) {
      // No null test is needed, since positions lists only vehicles that exist.
      Bus* bus = groundBus[static_cast<size_t>(positions[s][k])].get();
      const SwitchData& data = snapshot[static_cast<size_t>(shuffled[s][k])];
      // The taken marks travel with the colour, because they say whether that colour's rows were
      // already handed out. Left behind, they could make one colour be called twice and another
      // not at all.
      bus->IsBusTaken = data.isBusTaken;
      bus->IsBusCarPartTaken = data.isBusCarTaken;
      bus->IsBusVanPartTaken = data.isBusVanTaken;
      bus->color = data.color;
    }
  if (toReplace && TrafficRecord::cur) TrafficRecord::cur->ReplaceCar(toReplace);
  StartCoroutine(RefreshAnimation());
}

engine::Routine BusStation::RefreshAnimation() {
  engine::Ref<BusStation> self(this);
  for (int i = 0; i < 3; ++i) {
    co_yield nullptr;
    if (!self) co_return;
  }
  engine::WaitForSeconds start(0.18f);
  co_await start;
  if (!self) co_return;
  if (AudioManager::ins) {
    AudioManager::ins->PlaySound(SoundType::BoosterRefreshStart);
    AudioManager::ins->MakeVibrate(HapticTypes::HeavyImpact);
  }
  // The routine walks its own copy, since groundBus can lose entries during the waits and that
  // would break the loop.
  std::vector<engine::Ref<Bus>> buses = self->groundBus;
  for (auto& bus : buses)
    if (bus && JunkPile::ins) JunkPile::ins->ChangeToRainBow(bus.get(), bus->color);
  engine::WaitForSeconds rainbow(1.614f);
  co_await rainbow;
  if (!self) co_return;
  const float step = Config::cur ? Config::cur->delayBetweenSwapCarBooster : 0.024f;
  for (int s = 0; s < 3; ++s)
    for (auto& bus : buses) {
      // A vehicle can vanish while the routine waits, so its handle is tested on each pass.
      if (!bus || SizeOf(*bus) != s) continue;
      if (JunkPile::ins) JunkPile::ins->ChangeColor(bus.get(), bus->color);
      bus->Jiggle();
      if (AudioManager::ins) {
        AudioManager::ins->PlaySound(SoundType::MinionOnBoard);
        AudioManager::ins->MakeVibrate(HapticTypes::LightImpact);
      }
      // The wait comes once per vehicle, so the time grows with their number: 30 vehicles at 0.024
      // need at least 0.72 seconds.
      engine::WaitForSeconds gap(step);
      co_await gap;
      if (!self) co_return;
    }
  // Play resumes only after the last vehicle shows its new colour, so no tap meets a board whose
  // look and data differ.
  if (TransportCenter::cur) TransportCenter::cur->IsGamePlaying = true;
}

}  // namespace Game::Scripts::Bus
