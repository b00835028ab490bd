#include "passengers/Tray.h"

#include "passengers/ConveyorPath.h"

namespace Game::Scripts::Bus {

void Tray::UpdatePosition() {
  if (!path || !(path->TotalLength() > 0)) return;
  transform()->SetPosition(path->GetPositionAtDistance(currentDistance));
  if (autoRotate) transform()->SetRotation(path->GetRotationAtDistance(currentDistance));
}

}  // namespace Game::Scripts::Bus
