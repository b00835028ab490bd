#pragma once
// Handler interfaces of the event system. A component (normally a MonoBehaviour) implements the
// ones it wants; the event system sends each event to the first object, from the hit object up
// through its parents, that has an enabled component implementing the interface, and there to
// every such component (ExecuteEvents::ExecuteHierarchy).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect() = 0;
};
/// Typed text and the submit key, sent to the selected object.
class ITextInputHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnSubmit() = 0;
};

namespace ExecuteEvents {

/// Components of `go` implementing H that may receive events (enabled behaviours on an active
/// object; plain components always).
template <class H>
std::vector<H*> Handlers(GameObject* go) {
  std::vector<H*> out;
  if (go == nullptr || !go->IsAlive() || !go->activeInHierarchy()) return out;
  for (Component* c : go->GetAllComponents()) {
    H* h = dynamic_cast<H*>(c);
    if (h == nullptr) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    out.push_back(h);
  }
  return out;
}

/// The first object from `go` up through its parents with a handler of H, or nullptr.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g != nullptr; g = g->parentObject())
    if (!Handlers<H>(g).empty()) return g;
  return nullptr;
}

/// Calls `fn` on every handler of H on `go`; true when there was one.
template <class H, class F>
bool Execute(GameObject* go, F&& fn) {
  auto hs = Handlers<H>(go);
  for (H* h : hs) fn(*h);
  return !hs.empty();
}

/// Execute on GetEventHandler<H>(go); returns the object that handled it, or nullptr.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
  GameObject* target = GetEventHandler<H>(go);
  if (target) Execute<H>(target, fn);
  return target;
}

}  // namespace ExecuteEvents
}  // namespace engine
