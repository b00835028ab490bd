#pragma once
// TriggerUltimate: a trigger zone that raises its scene event when an object with the tag
// `colTag` enters it: once (then it ignores every later contact) or, with isMultiTrigger, on every
// such contact. isTrigger set in the scene starts it disarmed.
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

class TriggerUltimate : public engine::MonoBehaviour, public engine::ITriggerHandler {
 public:
  bool isMultiTrigger = false;
  /// The scene event raised on a contact.
  engine::Event<> triggerEvent;
  /// Already fired (a single trigger then ignores contacts).
  bool isTrigger = false;
  std::string colTag;

  void OnTriggerEnter(engine::Collider* other) override {
    if (isTrigger || other == nullptr || !other->CompareTag(colTag)) return;
    isTrigger = !isMultiTrigger;
    triggerEvent.Invoke();
  }
};
