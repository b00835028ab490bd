/*
 * Keeps a registry of canvases, fits screen-space roots to the screen or to a camera's view, runs
 * the layout controllers below them and sorts graphics for drawing. Awake registers a canvas; a
 * frame hook and the screen-change event then lead to Refresh, which places the rect before
 * running layout, since groups size children from it. Nested canvases take scale and camera from
 * their root. Place records the rect it leaves, and PlacementUnchanged compares against that
 * record so that per-frame passes can skip placement.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct CanvasRegistry : EngineService {
  std::vector<Ref<Canvas>> canvases;
  CanvasRegistry() {
    Engine::Get().AddHook(
        FramePhase::Tweens, [] { Canvas::UpdateChangedCanvases(); }, 1000);
    // The event can fire when no engine or registry exists, so both are looked up before anything
    // goes through Registry().
    Screen::onChanged().Add([] {
      if (Engine::Current() && Engine::Current()->FindService<CanvasRegistry>()) Canvas::ForceUpdateCanvases();
    });
  }
};

CanvasRegistry& Registry() { return Engine::Get().Service<CanvasRegistry>(); }

bool Near(float a, float b) { return Mathf::Abs(a - b) <= 1e-5f * Mathf::Max(1.0f, Mathf::Abs(a)); }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(const Vector3& a, const Vector3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

// Children come first, so a parent's controllers measure sizes already laid out. On one object,
// stage 0 controllers run before stage 1, whatever their component order.
void LayoutWalk(GameObject* g) {
  if (!g->activeInHierarchy()) return;
  for (const auto& c : g->children())
    if (c->IsAlive()) LayoutWalk(c.get());
  const std::vector<LayoutController*> controllers = g->GetComponents<LayoutController>();
  if (controllers.empty()) return;
  for (int stage = 0; stage < 2; ++stage)
    for (LayoutController* lc : controllers)
      if (lc->IsAlive() && lc->isActiveAndEnabled() && lc->layoutStage() == stage) lc->ApplyLayout();
}

// Without a layout controller anywhere there is nothing to run below a canvas.
void LayoutPass(GameObject* g) {
  if (LayoutController::liveCount() > 0) LayoutWalk(g);
}

}  // namespace

Canvas* FindCanvas(const Component* c) {
  for (GameObject* g = c ? c->gameObject() : nullptr; g != nullptr; g = g->parentObject())
    for (Canvas* cv : g->GetComponents<Canvas>())
      if (cv->enabled()) return cv;
  return nullptr;
}

void Canvas::Awake() {
  auto& list = Registry().canvases;
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  list.push_back(this);
}

void Canvas::OnEnable() { Refresh(); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject()->parentObject();
  return p == nullptr || FindCanvas(p->transform()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  // There is no early exit: each enabled canvas higher up replaces the last, so the topmost one
  // wins.
  for (GameObject* p = gameObject()->parentObject(); p != nullptr; p = p->parentObject())
    for (Canvas* cv : p->GetComponents<Canvas>())
      if (cv->enabled()) c = cv;
  return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
  // The climb ends at a root or overriding canvas: a plain canvas inside an overriding one of
  // order 5 gets 5, whatever the root's order.
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  GameObject* p = gameObject()->parentObject();
  Canvas* parent = FindCanvas(p->transform());
  return parent ? parent->renderOrder() : sortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  float s = constantScaleFactor;
  if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (Camera* cam = eventCamera()) {
      w = static_cast<float>(cam->pixelWidth());
      h = static_cast<float>(cam->pixelHeight());
    }
    // In log space, doubling and halving cancel out. A 1600x600 view against 800x600 gives logs 1
    // and 0, so match 0.5 yields 2^0.5, about 1.41.
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    s = std::pow(2.0f, Mathf::Lerp(logW, logH, matchWidthOrHeight));
  }
  // Place divides by this value, so a zero, negative or NaN result falls back to 1.
  return s > 0.0f ? s : 1.0f;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
  }
  return nullptr;
}

void Canvas::Refresh() { Refresh(true); }

// Values are compared exactly, as the record was read back from the rect. A canvas with a camera
// never passes, because the camera can move without changing any recorded input.
bool Canvas::PlacementUnchanged(const RectTransform& rt) const {
  const PlacementInputs now{Screen::version(),   renderMode,          scaleMode,
                            constantScaleFactor, referenceResolution, matchWidthOrHeight};
  const PlacedRect& p = placedRect_;
  return placed_ && now == placedInputs_ && eventCamera() == nullptr && rt.anchorMin() == p.anchorMin &&
         rt.anchorMax() == p.anchorMax && rt.pivot() == p.pivot && rt.sizeDelta() == p.sizeDelta &&
         rt.localScale() == p.localScale && rt.rotation() == p.rotation && rt.position() == p.position;
}

// As an overlay, a 1600x900 screen at scale 2 gives sizeDelta 800x450, local scale 2 and position
// (800, 450, 0).
void Canvas::Place(RectTransform& rt) {
  const float s = scaleFactor();
  Camera* cam = eventCamera();
  Vector2 px{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (cam) px = {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
  const Vector2 size = px / s;
  if (!Near(rt.anchorMin(), {0.5f, 0.5f}) || !Near(rt.anchorMax(), {0.5f, 0.5f}))
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (!Near(rt.pivot(), {0.5f, 0.5f})) rt.SetPivot({0.5f, 0.5f});
  if (!Near(rt.sizeDelta(), size)) rt.SetSizeDelta(size);
  Vector3 pos, scale;
  Quaternion rot;
  if (cam) {
    const float d = planeDistance;
    // World height visible at the plane: a 60 degree view at distance 100 spans about 115.5, so a
    // 600 unit high rect gets k near 0.19.
    const float worldH = cam->orthographic ? 2.0f * cam->orthographicSize
                                           : 2.0f * d * Mathf::Tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float k = worldH / size.y;
    Rect pr = cam->pixelRect();
    // Centre of the camera's view at the plane distance.
    Vector3 centre = cam->ScreenToWorldPoint({pr.x + pr.width / 2, pr.y + pr.height / 2, d});
    pos = centre;
    rot = cam->transform()->rotation();
    scale = {k, k, k};
  } else {
    pos = {px.x / 2, px.y / 2, 0};
    scale = {s, s, s};
  }
  if (!Near(rt.localScale(), scale)) rt.SetLocalScale(scale);
  if (!(rt.rotation() == rot)) rt.SetRotation(rot);
  if (!Near(rt.position(), pos)) rt.SetPosition(pos);
  placed_ = cam == nullptr;
  placedInputs_ = {Screen::version(),   renderMode,          scaleMode,
                   constantScaleFactor, referenceResolution, matchWidthOrHeight};
  // Read back instead of taken from the locals: a setter skipped within tolerance leaves a
  // slightly different value, which would fail the exact comparison every frame.
  placedRect_ = {rt.anchorMin(),  rt.anchorMax(), rt.pivot(),   rt.sizeDelta(),
                 rt.localScale(), rt.position(),  rt.rotation()};
}

// Nested and world-space canvases skip placement but still get layout; without a RectTransform
// neither happens.
void Canvas::Refresh(bool force) {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || !IsAlive()) return;
  if (isRootCanvas() && renderMode != RenderMode::WorldSpace && (force || !PlacementUnchanged(*rt))) Place(*rt);
  LayoutPass(gameObject());
}

void Canvas::UpdateChangedCanvases() {
  // By index: a layout controller may create canvases (they join the end of the list).
  auto& list = Registry().canvases;
  // The size is read again each turn, so canvases added meanwhile are reached too. Nested ones are
  // left to their root's walk.
  for (size_t i = 0; i < list.size(); ++i) {
    Canvas* c = list[i].get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) c->Refresh(false);
  }
}

void Canvas::ForceUpdateCanvases() {
  // Canvases created meanwhile are not in this copy; their own OnEnable refreshes them.
  auto list = Registry().canvases;  // a refresh may create objects
  for (const Ref<Canvas>& c : list)
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) c->Refresh();
}

std::vector<Canvas*> Canvas::allCanvases() {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : Registry().canvases)
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
  struct Entry {
    int overlay, order, seq, index;
    Graphic* g;
  };
  std::vector<Entry> entries;
  int seq = 0, index = 0;
  struct Walker {
    std::vector<Entry>& out;
    int& seq;
    int& index;
    void Walk(GameObject* g, int overlay, int order, int mySeq) {
      if (!g->IsAlive() || !g->activeInHierarchy()) return;
      for (Canvas* c : g->GetComponents<Canvas>()) {
        if (!c->enabled()) return;  // a disabled canvas hides its tree
        // A new seq keeps an overriding canvas's graphics together: at the same order as its root,
        // they draw after all of the root's own graphics, even later siblings. Other nested
        // canvases keep the inherited order and seq.
        if (c->overrideSorting) {
          order = c->sortingOrder;
          mySeq = ++seq;
        }
      }
      for (Graphic* gr : g->GetComponents<Graphic>())
        if (gr->isActiveAndEnabled()) out.push_back({overlay, order, mySeq, index++, gr});
      for (const auto& ch : g->children()) Walk(ch.get(), overlay, order, mySeq);
    }
  } walker{entries, seq, index};
  // Roots are numbered in creation order, which decides between equal sorting orders.
  for (Canvas* c : allCanvases()) {
    if (!c->isRootCanvas()) continue;
    // A camera-mode root without a camera counts as an overlay; 1 sorts after 0, which puts
    // overlays on top.
    const bool overlay = c->eventCamera() == nullptr && c->renderMode != RenderMode::WorldSpace;
    walker.Walk(c->gameObject(), overlay ? 1 : 0, c->sortingOrder, ++seq);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.overlay, a.order, a.seq, a.index) < std::tie(b.overlay, b.order, b.seq, b.index);
  });
  std::vector<Graphic*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.g);
  return out;
}

// Runs layout on this object and its tree without placing any canvas; null is ignored.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect && rect->IsAlive()) LayoutPass(rect->gameObject());
}

}  // namespace engine
