#pragma once
// ItemKeyLock: one key of a key mould (ItemMold, RequireKey). The key bobs where its vehicle stood
// (placed on the vehicle, then detached), and the vehicle's arrow and question mark are hidden. The
// template's listener answers every OnBusMoveOutParkZone with OnBusMovedOut: once the key's vehicle
// no longer stands on the board the key is delivered, once: it rises and shrinks away and the mould
// counts it (ItemMold::CheckUnlockKey); the vehicle's markers show again. Made by its mould, and
// destroyed with it; destroying a key lock destroys its (detached) key object.
#include "board/level/BusType.h"
#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Bus {

class Bus;
class ItemMold;

class ItemKeyLock : public engine::MonoBehaviour {
 public:
  bool isUnlocked = false;
  Bus* KeyBus() const { return keyBus_.get(); }

  // Template values.
  engine::Ref<engine::GameObject> keyObject, lockObject;
  engine::Ref<engine::Transform> keyTrans, lockTrans;
  engine::Ref<engine::Animation> animUnlock;  // on the asset, not driven by code
  engine::Ref<engine::Transform> keyPreAnimTrans;
  engine::Ref<ItemMold> curItemMold;
  engine::Vector3 defaultKeyEulerAngles;
  engine::Tween keyTween;

  /// The key's local height on a vehicle of the body: Car 0.0866, Van 0.0989, Bus 0.1043; 0 for any
  /// other value.
  static float KeyHeight(BusType type);

  void Setup(Bus* keyBus, ItemMold* itemMold);
  void OnBusMovedOut();
  /// The lock node at `point`, without rotation.
  void SetLockPosition(const engine::Vector3& point);

  void OnDestroy() override;

 private:
  engine::Ref<Bus> keyBus_;
};

}  // namespace Game::Scripts::Bus

// A key lock holds its mould by handle; copying one needs the whole type.
#include "board/items/ItemMold.h"  // IWYU pragma: export
