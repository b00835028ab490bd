// Bus: keys, locks and tow ropes. A lock vehicle is gray and ignores taps until the vehicle with
// the matching key parks and the key has flown over (about 2 s); the routines run on the
// scheduler's host and stop at their next step when a marker or the lock vehicle is gone.
#include "board/items/ItemKey.h"
#include "board/items/ItemRope.h"
#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "engine/tween/Tweens.h"
#include "framework/Timer.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {

void Show(const Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// key_3 gives lock_3; key_1 and every value not named here give lock_1, so callers must rule out
// none first.
KeyType LockOf(KeyType key) {
  switch (key) {
    case KeyType::key_2:
      return KeyType::lock_2;
    case KeyType::key_3:
      return KeyType::lock_3;
    case KeyType::key_4:
      return KeyType::lock_4;
    default:
      return KeyType::lock_1;
  }
}

}  // namespace

// The handle is cleared, so a second call does nothing.
void Bus::DestroyRope() {
  if (ItemRope* rope = curRope.get()) rope->DestroyWithEnds();
  curRope = nullptr;
}

void Bus::SetUpKey() {
  // Removes the item of an earlier set-up first, so that a vehicle never carries two, and also
  // when the new type is none.
  DisposeItemKeyImmediate();
  if (keyType == KeyType::none) return;
  JunkPile* pile = JunkPile::ins.get();
  if (pile && pile->keyPrefab) {
    _itemKey = engine::Instantiate(pile->keyPrefab.get(), transform());
    if (_itemKey) _itemKey->SetUp(keyType, busType);
  }
  if (IsLock(keyType)) TurnToGrayForLock();
  // Hidden for key and lock vehicles alike; a key vehicle gets its arrow back at the end of
  // KeyFlight.
  Show(arrowObject, false);
  Show(questionObject, false);
}

void Bus::DisposeItemKeyImmediate() {
  Ref<ItemKey> key = _itemKey;
  if (!key) return;
  // Let go before the teardown, which may last some frames, so that nobody reaches a dying item
  // through the vehicle.
  _itemKey = nullptr;
  ItemKey::PrepareForDestroy(key.get());
  if (ItemKey::NeedsExtendedAnimatorTeardown())
    Timer::PlayCoroutine(DestroyItemKeyDeferred(key));
  else
    engine::Object::Destroy(key->gameObject());
}

// Holds only the key's handle and no vehicle, so it can finish after the vehicle is gone. The key
// is checked again because it may have been destroyed during the frames.
engine::Routine Bus::DestroyItemKeyDeferred(Ref<ItemKey> key) {
  engine::Routine frames = ItemKey::YieldAnimatorTeardownFrames();
  co_await std::move(frames);
  if (key) engine::Object::Destroy(key->gameObject());
}

// The form KeyFlight can wait for: unlike DisposeItemKeyImmediate it goes through the teardown
// frames in every case.
engine::Routine Bus::DisposeItemKeySafe(Ref<ItemKey> key) {
  if (!key) co_return;
  Ref<Bus> self(this);
  ItemKey::PrepareForDestroy(key.get());
  // The vehicle may hold a different item by now, which must stay.
  if (_itemKey == key) _itemKey = nullptr;
  engine::Routine frames = ItemKey::YieldAnimatorTeardownFrames();
  co_await std::move(frames);
  if (key) engine::Object::Destroy(key->gameObject());
}

// One key opens one lock: the search ends at the first matching vehicle in the station's list.
// Without a match nothing happens and the key stays on its vehicle.
void Bus::CheckKeyAfterPark() {
  if (keyType == KeyType::none) return;
  const KeyType target = LockOf(keyType);
  BusStation* station = BusStation::cur.get();
  if (!station) return;
  for (const auto& b : station->activeBus)
    if (b && b->keyType == target) {
      Timer::PlayCoroutine(KeyFlight(b));
      return;
    }
}

// Runs in steps: the key rises for 0.5 s and hangs until 0.8 s, crosses to the lock in 0.5 s and
// is disposed of; then the lock opens for 0.5 s and is disposed of too. That makes 1.8 s plus the
// teardown frames. Vehicles and items can vanish during each wait, so the handles are checked
// again after it.
engine::Routine Bus::KeyFlight(Ref<Bus> lockBus) {
  Ref<Bus> self(this);
  Ref<ItemKey> flying = _itemKey;
  Ref<ItemKey> lockKey = lockBus ? lockBus->_itemKey : Ref<ItemKey>();
  if (flying && lockKey) {
    JunkPile* pile = JunkPile::ins.get();
    const Vector3 pos = pile ? pile->posKey : Vector3{};
    const Vector3 euler = pile ? pile->eulerKey : Vector3{};
    engine::Transform* t = flying->transform();
    // Unparented with its world pose kept, so the key flies from where it is and no longer follows
    // the vehicle.
    t->SetParent(nullptr, true);
    Tweens::Move(t, pos, 0.5f).SetEase(engine::Ease::InQuad);
    Tweens::Rotate(t, euler, 0.5f).SetEase(engine::Ease::InQuad);
    Tweens::Scale(t, 0.3f, 0.5f).SetEase(engine::Ease::InQuad);
    engine::WaitForSeconds up(0.8f);
    co_await up;
    if (flying && lockKey && lockBus && self) {
      if (flying->keyRender) Tweens::Scale(flying->keyRender->transform(), 6.1117444f, 0.5f);
      if (lockKey->viTriCam) {
        Tweens::Move(flying->transform(), lockKey->viTriCam->position(), 0.5f);
        Tweens::Rotate(flying->transform(), lockKey->viTriCam->eulerAngles(), 0.5f, engine::RotateMode::Fast);
      }
      engine::WaitForSeconds across(0.5f);
      co_await across;
      // DisposeItemKeySafe works on this vehicle's members, so the vehicle must still exist.
      if (self) {
        engine::Routine disposeFlying = DisposeItemKeySafe(flying);
        co_await std::move(disposeFlying);
      }
      if (lockBus && lockKey) {
        Show(lockKey->keyRender ? Ref<engine::GameObject>(lockKey->keyRender->gameObject()) : nullptr, true);
        Show(lockKey->lockRender ? Ref<engine::GameObject>(lockKey->lockRender->gameObject()) : nullptr, true);
        if (lockKey->_animator) lockKey->_animator->SetEnabled(true);
        engine::Routine frames = ItemKey::YieldAnimatorTeardownFrames();
        co_await std::move(frames);
        engine::WaitForSeconds open(0.5f);
        co_await open;
        if (lockBus && lockKey) {
          engine::Routine disposeLock = lockBus->DisposeItemKeySafe(lockKey);
          co_await std::move(disposeLock);
          if (lockBus) {
            // Comes last, so the vehicle keeps its lock look and its lock type until the opening
            // has been played and the lock item is gone.
            lockBus->TurnBackNormalFromGray();
            lockBus->keyType = KeyType::none;
          }
        }
      }
    }
  }
  // Reached also when an item was missing or the flight broke off, so the arrow does not stay
  // hidden.
  if (self) Show(arrowObject, true);
}

}  // namespace Game::Scripts::Bus
