/*
 * Remembers one vacated place per vehicle size, so that ReplaceCar can put another vehicle of that
 * size there. Both recording methods turn away null vehicles and those in a tunnel mouth, then go
 * through Record, which reads the pose at the moment of the call. A caller therefore has to record
 * while the vehicle still stands at the place to be remembered.
 */
#include "passengers/TrafficRecord.h"

#include <algorithm>
#include <string>

#include "board/vehicles/Bus.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "engine/core/Debug.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

namespace {
constexpr int kCar = 0;
constexpr int kVan = 1;
constexpr int kBus = 2;
}  // namespace

// The vehicle is read without a null check, so the callers test it first.
int TrafficRecord::SizeOf(const Bus* bus) {
  if (dynamic_cast<const BusDoubleDecker*>(bus)) {
    engine::Debug::Log("THIS IS SPATRA");
    return kBus;
  }
  switch (bus->busType) {
    case BusType::Car:
      return kCar;
    case BusType::Van:
      return kVan;
    default:
      return kBus;
  }
}

std::string_view TrafficRecord::SizeName(int size) { return size == kCar ? "Car" : size == kVan ? "Van" : "Bus"; }

void TrafficRecord::Clear() {
  for (Place& p : places_) p = Place();
  if (popEffect) popEffect->Clear();
}

void TrafficRecord::Record(int size, Bus* bus, std::vector<engine::Ref<Bus>> blockers) {
  Place& p = places_[size];
  p.bus = bus;
  p.position = bus->transform()->position();
  p.rotation = bus->transform()->rotation();
  p.blockers = std::move(blockers);
}

void TrafficRecord::RecordData(Bus* bus) {
  if (!bus || IsBusInFrontOfTunnel(bus)) return;
  const int size = SizeOf(bus);
  // The own size is overwritten on each call, the smaller ones only when empty: a bus leaving
  // while just the car place is recorded sets the bus and van places.
  Record(size, bus, {});
  if (size == kVan && !places_[kCar].recorded()) Record(kCar, bus, {});
  if (size == kBus) {
    if (!places_[kCar].recorded()) Record(kCar, bus, {});
    if (!places_[kVan].recorded()) Record(kVan, bus, {});
  }
}

void TrafficRecord::RecordForHelicoptar(Bus* bus) {
  if (!bus || IsBusInFrontOfTunnel(bus)) return;
  const int size = SizeOf(bus);
  engine::Debug::Log("RECORD DATA " + std::string(SizeName(size)));
  const int order[3] = {size, kCar, kVan};
  // A car or van tries only the first entry of the order, its own size; a bus tries all three.
  const int count = size == kBus ? 3 : 1;
  for (int i = 0; i < count; ++i)
    if (!places_[order[i]].recorded()) Record(order[i], bus, bus->nextNodeList);
}

bool TrafficRecord::IsBusRecorded(const Bus* bus) const {
  if (!bus) return false;
  return places_[SizeOf(bus)].bus.get() == bus;
}

bool TrafficRecord::IsSuitableRecord(const Bus* bus) const { return bus && places_[SizeOf(bus)].recorded(); }

void TrafficRecord::ReplaceCar(Bus* bus) {
  if (!IsSuitableRecord(bus)) return;
  Place& place = places_[SizeOf(bus)];
  const Bus* recorded = place.bus.get();
  if (BusStation* station = BusStation::cur.get())
    for (auto& other : station->activeBus) {
      if (!other) continue;
      auto& list = other->nextNodeList;
      // Dropping comes before replacing, or the new entry would be erased as well: with R
      // recorded, a list X, bus, R becomes X, R and then X, bus.
      std::erase_if(list, [bus](const engine::Ref<Bus>& b) { return b.get() == bus; });
      for (auto& b : list)
        if (b.get() == recorded) b = bus;
    }
  bus->transform()->SetPositionAndRotation(place.position, place.rotation);
  bus->RootPosition = place.position;
  // This is a copy, so the place stays recorded with its own list unchanged.
  bus->nextNodeList = place.blockers;
  // The place's blockers were taken before `bus` moved: it may be among them, and never blocks itself.
  std::erase_if(bus->nextNodeList, [bus](const engine::Ref<Bus>& b) { return b.get() == bus; });
  if (popEffect) {
    popEffect->transform()->SetPosition(place.position);
    popEffect->Play();
  }
}

bool TrafficRecord::IsBusInFrontOfTunnel(const Bus* bus) const {
  const BusStation* station = BusStation::cur.get();
  // Without a station no tunnel can be asked, so the vehicle counts as clear of them.
  if (!bus || !station) return false;
  return std::any_of(station->activeTunnels.begin(), station->activeTunnels.end(),
                     [bus](const engine::Ref<BusTunnel>& t) { return t && t->CurrentLockBus.get() == bus; });
}

const TrafficRecord::Place* TrafficRecord::Recorded(BusType type) const {
  // The enum's number is the index here; a value outside 0 to 2 gives null and does not fall back
  // to the bus place as in SizeOf.
  int k = static_cast<int>(type);
  if (k < 0 || k > 2 || !places_[k].recorded()) return nullptr;
  return &places_[k];
}

}  // namespace Game::Scripts::Bus
