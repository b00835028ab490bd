#pragma once
// BusMultiDirection: a vehicle with two ways out, forward from its place or backward from a point
// offsetBack behind it (additionalRootPos). Each time another vehicle leaves the board while it is
// touchable (not driving, not picked) it turns round (RotateArrow): it stands at the other point,
// faces the other way, smokes and jiggles. GetNextNode looks at the blockers of the way it faces:
// nextNodeList (from the level) forward, additionalNextNodeList backward. The loader fills the
// backward list once the physics scene is up to date (GetAdditionalList): a box of half side
// 0.41 x body width, cast 20 units from the backward point along the reversed forward direction
// against the vehicles' layer; every vehicle hit except itself and the blockers, the nearest last.
// A bump in either direction keeps the plain geometry: hit point and return point are computed
// from RootPosition. Made fresh for each level (FreshVehicle.h).
#include <vector>

#include "board/vehicles/Bus.h"
#include "engine/media/Particles.h"

namespace Game::Scripts::Bus {

class BusMultiDirection : public Bus {
 public:
  static constexpr int BUS_LAYER = 256;

  bool isRootDirection = true;
  std::vector<engine::Ref<Bus>> additionalNextNodeList;
  engine::Ref<engine::ParticleSystem> smokeOnSwitchEffect;
  float offsetBack = 0;  // template value
  engine::Vector3 additionalRootPos;

  void Awake() override;
  void OnInit() override;
  Bus* GetNextNode() override;
  void LeaveTheCity() override;

  void GetAdditionalList();
  void RotateArrow();
  void SelfDestruct();

  // Scene-wide event handler (a vehicle left the board).
  void OnBusMoveOut() {
    if (IsTouchable) RotateArrow();
  }
};

}  // namespace Game::Scripts::Bus
