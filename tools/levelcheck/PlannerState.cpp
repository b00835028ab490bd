/*
 * An untimed model of the game that the planner can copy, play and hash. TakeSnapshot reads the
 * loaded level into a fixed PlannerLevel and a changing PlannerState, in which vehicles are
 * indexes into one shared list. Tap moves vehicles off the board into slots, then Settle boards
 * rows and makes the station's calls until nothing moves, and decides whether the state is won,
 * lost or still playing. Calls are mixed with random draws, so the snapshot also tries to recover
 * the station's generator by matching a probe against candidate seeds.
 */
#include "levelcheck/PlannerState.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "board/LevelDataFragment.h"
#include "board/items/ItemMold.h"
#include "board/level/BusLevelSO.h"
#include "board/level/Config.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusAutoMove.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "levelsim/LevelSim.h"
#include "passengers/AgentRow.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"

namespace velorim::levelcheck {

using namespace Game::Scripts::Bus;

namespace {

constexpr int kRowSeats = 4;  // Bus::seatMultiply

// 64-bit FNV-1a, fed the eight bytes of each value lowest first, so the result does not depend on
// the machine's byte order.
struct Fnv {
  uint64_t h = 0xcbf29ce484222325ull;
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 0x100000001b3ull;
    }
  }
};

}  // namespace

// Waiting rows are not counted. AddColors and FeedFromAwait hold this sum against the tray count,
// so rows in lineups use up the allowance even while trays are free.
int PlannerState::RowsInSight() const {
  int n = static_cast<int>(belt.size());
  for (const auto& l : lineups) n += static_cast<int>(l.size());
  return n;
}

uint64_t PlannerState::Hash(const PlannerLevel& level) const {
  Fnv f;
  // Weight takes the low 16 bits, masked so that a negative one cannot spill into the onBoard and
  // taken bits above it.
  for (size_t i = 0; i < weight.size(); ++i)
    f.Add(static_cast<uint64_t>(weight[i] & 0xffff) | static_cast<uint64_t>(onBoard[i]) << 16 |
          static_cast<uint64_t>(taken[i]) << 17);
  // The size is enough for activeBus: MoveOut takes a vehicle off that list and clears its onBoard
  // bit, hashed above, in the same step.
  f.Add(activeBus.size());
  f.Add(anchors.size());
  for (const PlanFetch& e : fetch) f.Add(static_cast<uint64_t>(e.num) << 32 | static_cast<uint32_t>(e.color));
  // Markers like this one close lists of varying length, so a value at the end of one list cannot
  // pass for the first value of the next.
  f.Add(0xfe7c);
  f.Add(static_cast<uint64_t>(movedBus) << 32 | static_cast<uint32_t>(highWeightCount));
  // Stands in for the generator's position: after a different number of draws the next call would
  // be cut and shuffled differently. This holds only while Mix counts each draw it makes.
  f.Add(static_cast<uint64_t>(draws));
  for (JunkColor c : await) f.Add(static_cast<uint32_t>(c));
  f.Add(0xa3a1);
  std::vector<JunkColor> sorted = belt;
  std::sort(sorted.begin(), sorted.end());
  for (JunkColor c : sorted) f.Add(static_cast<uint32_t>(c));
  for (const auto& l : lineups) {
    f.Add(0x11e);
    for (JunkColor c : l) f.Add(static_cast<uint32_t>(c));
  }
  // Which slot a vehicle stands in changes nothing; the duty order matters only among vehicles
  // of one colour (the first with room takes the row).
  std::vector<std::pair<int, int>> parked;
  for (const PlanSlot& slot : slots) parked.push_back({slot.vehicle, slot.filled});
  std::sort(parked.begin(), parked.end());
  // An empty slot is vehicle -1, so adding 1 keeps it at 0 and apart from vehicle 0, which becomes
  // 1.
  for (const auto& [v, filled] : parked) f.Add(static_cast<uint64_t>(v + 1) << 32 | static_cast<uint32_t>(filled));
  f.Add(0xd0d0);
  std::vector<int> byColor = duty;
  std::stable_sort(byColor.begin(), byColor.end(), [&](int a, int b) {
    return level.vehicles[static_cast<size_t>(a)].color < level.vehicles[static_cast<size_t>(b)].color;
  });
  for (int d : byColor) f.Add(static_cast<uint64_t>(d));
  for (int16_t m : mouldRemain) f.Add(static_cast<uint64_t>(m & 0xffff));
  f.Add(static_cast<uint64_t>(outcome));
  return f.h;
}

// ---- the model ----------------------------------------------------------------------------------

std::vector<int> PlannerModel::Actions(const PlannerState& s) const {
  // Collects the vehicles a player may tap now, in ascending index order, which the planner uses
  // to break ties. A finished state has none. Blockers, moulds and locks are checked against the
  // current state, so a vehicle becomes available as soon as what held it is gone.
  std::vector<int> out;
  if (s.outcome != PlannerState::Outcome::Playing) return out;
  int freeSlots = 0;
  for (const PlanSlot& slot : s.slots) freeSlots += slot.vehicle < 0 ? 1 : 0;
  for (size_t i = 0; i < level_.vehicles.size(); ++i) {
    const PlanVehicle& v = level_.vehicles[i];
    if (!s.onBoard[i] || !v.tappable) continue;
    if (v.mould >= 0 && s.mouldRemain[static_cast<size_t>(v.mould)] > 0) continue;
    if (std::any_of(v.blockers.begin(), v.blockers.end(), [&](int b) { return s.onBoard[static_cast<size_t>(b)]; }))
      continue;
    // 0 means no lock. Otherwise the vehicle stays held while one with the key of the same pair is
    // on the board.
    if (v.lockOf) {
      bool keyOnBoard = false;
      for (size_t k = 0; k < level_.vehicles.size(); ++k)
        if (level_.vehicles[k].keyOf == v.lockOf && s.onBoard[k]) keyOnBoard = true;
      if (keyOnBoard) continue;
    }
    // A vehicle that tows another needs two slots, because Tap moves both out before anything
    // boards.
    if (freeSlots < (v.towed >= 0 ? 2 : 1)) continue;
    out.push_back(static_cast<int>(i));
  }
  return out;
}

// Rows of the vehicle's colour in sight, less the whole rows that parked vehicles of that colour
// can still take. With 5 red rows and a parked red vehicle with 8 seats left, the result is 5 - 8
// / 4 = 3. It can go below zero: 1 row against 12 free seats gives -2, which merely sorts that tap
// last.
int PlannerModel::RidingRows(const PlannerState& s, int v) const {
  const JunkColor c = level_.vehicles[static_cast<size_t>(v)].color;
  int rows = static_cast<int>(std::count(s.belt.begin(), s.belt.end(), c));
  for (const auto& l : s.lineups) rows += static_cast<int>(std::count(l.begin(), l.end(), c));
  for (size_t k = 0; k < s.slots.size(); ++k)
    if (s.slots[k].vehicle >= 0 && level_.vehicles[static_cast<size_t>(s.slots[k].vehicle)].color == c)
      rows -= SeatsLeft(s, static_cast<int>(k), c) / kRowSeats;
  return rows;
}

// Appends exactly one entry, so callers may read datas.front(). For a double-decker it also
// changes fetch, so it must run once per vehicle; callers mark the vehicle taken for that reason.
void PlannerModel::ColorData(PlannerState& s, int v, std::vector<BusColorData>& datas) const {
  const PlanVehicle& pv = level_.vehicles[static_cast<size_t>(v)];
  // A double-decker's colour data is its first deck; reading it sets the second deck aside.
  if (pv.doubleDeck) s.fetch.push_back({6, pv.secondColor, {}});
  datas.push_back({pv.dataRows, pv.color});
}

// Takes a vehicle off the board and parks it in the first empty slot. The caller must have made
// sure that a slot is free, since none is checked for here.
void PlannerModel::MoveOut(PlannerState& s, int v) const {
  const size_t i = static_cast<size_t>(v);
  const PlanVehicle& pv = level_.vehicles[i];
  // Vehicles behind this one lose a weight point once its rows are dealt with. If the station has
  // called it, that is now; if not, its rows are set aside and the point goes when Call fetches
  // the entry.
  if (s.taken[i]) {
    for (int b : pv.backTrack) --s.weight[static_cast<size_t>(b)];
  } else {
    std::vector<BusColorData> datas;
    ColorData(s, v, datas);
    s.fetch.push_back({datas.front().num, datas.front().color, pv.backTrack});
    s.taken[i] = 1;
  }
  s.onBoard[i] = 0;
  std::erase(s.activeBus, v);
  // Moulds are counted before HighWeightPoint, so a mould opened by this move has already dropped
  // its boost when vehicles are compared by weight.
  CountMoulds(s, v);
  ++s.movedBus;
  ++s.highWeightCount;
  HighWeightPoint(s);
  for (PlanSlot& slot : s.slots)
    if (slot.vehicle < 0) {
      slot.vehicle = v;
      slot.filled = 0;
      s.duty.push_back(v);
      break;
    }
}

void PlannerModel::AutoMoves(PlannerState& s) const {
  // A move-out raises the event again: the loop starts over after each one.
  for (bool moved = true; moved;) {
    moved = false;
    if (std::none_of(s.slots.begin(), s.slots.end(), [](const PlanSlot& p) { return p.vehicle < 0; })) return;
    // The scan restarts at index 0, so a vehicle freed by a later one is still found. It ends
    // because each round clears one onBoard flag or moves nothing.
    for (size_t i = 0; i < level_.vehicles.size() && !moved; ++i) {
      const PlanVehicle& v = level_.vehicles[i];
      if (!v.autoMove || !s.onBoard[i]) continue;
      if (std::any_of(v.blockers.begin(), v.blockers.end(), [&](int b) { return s.onBoard[static_cast<size_t>(b)]; }))
        continue;
      MoveOut(s, static_cast<int>(i));
      moved = true;
    }
  }
}

// Counts one departure towards the closed moulds it matters to. With 2 remaining, the first such
// departure leaves 1 and changes nothing more; the second reaches 0 and takes the boost off the
// covered vehicles. Open moulds are skipped at the top, so the boost comes off just once.
void PlannerModel::CountMoulds(PlannerState& s, int v) const {
  for (size_t m = 0; m < level_.moulds.size(); ++m) {
    int16_t& remain = s.mouldRemain[m];
    if (remain <= 0) continue;
    const PlanMould& mould = level_.moulds[m];
    const bool counts =
        mould.kind == PlanMould::Kind::Count ||
        (mould.kind == PlanMould::Kind::Color && level_.vehicles[static_cast<size_t>(v)].color == mould.target) ||
        (mould.kind == PlanMould::Kind::Key && std::find(mould.keys.begin(), mould.keys.end(), v) != mould.keys.end());
    if (!counts || --remain > 0) continue;
    for (int b : mould.vehicles) s.weight[static_cast<size_t>(b)] -= ItemMold::BOOST_WEIGHT;
  }
}

// After anchorPoint departures, calls heavy vehicles out of turn and restarts the count. Vehicles
// already called or held by an anchor are passed over.
void PlannerModel::HighWeightPoint(PlannerState& s) const {
  const HighWeightConfig& hw = level_.highWeight;
  if (s.highWeightCount < hw.anchorPoint) return;
  s.highWeightCount = 0;
  bool called = false;
  for (int t = 0; t < std::max(hw.busCount, 1); ++t) {
    int chosen = -1;
    for (int b : s.activeBus) {
      const size_t bi = static_cast<size_t>(b);
      if (s.taken[bi]) continue;
      if (std::any_of(s.anchors.begin(), s.anchors.end(), [b](const auto& a) { return a.first == b; })) continue;
      // The first vehicle at or above minWeight is taken at once; otherwise the heaviest wins, the
      // earlier one on a tie. With minWeight 10, weights 3, 12, 20 pick the 12, and weights 3, 7,
      // 7 pick the first 7.
      if (s.weight[bi] >= hw.minWeight) {
        chosen = b;
        break;
      }
      if (chosen < 0 || s.weight[bi] > s.weight[static_cast<size_t>(chosen)]) chosen = b;
    }
    if (chosen < 0) break;
    s.taken[static_cast<size_t>(chosen)] = 1;
    std::vector<BusColorData> datas;
    ColorData(s, chosen, datas);
    // These rows go in front of those already waiting, so a second vehicle picked in the same
    // round ends up ahead of the first.
    for (int r = 0; r < datas.front().num; ++r) s.await.push_front(datas.front().color);
    called = true;
  }
  if (called) FeedFromAwait(s);
}

// Picks the vehicles for one call and returns their rows as colours. The order is one due anchor,
// then weight 0, then set-aside entries, then heavier vehicles. False means the station has
// nothing left to list or fetch; true can still come with no colours, when the listed vehicles
// have all been called.
bool PlannerModel::Call(PlannerState& s, std::vector<JunkColor>& colors) const {
  const int n = level_.minionsPerCall;
  colors.clear();
  if (s.activeBus.empty() && s.fetch.empty()) return false;
  std::vector<int> list;
  for (auto it = s.anchors.begin(); it != s.anchors.end(); ++it) {
    // An anchor is due once enough vehicles have moved out. At most one is used per call: the
    // break follows the erase, which would otherwise leave the iterator invalid. An anchor whose
    // vehicle has left or was already called is dropped without adding rows.
    if (it->second > s.movedBus) continue;
    const int b = it->first;
    s.anchors.erase(it);
    if (s.onBoard[static_cast<size_t>(b)] && !s.taken[static_cast<size_t>(b)]) {
      s.taken[static_cast<size_t>(b)] = 1;
      list.push_back(b);
    }
    break;
  }
  auto rowsOf = [&] {
    int sum = 0;
    for (int b : list) sum += level_.vehicles[static_cast<size_t>(b)].rows;
    return sum;
  };
  int sum = 0;
  for (int b : s.activeBus) {
    // Tested before adding, so the vehicle that crosses the limit is still taken: with n = 21 and
    // 10 rows each, the sums run 10, 20, 30 and three vehicles are called.
    if (sum > n) break;
    const size_t bi = static_cast<size_t>(b);
    if (s.taken[bi] || s.weight[bi] != 0) continue;
    s.taken[bi] = 1;
    list.push_back(b);
    sum += level_.vehicles[bi].rows;
  }
  std::vector<BusColorData> setAside;
  int rows = rowsOf();
  while (!s.fetch.empty() && rows <= n) {
    PlanFetch e = s.fetch.front();
    s.fetch.erase(s.fetch.begin());
    // Pays the weight point that MoveOut postponed, before the walks below look at the weights
    // again.
    for (int b : e.backTrack) --s.weight[static_cast<size_t>(b)];
    setAside.push_back({e.num, e.color});
    rows += e.num;
  }
  // Looks at the vehicles in the list alone; rows from set-aside entries do not keep the walks
  // from running. The three walks share one count that starts at 0, so the lightest vehicles use
  // it up first.
  if (rowsOf() <= n) {
    int chance = 0;
    auto walk = [&](auto&& accept) {
      for (int b : s.activeBus) {
        if (chance > n) break;
        const size_t bi = static_cast<size_t>(b);
        if (s.taken[bi] || !accept(s.weight[bi])) continue;
        s.taken[bi] = 1;
        list.push_back(b);
        chance += level_.vehicles[bi].rows;
      }
    };
    walk([](int w) { return w == 1; });
    walk([](int w) { return w == 2; });
    walk([](int) { return true; });
  }
  if (list.empty() && setAside.empty()) return true;
  std::vector<BusColorData> datas;
  // Second decks are put into fetch here, after the loop that empties it, so they wait for a later
  // call.
  for (int b : list) ColorData(s, b, datas);
  datas.insert(datas.end(), setAside.begin(), setAside.end());
  const std::vector<BusColorData> merged = BusStation::MergeBusColorData(datas);
  // Raw calls skip Mix and so make no draws.
  colors = level_.rawCalls ? BusStation::RawMinions(merged) : Mix(s, merged);
  return true;
}

// Cuts each colour into chunks, shuffles them and has the station's own SpaceChunks lay them out.
// All cuts are drawn before the first shuffle draw; ProbeMatches repeats this order, and changing
// it here would give other colours from the same generator.
std::vector<JunkColor> PlannerModel::Mix(PlannerState& s, const std::vector<BusColorData>& merged) const {
  std::vector<std::vector<JunkColor>> chunks;
  for (const BusColorData& d : merged) {
    for (int left = d.num; left > 0;) {
      int size = 0;
      if (left >= 11) {
        size = s.rng.Next(3, 7);
        ++s.draws;
      } else {
        // Ten rows or fewer are cut from a table filled by TakeSnapshot and use no draw.
        size = level_.chunkCut[left];
      }
      chunks.emplace_back(static_cast<size_t>(size), d.color);
      left -= size;
    }
  }
  // A Fisher-Yates shuffle from the back: a random chunk among the first n goes to place n - 1,
  // for n down to 2.
  for (size_t n = chunks.size(); n >= 2; --n) {
    const int k = s.rng.Next(static_cast<int>(n));
    ++s.draws;
    std::swap(chunks[static_cast<size_t>(k)], chunks[n - 1]);
  }
  return BusStation::SpaceChunks(chunks);
}

void PlannerModel::FillLineups(PlannerState& s) const {
  // EnqueueAwaitingMinions: the first lineup with room takes the head colour.
  while (!s.await.empty()) {
    auto it = std::find_if(s.lineups.begin(), s.lineups.end(), [&](const std::deque<JunkColor>& l) {
      return static_cast<int>(l.size()) < level_.lineupCapacity;
    });
    // With all lineups full, or no lineups at all, the rest stay waiting in order.
    if (it == s.lineups.end()) return;
    it->push_back(s.await.front());
    s.await.pop_front();
  }
}

void PlannerModel::AddColors(PlannerState& s, const std::vector<JunkColor>& colors) const {
  // AddMinionToQueue: a colour rides a tray while the rows in sight are under the tray count.
  for (JunkColor c : colors) {
    // With 10 trays, 8 rows in sight and a call of 5, two rows go to the belt and three wait;
    // FillLineups then moves those into lineups with room.
    if (s.RowsInSight() < level_.trayCount)
      s.belt.push_back(c);
    else
      s.await.push_back(c);
  }
  FillLineups(s);
}

// Applies the same tray limit as AddColors to rows that already wait. HighWeightPoint needs it,
// since its rows enter at the front of that queue.
void PlannerModel::FeedFromAwait(PlannerState& s) const {
  while (!s.await.empty() && s.RowsInSight() < level_.trayCount) {
    s.belt.push_back(s.await.front());
    s.await.pop_front();
  }
  FillLineups(s);
}

void PlannerModel::Callout(PlannerState& s) const {
  // The station is not asked while rows still wait. The test must come first because Call marks
  // vehicles taken and empties fetch even if its colours were then ignored.
  if (!s.await.empty()) return;
  std::vector<JunkColor> colors;
  if (Call(s, colors)) AddColors(s, colors);
}

// Both decks share one filled count. The first colour may fill it to 6 * 4 = 24 and the second to
// 12 * 4 = 48, so at 24 filled the first colour has no seats left and the second has 24. A colour
// the vehicle does not carry gets 0.
int PlannerModel::SeatsLeft(const PlannerState& s, int slot, JunkColor c) const {
  const PlanSlot& ps = s.slots[static_cast<size_t>(slot)];
  const PlanVehicle& v = level_.vehicles[static_cast<size_t>(ps.vehicle)];
  int capacity = v.seats;
  if (v.doubleDeck)
    capacity = c == v.secondColor ? 12 * kRowSeats : (c == v.color ? 6 * kRowSeats : 0);
  else if (c != v.color)
    capacity = 0;
  return std::max(capacity - ps.filled, 0);
}

// Matching a slot to a vehicle on duty comes before SeatsLeft, which indexes by the slot's vehicle
// and must not be given an empty slot. Returns -1 when no parked vehicle can take the row.
int PlannerModel::FittingSlot(const PlannerState& s, JunkColor c) const {
  // The first vehicle on duty (registration order) with room for the whole row.
  for (int d : s.duty)
    for (size_t k = 0; k < s.slots.size(); ++k)
      if (s.slots[k].vehicle == d && SeatsLeft(s, static_cast<int>(k), c) >= kRowSeats) return static_cast<int>(k);
  return -1;
}

// Plays the state on until no row can board, alternating between refilling trays from the lineups
// and boarding what fits. The order of the steps decides which calls are made and therefore which
// colours come, so it cannot be rearranged freely.
void PlannerModel::Settle(PlannerState& s) const {
  if (s.outcome != PlannerState::Outcome::Playing) return;
  for (;;) {
    // A free tray takes the head row of the first lineup it passes that has one; that lineup
    // then takes a waiting colour.
    while (static_cast<int>(s.belt.size()) < level_.trayCount) {
      std::deque<JunkColor>* from = nullptr;
      for (int k : level_.trayOrder)
        if (!s.lineups[static_cast<size_t>(k)].empty()) {
          from = &s.lineups[static_cast<size_t>(k)];
          break;
        }
      if (!from) break;
      s.belt.push_back(from->front());
      from->pop_front();
      FillLineups(s);
    }
    // The rows that fit board one after another (a hand-over each, each making its call) before
    // any freed tray has come round to a lineup: the waiting rows move up only after the burst.
    bool boarded = false;
    for (;;) {
      int slot = -1;
      size_t row = 0;
      for (; row < s.belt.size(); ++row)
        if ((slot = FittingSlot(s, s.belt[row])) >= 0) break;
      if (slot < 0) break;
      boarded = true;
      // The row leaves the belt before Callout, so that its tray already counts as free when new
      // colours are placed.
      s.belt.erase(s.belt.begin() + static_cast<std::ptrdiff_t>(row));
      PlanSlot& ps = s.slots[static_cast<size_t>(slot)];
      ps.filled += kRowSeats;
      const PlanVehicle& v = level_.vehicles[static_cast<size_t>(ps.vehicle)];
      Callout(s);
      // A full vehicle leaves both the duty list and its slot before AutoMoves, which may fill
      // that same slot at once. ps stays valid until then, because slots is never resized here.
      if (ps.filled >= v.seats) {
        std::erase(s.duty, ps.vehicle);
        ps.vehicle = -1;
        ps.filled = 0;
        AutoMoves(s);
      }
    }
    // Boarding frees trays, so another round is needed; a round without boarding would repeat
    // itself unchanged.
    if (!boarded) break;
  }
  // Winning depends on rows alone: vehicles still on the board or half full in a slot do not
  // prevent it.
  if (s.RowsInSight() == 0 && s.await.empty()) {
    s.outcome = PlannerState::Outcome::Won;
    return;
  }
  // Lost takes both a full set of slots and a full belt, or no possible tap. Actions must be asked
  // while the outcome is still Playing, since it returns nothing for a finished state.
  const bool freeSlot = std::any_of(s.slots.begin(), s.slots.end(), [](const PlanSlot& p) { return p.vehicle < 0; });
  const bool freeTray = static_cast<int>(s.belt.size()) < level_.trayCount;
  if (!freeSlot && !freeTray)
    s.outcome = PlannerState::Outcome::Lost;  // "OUT OF SLOT"
  else if (Actions(s).empty())
    s.outcome = PlannerState::Outcome::Lost;  // nothing to tap: the player stalls
}

// v must come from Actions for this state. The towed vehicle follows before anything settles, so
// both are parked when the first row looks for a seat.
void PlannerModel::Tap(PlannerState& s, int v) const {
  MoveOut(s, v);
  const int towed = level_.vehicles[static_cast<size_t>(v)].towed;
  if (towed >= 0 && s.onBoard[static_cast<size_t>(towed)]) MoveOut(s, towed);
  AutoMoves(s);
  Settle(s);
}

// ---- the snapshot -------------------------------------------------------------------------------

namespace {

// Values 1 and 2 give pair 1, 3 and 4 give pair 2, and 0 gives 0, which the model reads as neither
// lock nor key.
int PairOf(KeyType k) { return (static_cast<int>(k) + 1) / 2; }

/// Every vehicle the station lists, and the vehicles they name. Mid-level: the parked vehicles too
/// (off the board, their seats still to fill).
std::vector<Bus*> ListedVehicles(const BusStation& station, const ParkingLot& lot) {
  std::vector<Bus*> buses;
  auto add = [&](Bus* b) {
    if (b && std::find(buses.begin(), buses.end(), b) == buses.end()) buses.push_back(b);
  };
  for (const auto& b : station.activeBus) add(b.get());
  for (size_t k = 1; k < lot.parkSlots.size(); ++k)
    if (const ParkSlot* slot = lot.parkSlots[k].get(); slot && !slot->IsAdsSlot) add(slot->AssignedBus.get());
  // The list grows while it is walked, so vehicles named by newly added ones are followed too. An
  // index is used because adding may move the vector's storage.
  for (size_t i = 0; i < buses.size(); ++i) {
    for (const auto& n : buses[i]->nextNodeList) add(n.get());
    for (const auto& n : buses[i]->backTrackNodeList) add(n.get());
    add(buses[i]->xeFollow.get());
  }
  return buses;
}

/// The model's index of a listed vehicle; -1 for one not listed.
int IndexOf(const std::vector<Bus*>& buses, const Bus* b) {
  auto it = std::find(buses.begin(), buses.end(), b);
  return it == buses.end() ? -1 : static_cast<int>(it - buses.begin());
}

/// The listed vehicles into the model: what each is and what blocks it, and its state.
void TakeVehicles(const std::vector<Bus*>& buses, PlannerLevel& L, PlannerState& S) {
  auto pos = [&](const Bus* b) { return IndexOf(buses, b); };
  for (Bus* b : buses) {
    PlanVehicle v;
    v.busIndex = levelsim::PlanIndex(b);
    v.color = b->color;
    v.rows = b->GetTrueMinionNum();
    // rows is what Call counts against its limit, while dataRows is what the vehicle really
    // brings; a leader brings one row fewer than maxMinions.
    v.dataRows = b->IsLeaderBus ? b->maxMinions - 1 : b->maxMinions;
    v.seats = b->Seats();
    if (const auto* dd = dynamic_cast<const BusDoubleDecker*>(b)) {
      v.doubleDeck = true;
      v.color = dd->firstDeckColor;
      v.secondColor = dd->secondDeckColor;
      v.dataRows = 6;
    }
    v.autoMove = dynamic_cast<const BusAutoMove*>(b) != nullptr;
    v.tappable = !b->xeKeo && !v.autoMove && b->IsStayOnBusZone;
    v.lockOf = IsLock(b->keyType) ? PairOf(b->keyType) : 0;
    v.keyOf = IsKey(b->keyType) ? PairOf(b->keyType) : 0;
    // A blocker that is not listed becomes -1 here, and TakeSnapshot refuses the level for it.
    for (const auto& n : b->nextNodeList)
      if (n && !n->IsOutOfTunnel) v.blockers.push_back(pos(n.get()));
    // A vehicle behind this one that is on no list any more has left: its weight no longer
    // matters, and the model indexes listed vehicles only.
    for (const auto& n : b->backTrackNodeList)
      if (const int p = n && !n->IsOutOfTunnel ? pos(n.get()) : -1; p >= 0) v.backTrack.push_back(p);
    L.vehicles.push_back(std::move(v));
    S.weight.push_back(static_cast<int16_t>(b->Weight));
    S.onBoard.push_back(b->IsStayOnBusZone ? 1 : 0);
    S.taken.push_back(b->IsBusTaken ? 1 : 0);
  }
  // The list holds no null, so a vehicle that tows nothing gets -1.
  for (size_t i = 0; i < buses.size(); ++i) L.vehicles[i].towed = pos(buses[i]->xeFollow.get());
}

/// The moulds still standing over listed vehicles. A mould whose count is 0 and that never opened
/// never opens: it stays shut in the model too.
void TakeMoulds(const std::vector<Bus*>& buses, PlannerLevel& L, PlannerState& S) {
  if (!JunkPile::ins) return;
  for (const auto& item : JunkPile::ins->activeItemMolds) {
    if (!item || item->IsReleased()) continue;
    PlanMould m;
    m.kind = item->itemMoldType == ItemMoldType::RequireKey             ? PlanMould::Kind::Key
             : item->itemMoldType == ItemMoldType::RequireNumberOfColor ? PlanMould::Kind::Color
                                                                        : PlanMould::Kind::Count;
    m.target = item->targetColor;
    for (const auto& b : item->busList)
      if (const int p = IndexOf(buses, b.get()); p >= 0) m.vehicles.push_back(p);
    for (const auto& b : item->keyBusList)
      if (const int p = IndexOf(buses, b.get()); p >= 0) m.keys.push_back(p);
    // A mould over no listed vehicle holds nothing back in the model and is left out. This comes
    // before the index is assigned, so moulds and mouldRemain stay parallel.
    if (m.vehicles.empty()) continue;
    for (int p : m.vehicles) L.vehicles[static_cast<size_t>(p)].mould = static_cast<int>(L.moulds.size());
    L.moulds.push_back(std::move(m));
    // 0 would read as open in the model, so a mould that never opens gets 32767 instead. Vehicles
    // leave once each, so no real level counts that down.
    S.mouldRemain.push_back(static_cast<int16_t>(item->busMoveRemain > 0 ? item->busMoveRemain : INT16_MAX));
  }
}

/// The lineups' rows and capacity, and the checkpoints in the order a tray leaving the output
/// zone meets them.
void TakeLineups(const Conveyor& belt, const LineupArea& area, PlannerLevel& L, PlannerState& S) {
  int capacity = 0;
  for (const auto& l : area.lineUps) {
    if (!l) continue;
    capacity = std::max(capacity, static_cast<int>(l->cachedTrays.size()));
    std::deque<JunkColor>& rows = S.lineups.emplace_back();
    for (const auto& r : l->currentRows)
      if (r && r->IsHoldingAgents()) rows.push_back(r->rowColor);
  }
  L.lineupCapacity = capacity;
  const float length = belt.conveyorPath ? belt.conveyorPath->TotalLength() : 0;
  const float from = belt.outputZones.empty() ? 0 : belt.outputZones.front().endDistance;
  std::vector<std::pair<float, int>> ahead;
  for (const auto& c : belt.LineupCheckpoints()) {
    auto it = std::find(area.lineUps.begin(), area.lineUps.end(), c.lineup);
    if (it == area.lineUps.end()) continue;
    float d = c.distance - from;
    // Turns the difference into a distance ahead along the loop. With length 100 and the zone
    // ending at 80, a checkpoint at 10 gives -70 and then 30, while one at 95 gives 15 and is met
    // first.
    if (length > 0) d = std::fmod(std::fmod(d, length) + length, length);
    ahead.push_back({d, static_cast<int>(it - area.lineUps.begin())});
  }
  std::stable_sort(ahead.begin(), ahead.end());
  for (const auto& [d, k] : ahead) L.trayOrder.push_back(k);
}

/// The station's calls and set-aside entries, the rows waiting and on the belt, the slots and the
/// vehicles on duty.
void TakeDispatch(const BusStation& station, const ParkingLot& lot, const std::vector<Bus*>& buses, PlannerState& S) {
  auto pos = [&](const Bus* b) { return IndexOf(buses, b); };
  for (const auto& b : station.activeBus) S.activeBus.push_back(pos(b.get()));
  for (const AnchorPoint& a : station.anchorPoints) S.anchors.push_back({pos(a.bus.get()), a.anchorPoint});
  for (const BusColorDataWithBackTrack& e : station.AwaitForFetchDataBus) {
    PlanFetch f{e.num, e.color, {}};
    // A set-aside entry may name vehicles that have left every list since (see TakeVehicles).
    for (const auto& b : e.backTrackList)
      if (const int p = b && !b->IsOutOfTunnel ? pos(b.get()) : -1; p >= 0) f.backTrack.push_back(p);
    S.fetch.push_back(std::move(f));
  }
  S.movedBus = station.MovedBus;
  S.highWeightCount = station.HighWeightCount;
  S.await.assign(lot.AwaitMinions.begin(), lot.AwaitMinions.end());
  for (const AgentRow* r : lot.GetMinionOnConveyor()) S.belt.push_back(r->rowColor);
  // Skips the same slots as ListedVehicles, slot 0 and ad slots, so a parked vehicle is sure to
  // have an index.
  for (size_t k = 1; k < lot.parkSlots.size(); ++k) {
    const ParkSlot* slot = lot.parkSlots[k].get();
    if (!slot || slot->IsAdsSlot) continue;
    PlanSlot ps;
    if (slot->AssignedBus) {
      ps.vehicle = pos(slot->AssignedBus.get());
      ps.filled = slot->AssignedBus->FakeCurrentNum;
    }
    S.slots.push_back(ps);
  }
  // The queue's order is kept because FittingSlot gives a row to the first vehicle on duty with
  // room.
  if (TransportCenter* tc = TransportCenter::cur.get())
    for (const auto& b : tc->BusOnDutyQueue)
      if (int p = pos(b.get()); p >= 0) S.duty.push_back(p);
}

}  // namespace

// Fills out from the running game; beforeLoad is the engine's random state from before the level
// was loaded. On false, why holds the reason and out must not be played.
bool TakeSnapshot(SnapshotResult& out, const engine::Random::State& beforeLoad, std::string& why) {
  BusStation* station = BusStation::cur.get();
  ParkingLot* lot = ParkingLot::cur.get();
  Conveyor* belt = Conveyor::cur.get();
  if (!station || !lot || !belt || !BusLevelSO::active) {
    why = "no level loaded";
    return false;
  }
  PlannerLevel& L = out.level;
  PlannerState& S = out.state;
  L = PlannerLevel{};
  S = PlannerState{};
  // Fixes the indexes for the whole snapshot. TakeVehicles must run before TakeMoulds, which
  // writes into the vehicles it added.
  const std::vector<Bus*> buses = ListedVehicles(*station, *lot);
  TakeVehicles(buses, L, S);
  TakeMoulds(buses, L, S);
  L.trayCount = static_cast<int>(belt->trays.size());
  if (LineupArea* area = LineupArea::cur.get()) TakeLineups(*belt, *area, L, S);
  L.minionsPerCall = Config::cur ? Config::cur->minionsPerCall : 21;
  L.rawCalls = LevelDataFragment::cur && LevelDataFragment::cur->gameData.level == 0;
  L.highWeight = station->highWeightConfig;
  for (int n = 0; n <= 10; ++n) L.chunkCut[n] = station->NextChunkSize(n);  // no draw below 11
  TakeDispatch(*station, *lot, buses, S);
  // Actions and AutoMoves use blockers directly as indexes into onBoard, so a -1 must not get
  // through.
  for (const auto& v : L.vehicles)
    if (std::find(v.blockers.begin(), v.blockers.end(), -1) != v.blockers.end()) {
      why = "a blocker outside the station's lists";
      return false;
    }
  // A failed identification does not fail the snapshot: the flag tells the caller that calls in
  // the model may mix differently from the game's. Raw calls skip the attempt and also leave the
  // flag false.
  out.rngExact = !L.rawCalls && IdentifyStationGenerator(beforeLoad, S.rng);
  return true;
}

namespace {

/// MixMinions of two colours of 40 rows (the probe) on a copy of a candidate generator, compared
/// with what the station gave, without allocating: the identification tries thousands.
bool ProbeMatches(engine::SystemRandom gen, const std::vector<JunkColor>& seen, const int (&cut)[11]) {
  // gen is a copy, so the caller's candidate keeps its place. The draws must follow Mix step by
  // step: cuts for blue, cuts for red, then the shuffle.
  struct Chunk {
    int size;
    JunkColor color;
  };
  std::array<Chunk, 32> chunks{};
  size_t n = 0;
  for (JunkColor color : {JunkColor::Blue, JunkColor::Red})
    for (int left = 40; left > 0 && n < chunks.size();) {
      const int size = left >= 11 ? gen.Next(3, 7) : cut[left];
      if (size <= 0) return false;
      chunks[n++] = {size, color};
      left -= size;
    }
  for (size_t m = n; m >= 2; --m) std::swap(chunks[static_cast<size_t>(gen.Next(static_cast<int>(m)))], chunks[m - 1]);
  // Breaks up neighbours of one colour by swapping in the next chunk of the other: B B B R R
  // becomes B R B R B. Where no other colour is left, the neighbours stay together.
  for (size_t i = 0; i + 1 < n; ++i) {
    if (chunks[i].color != chunks[i + 1].color) continue;
    for (size_t j = i + 2; j < n; ++j)
      if (chunks[j].color != chunks[i].color) {
        std::swap(chunks[j], chunks[i + 1]);
        break;
      }
  }
  size_t at = 0;
  for (size_t i = 0; i < n; ++i)
    for (int k = 0; k < chunks[i].size; ++k)
      if (at >= seen.size() || seen[at++] != chunks[i].color) return false;
  // All rows matched, but the station's answer must not be longer either.
  return at == seen.size();
}

}  // namespace

// Finds the station's generator by asking for a known mix and trying seeds and positions until one
// reproduces it. On success out stands where the generator was before the probe's draws; on
// failure it is left untouched.
bool IdentifyStationGenerator(const engine::Random::State& beforeLoad, engine::SystemRandom& out) {
  BusStation* station = BusStation::cur.get();
  if (!station) return false;
  // The probe: two colours of 40 rows cut at random and shuffled, about 30 draws.
  const std::vector<BusColorData> probe{{40, JunkColor::Blue}, {40, JunkColor::Red}};
  const std::vector<JunkColor> seen = station->MixMinions(probe);
  int cut[11];
  for (int n = 0; n <= 10; ++n) cut[n] = station->NextChunkSize(n);
  // The search rewinds the engine's global random state to replay the draws made since the load.
  // It is put back after the loops whether or not a match was found, so later draws of the game
  // are not affected.
  const engine::Random::State saved = engine::Random::state();
  bool found = false;
  engine::Random::SetState(beforeLoad);
  // The seed is one of the engine's first draws after the load began; the draws since are the
  // level's calls (a few hundred at the load, thousands late in a long level).
  for (int k = 0; k < 16 && !found; ++k) {
    engine::SystemRandom candidate(engine::Random::Range(0, INT_MAX));
    // Tests the candidate at each position, then moves it on by one draw. With no match this comes
    // to 16 * 50000 = 800000 probes, which is why ProbeMatches gives up at the first wrong row.
    for (int d = 0; d < 50000 && !found; ++d) {
      if (ProbeMatches(candidate, seen, cut)) {
        out = candidate;
        found = true;
      }
      candidate.Next();
    }
  }
  engine::Random::SetState(saved);
  return found;
}

}  // namespace velorim::levelcheck
