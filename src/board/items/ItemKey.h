#pragma once
// ItemKey: the key or lock marker on a vehicle that carries one of the four key pairs (KeyType).
// The vehicle instantiates the factory's key template under itself (Bus::SetUpKey) and calls SetUp:
// the key model shows for key_n, the lock model for every other value; both models take the pair's
// colours; the marker sits above the vehicle at its body's height. When its key vehicle parks, the
// key marker flies to the lock marker's viTriCam pose and both are disposed of (Bus, key block).
//
// Teardown: an animated marker must not be destroyed in the frame its animation controller is
// disabled on a device running Android API level above 34. NeedsExtendedAnimatorTeardown reads
// the level from the device stand-in (platform::Device) on first use in an engine, 0 when the
// device is not Android or does not report it (extended teardown not needed), and keeps it.
// YieldAnimatorTeardownFrames waits one frame, and with extended teardown two more frames and then
// the end of that frame.
#include <string_view>

#include "board/level/BusType.h"
#include "board/level/KeyType.h"
#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"
#include "engine/routine/Routine.h"

namespace Game::Scripts::Bus {

class ItemKey : public engine::MonoBehaviour {
 public:
  // Template values.
  engine::Ref<engine::Renderer> keyRender, lockRender;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Transform> viTriCam;  // a flying key's pose on arrival at this lock

  /// The marker's local height on a vehicle of the body: Car 0.11, Van 0.0989, Bus 0.1043; the
  /// vehicle's origin for any other value.
  static float MarkerHeight(BusType type);
  /// "RRGGBB" as a colour: each byte / 255, alpha 1. A text that is not six hexadecimal digits
  /// gives white (logged).
  static engine::Color HexToColor(std::string_view hex);

  void SetUp(KeyType keyType, BusType busType);
  /// Completes and stops the marker's and both models' tweens, then disables the animation
  /// controller (its state is discarded on disable).
  static void PrepareForDestroy(ItemKey* key);
  static bool NeedsExtendedAnimatorTeardown();
  static engine::Routine YieldAnimatorTeardownFrames();
  /// The API level the teardown rule was decided on (after NeedsExtendedAnimatorTeardown).
  static int AndroidSdk();
};

}  // namespace Game::Scripts::Bus
