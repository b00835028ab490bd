/*
 * Turns queued pointer, key and text events into handler calls and keeps the polled state that
 * Input reads. The Inject methods only append to queue_; Process, hooked to the Input phase, first
 * ages last frame's state in BeginFrame and then handles the batch in order. HandleDown fills a
 * PointerRecord with the hit, the press target and the drag target; HandleMove refreshes the hit
 * and may start a drag; HandleUp sends the release, click and drag end from that record.
 * UpdateTouch copies each press, move and release into state_ before the handlers for that step
 * run.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/PhysicsPicker.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

EventSystem::EventSystem() : picker_(std::make_unique<PhysicsPicker>()) {
  Engine::Get().AddHook(FramePhase::Input, [this] { Process(); });
}

EventSystem& EventSystem::current() { return Engine::Get().Service<EventSystem>(); }

void EventSystem::InjectPointerDown(int id, Vector2 p) { queue_.push_back({Kind::Down, id, p, KeyCode::None, {}}); }
void EventSystem::InjectPointerMove(int id, Vector2 p) { queue_.push_back({Kind::Move, id, p, KeyCode::None, {}}); }
void EventSystem::InjectPointerUp(int id, Vector2 p) { queue_.push_back({Kind::Up, id, p, KeyCode::None, {}}); }
void EventSystem::InjectKeyPress(KeyCode key) { queue_.push_back({Kind::Key, 0, {}, key, {}}); }
void EventSystem::InjectKeyDown(KeyCode key) { queue_.push_back({Kind::KeyDown, 0, {}, key, {}}); }
void EventSystem::InjectKeyUp(KeyCode key) { queue_.push_back({Kind::KeyUp, 0, {}, key, {}}); }
void EventSystem::InjectText(std::string text) {
  queue_.push_back({Kind::Text, 0, {}, KeyCode::None, std::move(text)});
}

// The mouse record outlives its release, so hovering counts for id -1. A finger's record is
// dropped at the start of the frame after its release.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.overUI;
}

// The pointer leads into pointers_, so it must not be kept across frames: BeginFrame erases the
// record of a released finger.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pressed ? &it->second.data : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  // The new selection is stored before OnDeselect runs, so that handler already sees it. If the
  // handler selects something else, the check below fails and the object that was replaced gets no
  // OnSelect.
  selected_ = go;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (go && selected_.get() == go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

RaycastResult EventSystem::RaycastUI(Vector2 p) {
  RaycastResult r;
  r.screenPosition = p;
  auto graphics = Canvas::GraphicsInDrawOrder();
  // What is drawn last lies on top, so walking the draw order backwards lets the first accepted
  // graphic win.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    Canvas* c = g->canvas();
    Camera* cam = c ? c->eventCamera() : nullptr;
    if (!g->Raycast(p, cam)) continue;
    r.gameObject = g->gameObject();
    r.module = RaycastResult::Module::UI;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), p, cam, r.worldPosition);
    // Without an event camera there is no viewpoint to measure from, and the distance stays 0.
    r.distance = cam ? Vector3::Distance(cam->transform()->position(), r.worldPosition) : 0.0f;
    return r;
  }
  return r;
}

RaycastResult EventSystem::Raycast(Vector2 p) {
  RaycastResult r = RaycastUI(p);
  if (r.isValid()) return r;
  Camera* cam = Camera::main();
  // A miss still returns r, with screenPosition filled in, module None and no object.
  if (cam == nullptr || !picker_) return r;
  Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
  GameObject* hit = nullptr;
  float distance = 0.0f;
  if (!picker_->Pick(ray, hit, distance) || hit == nullptr || !hit->IsAlive()) return r;
  // With near 1 and far 101, a hit at distance 100 is kept and one at 100.5 is dropped.
  if (distance > cam->farClipPlane - cam->nearClipPlane) return r;
  r.gameObject = hit;
  r.module = RaycastResult::Module::World;
  r.distance = distance;
  r.worldPosition = ray.GetPoint(distance);
  return r;
}

// Ages the state by one frame, so it must run once per frame even when nothing was injected;
// otherwise a press or release would be reported again. Ended touches go, the others become
// Stationary with no movement.
void EventSystem::BeginFrame() {
  auto& t = state_.touches;
  t.erase(
      std::remove_if(t.begin(), t.end(),
                     [](const Touch& x) { return x.phase == TouchPhase::Ended || x.phase == TouchPhase::Canceled; }),
      t.end());
  for (Touch& x : t) {
    x.phase = TouchPhase::Stationary;
    x.deltaPosition = {0, 0};
  }
  state_.mouseDown = state_.mouseUp = false;
  for (auto it = state_.keys.begin(); it != state_.keys.end();) {
    if (it->second == 3) {
      it = state_.keys.erase(it);
    } else {
      if (it->second == 1) it->second = 2;
      ++it;
    }
  }
  // This follows the ageing loop, which would otherwise erase the new 3 at once. A key from
  // InjectKeyPress thus reads 1 in its first frame, 3 in the second, and is gone in the third.
  for (KeyCode k : releaseNext_) state_.keys[k] = 3;
  releaseNext_.clear();
  for (auto it = pointers_.begin(); it != pointers_.end();)
    it = it->second.releasedThisFrame ? pointers_.erase(it) : std::next(it);
}

void EventSystem::UpdateTouch(int id, Vector2 pos, TouchPhase phase) {
  if (id < 0) {
    if (phase == TouchPhase::Began) state_.mouseDown = state_.mouseHeld = true;
    if (phase == TouchPhase::Ended) {
      state_.mouseUp = true;
      state_.mouseHeld = false;
    }
    state_.mousePosition = pos;
    return;
  }
  auto& ts = state_.touches;
  auto it = std::find_if(ts.begin(), ts.end(), [id](const Touch& x) { return x.fingerId == id; });
  if (phase == TouchPhase::Began) {
    if (it != ts.end()) ts.erase(it);
    ts.push_back({id, pos, {0, 0}, TouchPhase::Began, 1});
    return;
  }
  if (it == ts.end()) return;
  // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
  it->deltaPosition = it->deltaPosition + (pos - it->position);
  it->position = pos;
  // A touch that began this frame keeps Began through later moves, so polling code still sees the
  // press; only Ended replaces it.
  if (phase == TouchPhase::Ended || it->phase != TouchPhase::Began) it->phase = phase;
}

void EventSystem::HandleDown(int id, Vector2 pos) {
  // A second press without a release first ends the old one at its last known position, so its
  // targets still get their up and drag end events before the record is reset.
  if (auto it = pointers_.find(id); it != pointers_.end() && it->second.pressed) HandleUp(id, it->second.data.position);
  PointerRecord& rec = pointers_[id];
  rec = PointerRecord{};
  PointerEventData& d = rec.data;
  d.pointerId = id;
  d.position = d.pressPosition = pos;
  d.eligibleForClick = true;
  d.clickTime = Time::unscaledTime;
  d.clickCount = 1;
  rec.pressed = true;
  UpdateTouch(id, pos, TouchPhase::Began);

  RaycastResult hit = Raycast(pos);
  d.pointerCurrentRaycast = d.pointerPressRaycast = hit;
  rec.overUI = hit.module == RaycastResult::Module::UI;
  GameObject* go = hit.gameObject.get();
  if (hit.module == RaycastResult::Module::UI) {
    Graphic* g = go ? go->GetComponent<Graphic>() : nullptr;
    Canvas* c = g ? g->canvas() : nullptr;
    d.pressEventCamera = c ? c->eventCamera() : nullptr;
  } else if (hit.module == RaycastResult::Module::World) {
    d.pressEventCamera = Camera::main();
  }
  d.enterEventCamera = d.pressEventCamera;

  // A press with no selectable object at or above the hit yields null here, which clears the
  // selection.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(go);
  if (selectable != selected_.get()) SetSelectedGameObject(selectable);

  GameObject* dragObj = ExecuteEvents::GetEventHandler<IDragHandler>(go);
  if (dragObj)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        dragObj, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
  // Handlers may have pressed or released other pointers; `rec` stays valid (std::map).
  d.pointerPress = pressed;
  d.rawPointerPress = go;
  d.pointerDrag = dragObj;
}

void EventSystem::HandleMove(int id, Vector2 pos) {
  PointerRecord& rec = pointers_[id];
  PointerEventData& d = rec.data;
  d.pointerId = id;
  d.delta = pos - d.position;
  d.position = pos;
  // An unpressed mouse is still hit tested to keep its hover state current; an unpressed finger
  // only has its position and delta recorded.
  if (!rec.pressed) {
    if (id < 0) {
      state_.mousePosition = pos;
      RaycastResult hit = Raycast(pos);
      d.pointerCurrentRaycast = hit;
      rec.overUI = hit.module == RaycastResult::Module::UI;
    }
    return;
  }
  UpdateTouch(id, pos, TouchPhase::Moved);
  RaycastResult hit = Raycast(pos);
  d.pointerCurrentRaycast = hit;
  rec.overUI = hit.module == RaycastResult::Module::UI;

  GameObject* drag = d.pointerDrag.get();
  if (drag && !d.dragging) {
    const float t = pixelDragThreshold;
    // Comparing squares avoids a square root. With the default threshold of 10, an offset of (6,
    // 8) gives 36 + 64 = 100 and starts the drag, while (6, 7) gives 85 and does not.
    if (!d.useDragThreshold || (pos - d.pressPosition).sqrMagnitude() >= t * t) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      d.dragging = true;
      // The drag takes the press away from another object. Clearing pointerPress keeps HandleUp
      // from sending that object a second OnPointerUp. When one object is both press and drag
      // target, it keeps the press and can still be clicked after the drag.
      if (d.pointerPress.get() != drag) {
        if (GameObject* p = d.pointerPress.get())
          ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.reset();
      }
    }
  }
  // The move that starts a drag also delivers the first OnDrag. The target is read again because
  // OnBeginDrag has run in between.
  if (d.dragging)
    if (GameObject* dr = d.pointerDrag.get())
      ExecuteEvents::Execute<IDragHandler>(dr, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::HandleUp(int id, Vector2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end() || !it->second.pressed) {
    if (id < 0) state_.mousePosition = pos;
    return;
  }
  // A release at a new point is first handled as a move, so the hit is fresh and a drag can still
  // start. A release at the last point reuses the stored hit.
  if (!(it->second.data.position == pos)) HandleMove(id, pos);
  PointerRecord& rec = pointers_[id];
  PointerEventData& d = rec.data;
  d.delta = {0, 0};
  UpdateTouch(id, pos, TouchPhase::Ended);
  GameObject* press = d.pointerPress.get();
  if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());
  // Read again, since OnPointerUp may have changed what the press target refers to.
  press = d.pointerPress.get();
  if (press && press == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging)
    if (GameObject* dr = d.pointerDrag.get())
      ExecuteEvents::Execute<IEndDragHandler>(dr, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Cleared only after the up, click and end-drag handlers, which can therefore still read the
  // drag and press state.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.reset();
  d.pointerDrag.reset();
  rec.pressed = false;
  // The finger's record stays until the next BeginFrame so that queries later in this frame still
  // find it.
  if (id >= 0) rec.releasedThisFrame = true;
}

void EventSystem::Process() {
  BeginFrame();
  if (queue_.empty()) return;
  Canvas::ForceUpdateCanvases();
  // Handlers may inject while the loop runs, and push_back invalidates a deque's iterators, so the
  // loop walks a local batch.
  std::deque<Pending> batch;
  batch.swap(queue_);  // events injected by handlers wait for the next frame
  for (Pending& e : batch) {
    switch (e.kind) {
      case Kind::Down:
        HandleDown(e.pointerId, e.position);
        break;
      case Kind::Move:
        HandleMove(e.pointerId, e.position);
        break;
      case Kind::Up:
        HandleUp(e.pointerId, e.position);
        break;
      case Kind::KeyDown:
        state_.keys[e.key] = 1;
        break;
      case Kind::KeyUp:
        state_.keys[e.key] = 3;
        break;
      case Kind::Key:
        state_.keys[e.key] = 1;
        releaseNext_.push_back(e.key);
        // Only this kind forwards Return and Backspace to the selected object; KeyDown and KeyUp
        // change the polled key state alone.
        if (GameObject* s = selected_.get()) {
          if (e.key == KeyCode::Return)
            ExecuteEvents::Execute<ITextInputHandler>(s, [](ITextInputHandler& h) { h.OnSubmit(); });
          if (e.key == KeyCode::Backspace)
            ExecuteEvents::Execute<ITextInputHandler>(s, [](ITextInputHandler& h) { h.OnTextInput("\b"); });
        }
        break;
      case Kind::Text:
        if (GameObject* s = selected_.get())
          ExecuteEvents::Execute<ITextInputHandler>(s, [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
        break;
    }
  }
}

}  // namespace engine
