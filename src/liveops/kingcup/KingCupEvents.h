#pragma once
// KingCupEvents: King Cup's hub of two parameterless notifications (one of each per engine): a
// state change and a chest reward shown. Raising runs the listeners, if any; a listener added with
// an owner object is skipped once that object is destroyed. Nothing in the game raises or listens
// to them yet.
#include "engine/core/Event.h"

class KingCupEvents {
 public:
  using Id = engine::Event<>::Id;
  static engine::Event<>& OnChangeState();
  static engine::Event<>& OnShowChestReward();

  static Id AddListenerChangeState(const engine::Object* owner, engine::Event<>::Handler listener) {
    return OnChangeState().Add(owner, std::move(listener));
  }
  static void RemoveListenerChangeState(Id id) { OnChangeState().Remove(id); }
  static void RaiseChangeState() { OnChangeState().Invoke(); }
  static Id AddListenerShowChestReward(const engine::Object* owner, engine::Event<>::Handler listener) {
    return OnShowChestReward().Add(owner, std::move(listener));
  }
  static void RemoveListenerShowChestReward(Id id) { OnShowChestReward().Remove(id); }
  static void RaiseShowChestReward() { OnShowChestReward().Invoke(); }
};
