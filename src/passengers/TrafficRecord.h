#pragma once
// TrafficRecord: the places last vacated by a car, a van and a bus (their poses), which the
// refresh booster uses, and the vehicles it keeps back (static cur). A recorded vehicle is
// deactivated but not pooled when the factory takes it back with the record check.
#include <vector>

#include "board/level/BusType.h"
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Bus;

class TrafficRecord : public engine::MonoBehaviour {
 public:
  struct Place {
    engine::Ref<Bus> bus;
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  static inline engine::Ref<TrafficRecord> cur;

  void Awake() override { cur = this; }
  /// Forgets every recorded place and kept vehicle.
  void Clear();
  /// The vehicle that just left the board becomes the last vacated place of its body.
  void RecordData(Bus* bus);
  /// The vehicle is the recorded vehicle of its body.
  bool IsBusRecorded(const Bus* bus) const;
  const Place* Recorded(BusType type) const;

 private:
  Place places_[3];
};

}  // namespace Game::Scripts::Bus
