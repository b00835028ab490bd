// TemplateNodes: the building blocks the screen templates are made of.
// - Node: a rect child of `parent`, anchored at one point, at `pos` with `size`.
// - Label: a node with a centred text; with a term, the text is that term's translation ({0}
//   filled by the screen when it has one).
// - Picture: a node at `pos` from the parent's centre showing `sprite`; it takes taps only when
//   `takesTaps` (else a tap goes to what lies under it). PictureImage is the same node's image.
// - OnClick: `fn` joins the click list of the Button on `button` (nothing when the object is null
//   or has no Button). With a target, the click runs `fn` on it (a member function of T or a
//   callable taking T*) while the target exists; a click after it is destroyed does nothing.
// - SubLayer: a nested canvas with its own drawing order (a screen's sub-layer).
// - ButtonNode: a node with a coloured background, a button and an optional label; the background
//   is the rounded button face (sliced), or for a square button without a label the icon its name
//   stands for (close, settings, shop, plus).
// - HandNode: a tutorial's pointing hand: a node of `size` (the screens place it on the point)
//   whose "Picture" child is the hand image (taking no taps), tapping by PointingHand.
// - ScreenRoot<T>: makes `root` a screen: an overlay canvas at `order`, the screen component T
//   bound to it, and a "Full" rect stretched over the whole canvas (returned in `full`), which the
//   screen's content hangs from.
#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"  // a canvas copies its camera reference: the type must be complete
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ScreenFill.h"

namespace velorim::scenes {

// The screens' shared palette.
inline const engine::Color kShade{0, 0, 0, 0.6f};  // behind a modal panel
inline const engine::Color kPanel{0.18f, 0.22f, 0.36f, 1};
inline const engine::Color kGreen{0.25f, 0.75f, 0.3f, 1};
inline const engine::Color kBlue{0.2f, 0.5f, 0.95f, 1};
inline const engine::Color kRed{0.85f, 0.25f, 0.25f, 1};
inline const engine::Color kOrange{0.95f, 0.55f, 0.15f, 1};

/// The home's side columns of buttons, made by the shop's and the offers' home buttons: the right
/// one holds the shop, travel-offer and welcome-back buttons, then the events' buttons; the left
/// one the offer buttons, then more events' buttons. Each stacks its shown buttons from its top,
/// in the order they were added, so buttons shown together never overlap and a hidden one leaves
/// no gap.
engine::GameObject* HomeColumn(engine::GameObject* full, bool right);
/// Makes `g` such a column.
void MakeHomeColumn(engine::GameObject* g);

engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                         engine::Vector2 size);
engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, const char* term, float fontSize = 48);
inline constexpr bool kTakesTaps = true;  // a Picture that takes taps
engine::GameObject* Picture(const char* name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                            const char* sprite, bool takesTaps = false);
engine::Image* PictureImage(const char* name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                            const char* sprite, bool takesTaps = false);
void OnClick(engine::GameObject* button, std::function<void()> fn);
template <class T, class F>
void OnClick(engine::GameObject* button, T* target, F fn) {
  engine::Ref<T> ref(target);
  OnClick(button, [ref, fn] {
    if (ref) std::invoke(fn, ref.get());
  });
}
engine::Canvas* SubLayer(engine::GameObject* g, int order);
engine::GameObject* ButtonNode(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 pos, engine::Vector2 size, const char* term, engine::Color color);
engine::GameObject* HandNode(const char* name, engine::GameObject* parent, engine::Vector2 size);

template <class T>
T* ScreenRoot(engine::GameObject& root, int order, engine::GameObject*& full) {
  auto* c = root.AddComponent<engine::Canvas>();
  c->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  c->overrideSorting = true;
  c->sortingOrder = order;
  full = engine::GameObject::CreateWith<engine::RectTransform>("Full", root.transform());
  auto* rt = full->GetComponent<engine::RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  full->AddComponent<ScreenFill>();  // the root is a plain Transform: size the node from the canvas
  auto* screen = root.AddComponent<T>();
  screen->canvasObj = &root;
  screen->canvas = c;
  return screen;
}

}  // namespace velorim::scenes
