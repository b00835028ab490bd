/*
 * Chooses the colours of the next passenger rows and keeps the vehicle lists that this choice
 * reads. CallOfDuty gathers vehicles, set-aside data and tunnel data, ExtractColorData merges and
 * orders their rows, and ProcessPenaltyColor removes the rows already served. IsBusTaken ties the
 * paths together: a vehicle is marked when its colours are handed out, and both CallOfDuty and the
 * high-weight path pass over marked vehicles. The station's generator makes the order of draws
 * part of the result, so an added or moved draw changes a seeded level.
 */
#include "passengers/BusStation.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

namespace {
int RowsOf(const std::vector<engine::Ref<Bus>>& list) {
  int sum = 0;
  for (const auto& b : list)
    if (b) sum += b->GetTrueMinionNum();
  return sum;
}
int MinMinionPerCall() { return Config::cur ? Config::cur->minionsPerCall : 21; }
}  // namespace

std::string BusColorData::ToString() const { return std::string(EnumName(color)) + "  " + std::to_string(num); }

// The method is const because only the vehicles behind the handles change. CallOfDuty runs it
// after the free walk, so a vehicle that drops to Weight 0 here joins that walk in a later call at
// the earliest, though this call's last-chance walks already see the lower weight.
void BusColorDataWithBackTrack::DecreaseWeight() const {
  for (const auto& b : backTrackList)
    if (b && !b->IsOutOfTunnel) --b->Weight;
}

// Without a prior SeedGenerator the seed is drawn from the engine's generator on first use.
engine::SystemRandom& BusStation::Rng() {
  if (!rng_) rng_.emplace(engine::Random::Range(0, 0x7fffffff));
  return *rng_;
}

bool BusStation::IsAllTunnelOutOfData() const {
  return std::all_of(activeTunnels.begin(), activeTunnels.end(),
                     [](const engine::Ref<BusTunnel>& t) { return !t || t->IsOutOfData; });
}

bool BusStation::CallOfDuty(std::vector<JunkColor>& menAtWar) {
  const int n = MinMinionPerCall();
  // Each repetition marks vehicles taken or finds no penalty left to remove, so this ends.
  for (;;) {
    menAtWar.clear();
    if (activeBus.empty() && AwaitForFetchDataBus.empty() && IsAllTunnelOutOfData()) return false;

    std::vector<engine::Ref<Bus>> list;
    for (auto it = anchorPoints.begin(); it != anchorPoints.end(); ++it) {
      if (it->anchorPoint > MovedBus) continue;
      // The handle is copied before the erase, which invalidates the iterator; the loop then has
      // to end at the break. The anchor is used up even when its vehicle is gone or already taken.
      engine::Ref<Bus> bus = it->bus;
      anchorPoints.erase(it);
      if (bus && !bus->IsBusTaken) {
        bus->IsBusTaken = true;
        list.push_back(bus);
      }
      break;
    }

    int sum = 0;
    for (const auto& b : activeBus) {
      // The sum is tested before a vehicle is added, so the walk can overshoot: with n = 21, a sum
      // of exactly 21 still admits one more vehicle. The anchored vehicle's rows are not part of
      // this sum.
      if (sum > n) break;
      if (!b || b->IsBusTaken || b->Weight != 0) continue;
      b->IsBusTaken = true;
      list.push_back(b);
      sum += b->GetTrueMinionNum();
    }

    int rows = RowsOf(list);
    while (!AwaitForFetchDataBus.empty() && rows <= n) {
      // The entry is copied because the erase on the next line would leave a reference to the
      // front dangling.
      BusColorDataWithBackTrack entry = AwaitForFetchDataBus.front();
      AwaitForFetchDataBus.erase(AwaitForFetchDataBus.begin());
      entry.DecreaseWeight();
      AwaitBusDatas.push_back(entry.GetColorData());
      rows += entry.num;
    }

    // Only vehicle rows count here, so set-aside rows taken above do not prevent the last chance.
    // Its own sum starts at 0: a list of 20 rows can still gain more than 21 others.
    if (RowsOf(list) <= n) {
      int chance = 0;
      auto walk = [&](auto&& accept) {
        for (const auto& b : activeBus) {
          if (chance > n) break;
          if (!b || b->IsBusTaken || !accept(*b)) continue;
          b->IsBusTaken = true;
          list.push_back(b);
          chance += b->GetTrueMinionNum();
        }
      };
      walk([](const Bus& b) { return b.Weight == 1; });
      walk([](const Bus& b) { return b.Weight == 2; });
      walk([](const Bus&) { return true; });
    }

    if (!activeTunnels.empty()) {
      // Each pass hands out data or marks a tunnel out of data, so this ends.
      int tunnelRows = RowsOf(list);
      // The limit is strict, unlike the one for the last chance: with exactly 21 vehicle rows no
      // tunnel is asked.
      while (tunnelRows < n && !IsAllTunnelOutOfData()) {
        for (const auto& t : activeTunnels) {
          if (!t) continue;
          BusColorData d = t->HandOutData(false);
          if (d.num > 0) {
            AwaitBusDatas.push_back(d);
            tunnelRows += d.num;
          }
          if (tunnelRows >= n) break;
        }
      }
    }

    if (!list.empty() || !AwaitBusDatas.empty()) menAtWar = ExtractColorData(list);

    // The removal must run first, since it is what can empty the list. A list that was empty
    // beforehand loses nothing, so the call returns true instead of repeating.
    if (ProcessPenaltyColor(menAtWar, true) && menAtWar.empty()) continue;
    return true;
  }
}

std::vector<JunkColor> BusStation::ExtractColorData(const std::vector<engine::Ref<Bus>>& busList) {
  std::vector<BusColorData> datas;
  for (const auto& b : busList) {
    if (!b) continue;
    b->IsBusTaken = true;
    datas.push_back(b->GetColorData());
  }
  datas.insert(datas.end(), AwaitBusDatas.begin(), AwaitBusDatas.end());
  // Emptied at once, or the next call would hand out the same rows again.
  AwaitBusDatas.clear();
  std::vector<BusColorData> merged = MergeBusColorData(datas);
  const LevelDataFragment* store = LevelDataFragment::cur.get();
  if (store && store->gameData.level == 0) return RawMinions(merged);
  return MixMinions(merged);
}

// Blue 4, School 6, Blue 8 becomes Blue 12, School 6.
std::vector<BusColorData> BusStation::MergeBusColorData(const std::vector<BusColorData>& datas) {
  std::vector<BusColorData> merged;
  for (const auto& d : datas) {
    auto it = std::find_if(merged.begin(), merged.end(), [&](const BusColorData& m) { return m.color == d.color; });
    if (it == merged.end())
      merged.push_back(d);
    else
      it->num += d.num;
  }
  return merged;
}

std::vector<JunkColor> BusStation::RawMinions(const std::vector<BusColorData>& merged) {
  std::vector<JunkColor> out;
  // A negative num is raised to 0, because the cast to size_t would turn it into a huge count.
  for (const auto& d : merged) out.insert(out.end(), static_cast<size_t>(std::max(d.num, 0)), d.color);
  return out;
}

// Only 11 rows or more cost a draw; the upper bound 7 is exclusive. The fixed cuts split 10 into 8
// and 2, and 7 into 3, 3 and 1. For a positive n the result lies between 1 and n, which is what
// ends the loop in MixMinions and keeps every chunk non-empty.
int BusStation::NextChunkSize(int n) {
  if (n >= 11) return Rng().Next(3, 7);
  if (n >= 8) return n - 2;
  if (n == 7) return 3;
  if (n >= 3) return n - 1;
  return n;
}

// Twelve rows of one colour with a first draw of 5 leave 7, so the chunks are 5, 3, 3 and 1. Whole
// chunks are shuffled, not single rows, so short runs of a colour survive.
std::vector<JunkColor> BusStation::MixMinions(const std::vector<BusColorData>& merged) {
  std::vector<std::vector<JunkColor>> chunks;
  for (const auto& d : merged) {
    for (int left = d.num; left > 0;) {
      int size = NextChunkSize(left);
      chunks.emplace_back(static_cast<size_t>(size), d.color);
      left -= size;
    }
  }
  Shuffle(chunks);
  return SpaceChunks(chunks);
}

// Needs non-empty chunks, since it reads the front of each. One forward pass swaps only with later
// chunks, so pairs already settled stay settled, but the tail can keep equal neighbours: Blue,
// Blue, Blue, School becomes Blue, School, Blue, Blue.
std::vector<JunkColor> BusStation::SpaceChunks(std::vector<std::vector<JunkColor>>& chunks) {
  for (size_t i = 0; i + 1 < chunks.size(); ++i) {
    if (chunks[i].front() != chunks[i + 1].front()) continue;
    for (size_t j = i + 2; j < chunks.size(); ++j) {
      if (chunks[j].front() != chunks[i].front()) {
        std::swap(chunks[j], chunks[i + 1]);
        break;
      }
    }
  }
  std::vector<JunkColor> out;
  for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

std::vector<JunkColor> BusStation::MixMinionsSuperHard(const std::vector<BusColorData>& merged) {
  if (merged.size() == 1) return RawMinions(merged);
  std::vector<JunkColor> normal, special;
  for (const auto& d : merged) {
    std::vector<JunkColor>& into = IsNormalColor(d.color) ? normal : special;
    into.insert(into.end(), static_cast<size_t>(std::max(d.num, 0)), d.color);
  }
  Shuffle(normal);
  normal.insert(normal.end(), special.begin(), special.end());
  return normal;
}

// Each entry is a debt paid from the front of the list. With num 5 and three matching rows, the
// three go and the entry stays with 2 for a later list. When isTruncateSpecial is false, debts in
// special colours are left untouched.
bool BusStation::ProcessPenaltyColor(std::vector<JunkColor>& colorList, bool isTruncateSpecial) {
  if (PenaltyColorData.empty()) return false;
  bool removed = false;
  for (auto& entry : PenaltyColorData) {
    if (!isTruncateSpecial && !IsNormalColor(entry.color)) continue;
    int count = 0;
    while (count < entry.num) {
      auto it = std::find(colorList.begin(), colorList.end(), entry.color);
      if (it == colorList.end()) break;
      colorList.erase(it);
      ++count;
    }
    entry.num -= count;
    removed = removed || count > 0;
  }
  // Paid entries are dropped only after the loop, because erasing inside it would invalidate the
  // iteration.
  std::erase_if(PenaltyColorData, [](const BusColorData& d) { return d.num <= 0; });
  return removed;
}

void BusStation::CheckHighWeightPoint() {
  if (HighWeightCount < highWeightConfig.anchorPoint) return;
  HighWeightCount = 0;
  int times = std::max(highWeightConfig.busCount, 1);
  bool called = false;
  for (int i = 0; i < times; ++i) {
    if (!TrySpawnHighWeightBus()) break;
    called = true;
  }
  // The rows went to the front of the waiting colours; feed them now, as after a call, or they
  // would wait for a call that only comes once the queue is empty.
  if (called && ParkingLot::cur) ParkingLot::cur->FeedFromAwaitQueue();
}

// The first vehicle that reaches minWeight wins, not the heaviest: with minWeight 5, weights 3, 6,
// 9 give the 6, while 3, 4, 2 give the 4. Anchored vehicles are left for their own anchor point.
bool BusStation::TrySpawnHighWeightBus() {
  auto anchored = [this](const Bus* b) {
    return std::any_of(anchorPoints.begin(), anchorPoints.end(),
                       [b](const AnchorPoint& a) { return a.bus.get() == b; });
  };
  Bus* chosen = nullptr;
  for (const auto& b : activeBus) {
    if (!b || b->IsBusTaken || anchored(b.get())) continue;
    if (b->Weight >= highWeightConfig.minWeight) {
      chosen = b.get();
      break;
    }
    if (!chosen || b->Weight > chosen->Weight) chosen = b.get();
  }
  if (!chosen) return false;
  // The mark makes the next round of CheckHighWeightPoint choose a different vehicle.
  chosen->IsBusTaken = true;
  if (ParkingLot::cur) ParkingLot::cur->AddMinionToAwaitQueue(chosen->GetColorData());
  return true;
}

void BusStation::RemoveGround(Bus* bus) {
  groundBus.erase(std::remove_if(groundBus.begin(), groundBus.end(),
                                 [bus](const engine::Ref<Bus>& b) { return !b || b.get() == bus; }),
                  groundBus.end());
}

void BusStation::RemoveFromActiveBuses(Bus* bus, const std::function<void()>& onAllBusRemoved) {
  if (bus && (bus->IsBusTaken || !bus->IsStayOnBusZone))
    activeBus.erase(
        std::remove_if(activeBus.begin(), activeBus.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; }),
        activeBus.end());
  // Runs on every call that finds the list empty, even one that removed nothing, so a callback
  // given here can run more than once.
  if (onAllBusRemoved && activeBus.empty()) onAllBusRemoved();
}

void BusStation::RemoveFromGroundBuses(Bus* bus) {
  if (bus && !bus->IsStayOnBusZone) RemoveGround(bus);
}

void BusStation::CheckGrayBus() {
  std::vector<engine::Ref<Bus>> grays = GrayBuses;  // a turn may change the station's lists
  for (auto& b : grays)
    if (b && b->IsGrayBus && b->IsClearAllNextNode()) b->TurnBackNormalFromGray();
}

}  // namespace Game::Scripts::Bus
