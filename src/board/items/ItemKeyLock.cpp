/*
 * Runs one key from its vehicle's place to its delivery. Setup poses the key on the vehicle,
 * detaches it and starts an endless bob; OnBusMovedOut swaps the bob for a closing rise and
 * reports to the mould. Both motions are held in keyTween, so one Kill stops whichever is running.
 */
#include "board/items/ItemKeyLock.h"

#include "board/items/ItemMold.h"
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

using engine::Tweens;
using engine::Vector3;

namespace {
void ShowMarkers(Bus* bus, bool on) {
  if (!bus) return;
  if (bus->arrowObject) bus->arrowObject->SetActive(on);
  if (bus->questionObject) bus->questionObject->SetActive(on);
}
}  // namespace

float ItemKeyLock::KeyHeight(BusType type) {
  switch (type) {
    case BusType::Car:
      return 0.0866f;
    case BusType::Van:
      return 0.0989f;
    case BusType::Bus:
      return 0.1043f;
  }
  return 0;
}

void ItemKeyLock::Setup(Bus* keyBus, ItemMold* itemMold) {
  isUnlocked = false;
  keyBus_ = keyBus;
  curItemMold = itemMold;
  if (keyObject) keyObject->SetActive(true);
  if (lockObject) lockObject->SetActive(false);
  if (keyTrans && keyBus) {
    // Parenting without keeping the world pose lets the next two lines set the key in the
    // vehicle's own space. A Car's key, for instance, sits 0.0866 along the vehicle's up axis,
    // however the vehicle is turned.
    keyTrans->SetParent(keyBus->transform(), false);
    keyTrans->SetLocalPosition(Vector3::up() * KeyHeight(keyBus->busType));
    keyTrans->SetLocalRotation(engine::Quaternion::Euler(defaultKeyEulerAngles));
    keyTrans->SetParent(nullptr, true);  // stays where the vehicle stood
    // The bob never ends by itself, so a tween from an earlier Setup has to be stopped before its
    // handle is overwritten.
    keyTween.Kill();
    keyTween = Tweens::MoveY(keyTrans.get(), keyTrans->position().y + 0.28f, 1)
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo);
  }
  ShowMarkers(keyBus, false);
}

void ItemKeyLock::OnBusMovedOut() {
  // The event comes for other vehicles too, so the key waits until its own has left the board. The
  // flag is set before the mould is told, which keeps a repeated event from counting this key
  // twice.
  if (isUnlocked || !keyBus_ || keyBus_->IsStayOnBusZone) return;
  isUnlocked = true;
  // The bob also drives y and would fight the rise, which starts from wherever the bob left the
  // key and takes 0.32 + 0.32 = 0.64 s.
  keyTween.Kill();
  if (keyTrans) {
    engine::Sequence rise = Tweens::NewSequence();
    rise.Append(Tweens::MoveY(keyTrans.get(), keyTrans->position().y + 1, 0.32f).SetEase(engine::Ease::OutSine));
    rise.Append(Tweens::Scale(keyTrans.get(), Vector3{}, 0.32f).SetEase(engine::Ease::Linear));
    keyTween = rise;
  }
  if (curItemMold) curItemMold->CheckUnlockKey();
  ShowMarkers(keyBus_.get(), true);
}

void ItemKeyLock::SetLockPosition(const Vector3& point) {
  if (lockTrans) lockTrans->SetPositionAndRotation(point, engine::Quaternion::identity());
}

void ItemKeyLock::OnDestroy() {
  keyTween.Kill();
  if (keyObject) engine::Object::Destroy(keyObject.get());
}

}  // namespace Game::Scripts::Bus
