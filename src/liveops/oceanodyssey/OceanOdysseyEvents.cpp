/*
 * Keeps each listener list in a function-local static, built on first use, so callers need no
 * set-up order.
 */
#include "liveops/oceanodyssey/OceanOdysseyEvents.h"

namespace LiveOps::OceanOdyssey {

engine::Event<>& OceanOdysseyEvents::OnChangeState() {
  static engine::Event<> list;
  return list;
}

engine::Event<>& OceanOdysseyEvents::OnShowChestReward() {
  static engine::Event<> list;
  return list;
}

}  // namespace LiveOps::OceanOdyssey
