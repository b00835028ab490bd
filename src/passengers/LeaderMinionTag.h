#pragma once
// LeaderMinionTag: the floating tag over the leader passenger of a leader vehicle. Fetch parents it
// to the passenger; every frame tagTrans sits at refTrans's position, 0.12 towards the camera, and
// faces the camera (the camera pose is captured when attached).
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Minion;

class LeaderMinionTag : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> refTrans;
  engine::Ref<engine::Transform> tagTrans;
  engine::Vector3 cameraEuler;
  engine::Vector3 cameraForward{0, 0, 1};

  void Fetch(Minion* minion);
  void SelfDestruct();
  void LateUpdate() override;
};

}  // namespace Game::Scripts::Bus
