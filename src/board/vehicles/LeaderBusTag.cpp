/*
 * Hangs a tag on a vehicle and keeps it facing the camera. Fetch parents the tag and, like
 * ChangeRefToBack, picks an anchor and a body; Update then places that body every frame, and does
 * nothing while either reference is empty.
 */
#include "board/vehicles/LeaderBusTag.h"

#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "shell/CameraCon.h"

namespace Game::Scripts::Bus {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

engine::Ref<engine::Transform> LeaderBusTag::ByBody(const std::vector<engine::Ref<engine::Transform>>& anchors,
                                                    const Bus& bus) {
  size_t i = bus.busType == BusType::Car ? 0 : bus.busType == BusType::Van ? 1 : 2;
  // A list too short for the body gives an empty reference, which stops Update from placing the
  // tag.
  return i < anchors.size() ? anchors[i] : engine::Ref<engine::Transform>();
}

void LeaderBusTag::Fetch(Bus* bus) {
  if (!bus) return;
  float s = JunkPile::ins ? JunkPile::ins->ScaleFactor : 1.0f;
  transform()->SetLocalScale({s, s, s});
  transform()->SetParent(bus->transform(), true);
  // Set after parenting, so that the zero is relative to the bus.
  transform()->SetLocalPosition({});
  transform()->SetLocalRotation(engine::Quaternion::identity());
  // Without a camera instance the earlier direction stays, at first (0, 0, 1).
  if (CameraCon::ins) camForward = CameraCon::ins->transform()->forward();
  curRefTrans = ByBody(refTrans, *bus);
  currentTagTrans = tagTrans;
  Show(tagObject, true);
  Show(backTagObject, false);
}

void LeaderBusTag::ChangeRefToBack(Bus* bus) {
  if (!bus) return;
  curRefTrans = ByBody(backRefTrans, *bus);
  currentTagTrans = backTagTrans;
  Show(tagObject, false);
  Show(backTagObject, true);
}

void LeaderBusTag::SelfDestruct() { engine::Object::Destroy(gameObject()); }

void LeaderBusTag::Update() {
  if (!curRefTrans || !currentTagTrans) return;
  // With camForward (0, 0, 1), an anchor at z = 5 puts the tag at z = 4.76.
  currentTagTrans->SetPosition(curRefTrans->position() - camForward * 0.24f);
  currentTagTrans->SetRotation(engine::Quaternion::LookRotation(-camForward, engine::Vector3::up()));
}

}  // namespace Game::Scripts::Bus
