/*
 * Lets a tunnel mouth take part in blocking and bumping like a vehicle, while the tunnel's current
 * vehicle gives the actual answer to a hit.
 */
#include "board/vehicles/BusHollow.h"

#include <algorithm>

namespace Game::Scripts::Bus {

void BusHollow::SetCollider(BusType type) {
  auto i = static_cast<size_t>(static_cast<int32_t>(type));
  // For a type without a collider the previous one stays in use.
  if (static_cast<int32_t>(type) >= 0 && i < busCollider.size()) boxCollider = busCollider[i];
}

// Call once per vehicle: a second call would list the hollow twice and add the tunnel's count to
// the weight again.
void BusHollow::SneakInBus(Bus* bus) {
  if (!bus) return;
  bus->nextNodeList.emplace_back(this);
  const engine::Vector3 from = bus->transform()->position();
  auto distance = [&from](const engine::Ref<Bus>& b) {
    if (!b) return 0.0f;
    engine::Vector3 near = b->boxCollider ? b->boxCollider->ClosestPoint(from) : b->transform()->position();
    return engine::Vector3::Distance(from, near);
  };
  // The whole list is sorted again, farthest first: distances 3, 7, 5 become 7, 5, 3. An empty
  // handle counts as 0 and goes to the end.
  std::stable_sort(
      bus->nextNodeList.begin(), bus->nextNodeList.end(),
      [&distance](const engine::Ref<Bus>& a, const engine::Ref<Bus>& b) { return distance(a) > distance(b); });
  IsOutOfTunnel = false;
  IsStayOnBusZone = true;
  if (busTunnel) bus->Weight += busTunnel->AwaitDataCount();
}

void BusHollow::GetHit(engine::Transform* hitter, const engine::Vector3& surface) {
  if (!hitter || !busTunnel || !busTunnel->CurrentLockBus) return;
  busTunnel->CurrentLockBus->GetHit(hitter, surface);
}

}  // namespace Game::Scripts::Bus
