#include "scenes/TemplateNodes.h"

#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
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
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return g;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size, const char* term,
                    float fontSize) {
  GameObject* g = Node(name, parent, anchor, pos, size);
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  if (term) {
    g->AddComponent<engine::Localize>()->SetTerm(term);
    g->AddComponent<LocalizeStringFormatter>();
  }
  return text;
}

engine::Canvas* SubLayer(GameObject* g, int order) {
  auto* c = g->AddComponent<engine::Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = order;
  return c;
}

GameObject* ButtonNode(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       const char* term, engine::Color color) {
  GameObject* g = Node(name, parent, anchor, pos, size);
  g->AddComponent<engine::Image>()->color = color;
  g->AddComponent<engine::Button>();
  if (term) Label("Label", g, {0.5f, 0.5f}, {0, 0}, size, term);
  return g;
}

GameObject* HandNode(const char* name, GameObject* parent, Vector2 size) {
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
