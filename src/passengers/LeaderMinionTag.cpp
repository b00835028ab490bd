/*
 * Keeps a tag beside a reference point on a passenger and turned to the camera. Fetch attaches it
 * and stores the camera's direction, which LateUpdate then reuses, so a camera that turns later is
 * not followed until the next Fetch.
 */
#include "passengers/LeaderMinionTag.h"

#include "engine/render/Camera.h"
#include "passengers/Minion.h"
#include "shell/CameraCon.h"

namespace Game::Scripts::Bus {

void LeaderMinionTag::Fetch(Minion* minion) {
  if (!minion) return;
  transform()->SetParent(minion->transform(), true);
  transform()->SetLocalPosition({});
  transform()->SetLocalRotation(engine::Quaternion::identity());
  // With neither camera present, the stored direction keeps its earlier value, at first (0, 0, 1).
  engine::Camera* cam = CameraCon::ins && CameraCon::ins->cam ? CameraCon::ins->cam.get() : engine::Camera::main();
  if (cam) {
    cameraEuler = cam->transform()->eulerAngles();
    cameraForward = cam->transform()->forward();
  }
}

void LeaderMinionTag::SelfDestruct() { engine::Object::Destroy(gameObject()); }

void LeaderMinionTag::LateUpdate() {
  if (!tagTrans || !refTrans) return;
  tagTrans->SetPosition(refTrans->position() - cameraForward * 0.12f);
  tagTrans->SetRotation(engine::Quaternion::LookRotation(-cameraForward, engine::Vector3::up()));
}

}  // namespace Game::Scripts::Bus
