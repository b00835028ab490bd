/*
 * Tracks the vehicles of each line and answers colour questions by comparing them with the
 * passenger queues. The queues belong to HighwayPort and are read afresh on each call, so answers
 * follow the current head. The passenger lists come from the active level's records, not from the
 * vehicles in play.
 */
#include "minigame/MiniBusStation.h"

#include <algorithm>

#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniMinion.h"

using Game::Scripts::Bus::BusType;
using Game::Scripts::Bus::JunkColor;

namespace {

// These counts are separate from MiniBus::maxMinions; changing a template's seats without changing
// them here leaves too many or too few passengers.
int32_t SeatsOf(BusType type) {
  if (type == BusType::Car) return 4;
  if (type == BusType::Van) return 6;
  return 10;
}

// A blue car followed by a white van adds four Blue, then six White.
void AppendSeats(const std::vector<MiniBusPosData>& records, std::vector<JunkColor>& out) {
  for (const MiniBusPosData& r : records) out.insert(out.end(), static_cast<size_t>(SeatsOf(r.type)), r.color);
}

// Blue, Blue, White, Blue gives (2, Blue). With a count of 0 the colour means nothing, so callers
// test the count first.
std::pair<int32_t, JunkColor> HeadRun(const std::deque<engine::Ref<MiniMinion>>& queue) {
  if (queue.empty() || !queue.front()) return {0, JunkColor{}};
  const JunkColor c = queue.front()->Color;
  int32_t n = 0;
  for (const auto& m : queue) {
    if (!m || m->Color != c) break;
    ++n;
  }
  return {n, c};
}

void Drop(std::vector<engine::Ref<MiniBus>>& list, const MiniBus* bus) {
  list.erase(std::remove_if(list.begin(), list.end(), [bus](const engine::Ref<MiniBus>& b) { return b.get() == bus; }),
             list.end());
}

}  // namespace

bool MiniBusStation::CallOfDuty(std::vector<JunkColor>& menAtWar, std::vector<JunkColor>& subMenAtWar) {
  if (IsFetchMinionData) return false;
  // Set even when no level is active; the lists are then empty, and later calls return false until
  // the flag is cleared.
  IsFetchMinionData = true;
  menAtWar.clear();
  subMenAtWar.clear();
  if (MiniBusLevelSo* level = MiniBusLevelSo::active.get()) {
    AppendSeats(level->miniBusPosDatas, menAtWar);
    AppendSeats(level->subMiniBusPosDatas, subMenAtWar);
  }
  return true;
}

bool MiniBusStation::IsOkayToMove(const MiniBus* miniBus) const {
  if (!miniBus || !HighwayPort::cur) return false;
  const MiniMinion* head =
      miniBus->IsForSubLine ? HighwayPort::cur->GetCurrentMinionForSub() : HighwayPort::cur->GetCurrentMinion();
  return head && head->Color == miniBus->color;
}

bool MiniBusStation::IsAnyBusCanMove(bool isForSub) {
  const std::vector<engine::Ref<MiniBus>> line = isForSub ? subActiveBus : activeBus;
  for (const auto& bus : line) {
    // Asking this also trims the vehicle's BlockedBuses, so the search is not purely a read.
    if (!bus || bus->IsBlockedByAnyBus()) continue;
    if (isForSub ? IsMatchColorAndMayBeNumberForSub(*bus) : IsMatchColorAndMayBeNumber(*bus)) return true;
  }
  return false;
}

// Seats are not compared with the run length: one matching passenger at the head is enough.
bool MiniBusStation::IsMatchColorAndMayBeNumber(const MiniBus& bus) const {
  const auto [n, c] = GetNumAndColorOfMinion();
  return n > 0 && c == bus.color;
}

bool MiniBusStation::IsMatchColorAndMayBeNumberForSub(const MiniBus& bus) const {
  const auto [n, c] = GetNumAndColorOfMinionForSub();
  return n > 0 && c == bus.color;
}

std::pair<int32_t, JunkColor> MiniBusStation::GetNumAndColorOfMinion() const {
  return HighwayPort::cur ? HeadRun(HighwayPort::cur->MinionsQueue) : std::pair<int32_t, JunkColor>{0, JunkColor{}};
}

std::pair<int32_t, JunkColor> MiniBusStation::GetNumAndColorOfMinionForSub() const {
  return HighwayPort::cur ? HeadRun(HighwayPort::cur->SubMinionsQueue) : std::pair<int32_t, JunkColor>{0, JunkColor{}};
}

void MiniBusStation::RemoveFromActiveBuses(MiniBus* bus) {
  // IsStayOnBusZone must already be false when this is called, otherwise nothing is removed.
  if (!bus || bus->IsStayOnBusZone) return;
  Drop(activeBus, bus);
  Drop(subActiveBus, bus);
}

// Ground and active lists start out equal at level load but are thinned by separate calls, so they
// can differ during play.
void MiniBusStation::RemoveFromGroundBuses(MiniBus* bus) {
  if (!bus || bus->IsStayOnBusZone) return;
  Drop(groundBus, bus);
  Drop(subGroundBus, bus);
}
