#include "passengers/TrafficRecord.h"

#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

void TrafficRecord::Clear() {
  for (Place& p : places_) p = Place();
}

void TrafficRecord::RecordData(Bus* bus) {
  if (!bus) return;
  int k = static_cast<int>(bus->busType);
  if (k < 0 || k > 2) return;
  places_[k] = {bus, bus->transform()->position(), bus->transform()->rotation()};
}

bool TrafficRecord::IsBusRecorded(const Bus* bus) const {
  if (!bus) return false;
  int k = static_cast<int>(bus->busType);
  if (k < 0 || k > 2) return false;
  return places_[k].bus.get() == bus;
}

const TrafficRecord::Place* TrafficRecord::Recorded(BusType type) const {
  int k = static_cast<int>(type);
  if (k < 0 || k > 2 || !places_[k].bus) return nullptr;
  return &places_[k];
}

}  // namespace Game::Scripts::Bus
