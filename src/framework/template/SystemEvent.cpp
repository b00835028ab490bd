/*
 * Registering an action creates the host on demand, and the host's Update then drives both action
 * lists. The lists are static, so actions stay registered when a host is destroyed and run again
 * under the next one.
 */
#include "framework/template/SystemEvent.h"

namespace BaseSystem {

void SystemEvent::EnsureHost() {
  if (_this) return;
  auto* g = engine::GameObject::Create("[SystemTimer]");
  _this = g->AddComponent<SystemEvent>();
}

SystemEvent::Action::Id SystemEvent::AddActionPerFrame(std::function<void()> act) {
  EnsureHost();
  return actionPerFrame.Add(std::move(act));
}

SystemEvent::Action::Id SystemEvent::AddActionPerPeriod(std::function<void()> act) {
  EnsureHost();
  return actionPerPeriod.Add(std::move(act));
}

void SystemEvent::RemoveActionPerFrame(Action::Id act) { actionPerFrame.Remove(act); }

void SystemEvent::Awake() {
  DontDestroyOnLoad(gameObject());
  // One empty action each, so that running them never finds them empty.
  actionPerPeriod.Add([] {});
  actionPerFrame.Add([] {});
}

void SystemEvent::Start() {
  periodOfTime = 1.0f;
  isActive = true;
}

void SystemEvent::Update() {
  timeCounting += engine::Time::deltaTime;
  actionPerFrame();
  // A single 2.5 s frame runs the period actions once, not twice, since the counter is cleared
  // rather than reduced.
  if (isActive && timeCounting >= periodOfTime) {
    timeCounting = 0.0f;
    actionPerPeriod();
  }
}

void SystemEvent::OnDestroy() { isActive = false; }

}  // namespace BaseSystem
