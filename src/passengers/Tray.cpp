/*
 * Advances a tray by distance along its path and poses it there; the distance before the step is
 * kept, so HasPassedDistance answers for the latest move only.
 */
#include "passengers/Tray.h"

#include <cmath>

#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"

namespace Game::Scripts::Bus {

void Tray::Init(ConveyorPath* p, float startDistance) {
  path = p;
  // Equal distances make HasPassedDistance false until the first move.
  currentDistance = previousDistance = startDistance;
  UpdatePosition();
}

void Tray::MoveAlongPath(float deltaTime) {
  if (!path) return;
  previousDistance = currentDistance;
  currentDistance += (conveyor ? conveyor->speed : 0.0f) * deltaTime;
  float length = path->TotalLength();
  // With length 10, 9.8 + 0.5 becomes 0.3 while previousDistance stays 9.8.
  if (path->isLoop && length > 0 && currentDistance >= length) currentDistance -= length;
  UpdatePosition();
}

void Tray::UpdatePosition() {
  if (!path || !(path->TotalLength() > 0)) return;
  if (!autoRotate) {
    transform()->SetPosition(path->GetPositionAtDistance(currentDistance));
    return;
  }
  engine::Vector3 position;
  engine::Quaternion rotation;
  path->GetPoseAtDistance(currentDistance, position, rotation);
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
}

namespace {
// Flooring also brings negatives into range: -1 on length 10 gives 9.
float Wrap(float d, float length) {
  float w = d - length * std::floor(d / length);
  return w < 0 ? 0 : (w > length ? length : w);
}
}  // namespace

bool Tray::HasPassedDistance(float target) const {
  if (!path) return false;
  float length = path->TotalLength();
  if (!(length > 0)) return false;
  if (!path->isLoop) return previousDistance < target && target <= currentDistance;
  float p = Wrap(previousDistance, length), c = Wrap(currentDistance, length), t = Wrap(target, length);
  if (p <= c) return p < t && t <= c;
  // The step crossed the seam: from 9.8 to 0.3, targets 9.9 and 0.1 count, 5 does not.
  return t <= c || t > p;
}

}  // namespace Game::Scripts::Bus
