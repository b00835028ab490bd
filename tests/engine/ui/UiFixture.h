/*
 * Builds scene objects so that a UI test can state its layout in one call. Canvases and rects
 * start from a GameObject created with a RectTransform, and images build on the rect helper. The
 * returned pointers let the test go on adjusting what it got.
 */
#pragma once
// Small builders for UI tests: canvases and rect children.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

namespace uitest {

using namespace engine;

// With the default match of 1 the scale comes from the height alone: a screen 2340 high over the
// reference 1920 gives 1.21875.
inline Canvas* MakeCanvas(const char* name, RenderMode mode = RenderMode::ScreenSpaceOverlay, Camera* cam = nullptr,
                          Vector2 reference = {1080, 1920}, float match = 1.0f) {
  GameObject* g = GameObject::CreateWith<RectTransform>(name);
  auto* c = g->AddComponent<Canvas>();
  c->renderMode = mode;
  c->worldCamera = cam;
  c->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
  c->referenceResolution = reference;
  c->matchWidthOrHeight = match;
  // Applies the fields written above, so a caller can read the scale without running a frame
  // first.
  c->Refresh();
  return c;
}

inline RectTransform* MakeRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                               Vector2 anchoredPosition, Vector2 sizeDelta) {
  GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = static_cast<RectTransform*>(g->transform());
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(sizeDelta);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

// Both anchors meet at the parent's centre, so `centre` is an offset from there and `size` is the
// full size of the rect.
inline Image* MakeImage(const char* name, Transform* parent, Vector2 centre, Vector2 size) {
  RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
  return rt->gameObject()->AddComponent<Image>();
}

inline Camera* MakeMainCamera(bool ortho, Vector3 pos, Vector3 euler) {
  GameObject* g = GameObject::Create("Main Camera");
  g->tag = "MainCamera";
  auto* cam = g->AddComponent<Camera>();
  cam->orthographic = ortho;
  cam->orthographicSize = 10;
  g->transform()->SetPositionAndRotation(pos, Quaternion::Euler(euler));
  return cam;
}

}  // namespace uitest
