#pragma once
// LavaQuestEvent: the Rovi Zodod run's change hub (one OnChangeState per engine): raised when a
// run starts and when its prize is claimed, so the home screen rebuilds the event's button. A
// listener added with an owner object is skipped once that object is destroyed.
#include "engine/core/Event.h"

class LavaQuestEvent {
 public:
  using Id = engine::Event<>::Id;
  static engine::Event<>& OnChangeState();
  static Id AddListenerChangeState(const engine::Object* owner, engine::Event<>::Handler listener) {
    return OnChangeState().Add(owner, std::move(listener));
  }
  static void RemoveListenerChangeState(Id id) { OnChangeState().Remove(id); }
  static void RaiseChangeState() { OnChangeState().Invoke(); }
};
