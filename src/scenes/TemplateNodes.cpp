/*
 * Builds the nodes that screen templates are put together from, each helper adding one layer to
 * the one below. Node makes the placed rect, Label and Picture put a text or an image on it, and
 * ButtonNode and HandNode combine these into larger pieces. Nothing is kept between calls: the new
 * object belongs to the parent's hierarchy, and the returned pointer is for the caller to wire
 * into its screen. Parents must exist first, and children made later draw over earlier ones.
 */
#include "scenes/TemplateNodes.h"

#include <string_view>

#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "framework/LocalizeStringFormatter.h"
#include "scenes/PointingHand.h"

namespace velorim::scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* Node(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* g = GameObject::CreateWith<RectTransform>(name, parent->transform());
  auto* rt = g->GetComponent<RectTransform>();
  // With both anchors on one point the size delta is the node's real size, whatever the parent
  // measures.
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return g;
}

GameObject* HomeColumn(GameObject* full, bool right) {
  engine::Transform* column = full->transform()->Find(right ? "RightIcons" : "OfferButtons");
  // Without a column of that name the button lands directly on `full`, so callers get a usable
  // parent either way.
  return column ? column->gameObject() : full;
}

void MakeHomeColumn(GameObject* g) {
  auto* layout = g->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 12;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size, const char* term,
                    float fontSize) {
  GameObject* g = Node(name, parent, anchor, pos, size);
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  // A null term leaves the text to code: with no Localize on the node, nothing replaces what the
  // screen writes.
  if (term) {
    g->AddComponent<engine::Localize>()->SetTerm(term);
    g->AddComponent<LocalizeStringFormatter>();
  }
  return text;
}

GameObject* Picture(const char* name, GameObject* parent, Vector2 pos, Vector2 size, const char* sprite,
                    bool takesTaps) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, size);
  auto* image = g->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = takesTaps;
  return g;
}

engine::Image* PictureImage(const char* name, GameObject* parent, Vector2 pos, Vector2 size, const char* sprite,
                            bool takesTaps) {
  return Picture(name, parent, pos, size, sprite, takesTaps)->GetComponent<engine::Image>();
}

void OnClick(GameObject* button, std::function<void()> fn) {
  // Adds to the click list, so handlers attached earlier keep running.
  if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->onClick += std::move(fn);
}

engine::Canvas* SubLayer(GameObject* g, int order) {
  auto* c = g->AddComponent<engine::Canvas>();
  // A nested canvas follows its parent's sorting unless it overrides it, and the order below would
  // then have no effect.
  c->overrideSorting = true;
  c->sortingOrder = order;
  return c;
}

namespace {
/// The picture of a button: for a square one without a label, the icon its name stands for; else
/// the rounded button face (sliced).
const char* ButtonSprite(std::string_view name, bool labelled, Vector2 size) {
  auto endsWith = [&](std::string_view tail) {
    // The length test comes first because a longer tail would make the unsigned subtraction wrap.
    return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
  };
  // The height test guards the division. A 90x90 button has ratio 1 and counts as square; 420x140
  // gives 3 and gets the plain face.
  const bool square = size.y > 0 && size.x / size.y > 0.75f && size.x / size.y < 1.34f;
  if (!labelled && square) {
    if (endsWith("Close") || endsWith("Exit")) return "ui_close";
    if (name.find("Setting") != std::string_view::npos) return "ui_gear";
    if (name.find("Shop") != std::string_view::npos) return "ui_cart";
    if (endsWith("Plus") || name.find("Add") != std::string_view::npos) return "ui_plus";
  }
  return "ui_button";
}
}  // namespace

GameObject* ButtonNode(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       const char* term, engine::Color color) {
  GameObject* g = Node(name, parent, anchor, pos, size);
  auto* face = g->AddComponent<engine::Image>();
  face->color = color;
  face->sprite = ButtonSprite(name, term != nullptr, size);
  // Slicing keeps the rounded corners in shape at any size; the icons are drawn whole.
  if (face->sprite == "ui_button") face->type = engine::Image::Type::Sliced;
  g->AddComponent<engine::Button>();
  if (term) Label("Label", g, {0.5f, 0.5f}, {0, 0}, size, term);
  return g;
}

GameObject* HandNode(const char* name, GameObject* parent, Vector2 size) {
  // Two nodes share the work: screens place the outer one, while PointingHand is given the inner
  // picture's rect.
  GameObject* hand = Node(name, parent, {0.5f, 0.5f}, {0, 0}, size);
  GameObject* picture = Node("Picture", hand, {0.5f, 0.5f}, {0, 0}, size);
  auto* look = picture->AddComponent<engine::Image>();
  look->sprite = "ui_hand";
  look->color = {1, 1, 1, 0.6f};  // the pointed object shows through
  look->raycastTarget = false;    // and takes the tap
  hand->AddComponent<PointingHand>()->picture = picture->GetComponent<RectTransform>();
  return hand;
}

}  // namespace velorim::scenes
