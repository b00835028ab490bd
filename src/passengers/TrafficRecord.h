#pragma once
// TrafficRecord: the last place vacated by a car, a van and a bus (static cur; one level's life).
// The refresh booster moves a vehicle into a recorded place of its size (ReplaceCar); the object
// factory keeps a recorded vehicle out of its pools (IsBusRecorded), so the record's vehicle stays
// a valid handle while its place is remembered.
//
// A place is a pose (position, rotation), the vehicles that block it (its blocker list) and the
// vehicle that stood there. Sizes: car, van, bus; a double-decker counts as a bus.
// - RecordData (a vehicle drove off by itself): its own size's place, with an empty blocker list
//   (nothing stood in its way); a van also fills the car place when none is recorded, a bus the car
//   place and then the van place when they are not recorded.
// - RecordForHelicoptar (the clear booster lifted it): only the places not recorded yet, with the
//   vehicle's own blocker list: a van the van place, a car the car place, a bus the bus place, then
//   the car place, then the van place. Logs "RECORD DATA " + the size name.
// - Both ignore a vehicle standing in front of a tunnel (IsBusInFrontOfTunnel).
// - ReplaceCar(bus), only with a recorded place of its size: every active vehicle drops `bus` from
//   its blocker list and then blocks on `bus` where it blocked on the recorded vehicle; `bus` moves
//   to the recorded pose (its rest position too), takes the place's blocker list, and the pop effect
//   plays there.
// - IsBusInFrontOfTunnel: some tunnel of the station (activeTunnels) has the vehicle in its mouth
//   (CurrentLockBus).
#include <string_view>
#include <vector>

#include "board/level/BusType.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"

namespace Game::Scripts::Bus {

class Bus;

class TrafficRecord : public engine::MonoBehaviour {
 public:
  struct Place {
    engine::Ref<Bus> bus;
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::vector<engine::Ref<Bus>> blockers;
    bool recorded() const { return static_cast<bool>(bus); }
  };
  static inline engine::Ref<TrafficRecord> cur;

  /// Played at a vehicle's new place after ReplaceCar (a scene value; may be absent).
  engine::Ref<engine::ParticleSystem> popEffect;

  void Awake() override { cur = this; }
  /// Forgets the three places (each with a new empty blocker list) and clears the pop effect.
  void Clear();
  /// The vehicle that just drove off the board.
  void RecordData(Bus* bus);
  /// The vehicle the clear booster's helicopter lifted off the board.
  void RecordForHelicoptar(Bus* bus);
  /// The vehicle is the recorded vehicle of its size (a double-decker: the bus place).
  bool IsBusRecorded(const Bus* bus) const;
  /// A place of the vehicle's size is recorded.
  bool IsSuitableRecord(const Bus* bus) const;
  /// Moves the vehicle into the recorded place of its size; nothing without one.
  void ReplaceCar(Bus* bus);
  bool IsBusInFrontOfTunnel(const Bus* bus) const;
  /// The recorded place of a size, or null.
  const Place* Recorded(BusType type) const;

 private:
  /// The size index of a vehicle (0 car, 1 van, 2 bus), logging "THIS IS SPATRA" for a double-decker.
  static int SizeOf(const Bus* bus);
  static std::string_view SizeName(int size);
  void Record(int size, Bus* bus, std::vector<engine::Ref<Bus>> blockers);
  Place places_[3];
};

}  // namespace Game::Scripts::Bus
