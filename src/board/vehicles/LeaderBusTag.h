#pragma once
// LeaderBusTag: the floating tag over a leader vehicle, facing the camera. Fetch attaches it to its
// vehicle (board scale, local pose zero) and follows the front anchor of the vehicle's body
// (refTrans: 0 Car, 1 Van, 2 any other body); ChangeRefToBack switches to the back anchor and the
// back body once the vehicle has parked. Every frame the shown body stands 0.24 towards the camera
// from its anchor, looking along the camera's forward direction taken at Fetch. SelfDestruct
// destroys the tag's object.
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Bus;

class LeaderBusTag : public engine::MonoBehaviour {
 public:
  // Template values.
  std::vector<engine::Ref<engine::Transform>> refTrans;      // front anchors by body
  std::vector<engine::Ref<engine::Transform>> backRefTrans;  // back anchors by body
  engine::Ref<engine::Transform> tagTrans, backTagTrans;
  engine::Ref<engine::GameObject> tagObject, backTagObject;

  engine::Ref<engine::Transform> curRefTrans;
  engine::Ref<engine::Transform> currentTagTrans;
  engine::Vector3 camForward{0, 0, 1};

  void Fetch(Bus* bus);
  void ChangeRefToBack(Bus* bus);
  void SelfDestruct();
  void Update() override;

 private:
  static engine::Ref<engine::Transform> ByBody(const std::vector<engine::Ref<engine::Transform>>& anchors,
                                               const Bus& bus);
};

}  // namespace Game::Scripts::Bus
