#pragma once
// OceanOdysseyEvents: the Doduz Orezuva screen's event hub. OnShowChestReward is raised by a
// row's prize chest before it opens its box, so every other open box closes; OnChangeState has
// no sender or listener yet. Listeners are registered with their owner object and removed by it
// (also when the owner is destroyed). Raising a list without listeners does nothing.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"

namespace LiveOps::OceanOdyssey {

class OceanOdysseyEvents {
 public:
  static void RaiseChangeState() { OnChangeState().Invoke(); }
  static void AddListenerChangeState(const engine::Object* owner, std::function<void()> fn) {
    OnChangeState().Add(owner, std::move(fn));
  }
  static void RemoveListenerChangeState(const engine::Object* owner) { OnChangeState().RemoveAll(owner); }

  static void RaiseShowChestReward() { OnShowChestReward().Invoke(); }
  static void AddListenerShowChestReward(const engine::Object* owner, std::function<void()> fn) {
    OnShowChestReward().Add(owner, std::move(fn));
  }
  static void RemoveListenerShowChestReward(const engine::Object* owner) { OnShowChestReward().RemoveAll(owner); }

 private:
  static engine::Event<>& OnChangeState();
  static engine::Event<>& OnShowChestReward();
};

}  // namespace LiveOps::OceanOdyssey
