/*
 * Keeps a second pose and a second blocking list beside the plain ones, with isRootDirection
 * choosing between them. OnInit works out the backward point, GetAdditionalList fills the backward
 * list afterwards, and each RotateArrow changes the pose and with it the list that GetNextNode
 * reads.
 */
#include "board/vehicles/BusMultiDirection.h"

#include <algorithm>

#include "board/vehicles/BusBlocker.h"
#include "board/vehicles/BusEvents.h"
#include "board/vehicles/FreshVehicle.h"
#include "engine/physics/Physics.h"

namespace Game::Scripts::Bus {

using engine::Quaternion;
using engine::Vector3;

void BusMultiDirection::Awake() {
  Bus::Awake();
  ListenTo(*this, VoidEventType::OnBusMoveOutParkZone, [](BusMultiDirection& b) { b.OnBusMoveOut(); });
}

void BusMultiDirection::OnInit() {
  Bus::OnInit();
  isRootDirection = true;
  additionalNextNodeList.clear();
  // The vehicle must face its root direction here: from (0, 0, 0) facing (0, 0, 1) with offsetBack
  // 2 the point is (0, 0, -2).
  additionalRootPos = RootPosition - transform()->forward() * offsetBack;
}

// Call it while the vehicle stands in its root pose. The vehicle is moved to the backward pose
// just for the cast; the second half turn completes 360 degrees and so restores the rotation.
void BusMultiDirection::GetAdditionalList() {
  float width = boxCollider ? boxCollider->size.x : 0;
  // Half the scaled width, narrowed to 82 percent so that vehicles merely alongside are not hit:
  // width 2 at scale 1 gives 0.82.
  float half = width * transform()->localScale().x * 0.5f * 0.82f;
  const Quaternion turn = Quaternion::AngleAxis(180, Vector3::up());
  transform()->SetPosition(additionalRootPos);
  transform()->SetRotation(turn * transform()->rotation());
  std::vector<engine::RaycastHit> hits = engine::Physics::BoxCastAll(
      transform()->position(), {half, half, half}, transform()->forward(), transform()->rotation(), 20, BUS_LAYER);
  transform()->SetPosition(RootPosition);
  transform()->SetRotation(turn * transform()->rotation());

  struct Found {
    Bus* bus;
    float distance;
  };
  std::vector<Found> found;
  const Vector3 from = transform()->position();
  for (const engine::RaycastHit& hit : hits) {
    Bus* b = GetBusFromCol(hit.collider.get());
    if (!b || b == this || dynamic_cast<BusBlocker*>(b)) continue;
    // A vehicle hit through several colliders is listed once.
    if (std::any_of(found.begin(), found.end(), [b](const Found& f) { return f.bus == b; })) continue;
    Vector3 near = b->boxCollider ? b->boxCollider->ClosestPoint(from) : b->transform()->position();
    found.push_back({b, Vector3::Distance(from, near)});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.distance > b.distance; });
  additionalNextNodeList.clear();
  for (const Found& f : found) additionalNextNodeList.emplace_back(f.bus);
}

Bus* BusMultiDirection::GetNextNode() {
  if (isRootDirection) return Bus::GetNextNode();
  // Vehicles that have left are dropped from the near end for good. With A at 9 and B at 4, B is
  // looked at first; once B is gone, A is returned. Null means the way is clear.
  while (!additionalNextNodeList.empty()) {
    Bus* b = additionalNextNodeList.back().get();
    if (b && b->IsStayOnBusZone && !b->IsOutOfTunnel) return b;
    additionalNextNodeList.pop_back();
  }
  return nullptr;
}

void BusMultiDirection::RotateArrow() {
  // Flipped first, because the new position depends on it.
  isRootDirection = !isRootDirection;
  transform()->SetPosition(isRootDirection ? RootPosition : additionalRootPos);
  Vector3 e = transform()->eulerAngles();
  transform()->SetEulerAngles({e.x, e.y + 180, e.z});
  if (smokeOnSwitchEffect) smokeOnSwitchEffect->Play();
  Jiggle();
}

void BusMultiDirection::LeaveTheCity() { LeaveAsFresh(*this); }

void BusMultiDirection::SelfDestruct() { SelfDestructFresh(*this); }

}  // namespace Game::Scripts::Bus
