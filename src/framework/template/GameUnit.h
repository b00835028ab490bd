#pragma once
// GameUnit: component base of every pooled scene unit (conveyor rows, slots, trays, arrows, moving
// agents, passengers). TF and RF cache the object's transform and screen-rectangle transform on first
// read, and look them up again once the cached one is destroyed; RF is empty on an object whose
// transform is not a RectTransform. `poolType` (set on the template) selects the unit's pool.
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "framework/template/PoolType.h"

namespace Marrowick {

class GameUnit : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> tf;
  engine::Ref<engine::RectTransform> rf;
  PoolType poolType = PoolType::MoveAgent;

  engine::Transform* TF() {
    if (!tf) tf = transform();
    return tf.get();
  }
  engine::RectTransform* RF() {
    if (!rf) rf = dynamic_cast<engine::RectTransform*>(transform());
    return rf.get();
  }
};

}  // namespace Marrowick
