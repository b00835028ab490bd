// The templates' shared builders: a picture node (centred, its sprite, tap-through unless asked)
// and the click binding (nothing without a button; with a target, nothing once it is gone).
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "scenes/TemplateNodes.h"
#include "support/Harness.h"

namespace {

namespace scenes = velorim::scenes;
using engine::GameObject;

// A click target that is a component, so it can be destroyed with its object while the button
// still holds handlers bound to it.
struct Counter : engine::MonoBehaviour {
  int clicks = 0;
  void Count() { ++clicks; }
};

TEST(TemplateNodes, APictureIsACentredImageThatTakesTapsOnlyWhenAsked) {
  velorim::test::Harness h;
  GameObject* parent = GameObject::CreateWith<engine::RectTransform>("Panel");
  GameObject* g = scenes::Picture("Tick", parent, {30, -40}, {90, 60}, "tick");
  ASSERT_EQ(g->transform()->parent(), parent->transform());
  // Both anchors at (0.5, 0.5) make a single point at the parent's centre, so sizeDelta is the
  // picture's real size, 90 by 60, and the position is an offset from that centre.
  auto* rt = g->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rt->anchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rt->anchorMax(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(30, -40));
  EXPECT_EQ(rt->sizeDelta(), engine::Vector2(90, 60));
  auto* image = g->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite, "tick");
  EXPECT_FALSE(image->raycastTarget) << "a tap goes to what lies under it";

  engine::Image* hit = scenes::PictureImage("Chest", parent, {0, 0}, {10, 10}, "chest", scenes::kTakesTaps);
  EXPECT_EQ(hit->gameObject()->name, "Chest");
  EXPECT_TRUE(hit->raycastTarget);
}

TEST(TemplateNodes, AClickRunsItsHandlerOnlyOnAButtonAndOnlyWhileTheTargetExists) {
  velorim::test::Harness h;
  GameObject* parent = GameObject::CreateWith<engine::RectTransform>("Panel");
  GameObject* button = scenes::ButtonNode("Ok", parent, {0.5f, 0.5f}, {0, 0}, {200, 100}, nullptr, scenes::kGreen);
  // The handlers hold this local by reference, so it must outlive every Invoke below.
  int plain = 0;
  scenes::OnClick(button, [&plain] { ++plain; });
  scenes::OnClick(nullptr, [&plain] { ++plain; });  // no object: nothing
  scenes::OnClick(parent, [&plain] { ++plain; });   // no Button: nothing
  EXPECT_EQ(parent->GetComponent<engine::Button>(), nullptr) << "none is added";

  auto* counter = GameObject::Create("Screen")->AddComponent<Counter>();
  // The two bindings with a target, a member function and a callable, add different amounts: one
  // click gives 1 + 10 = 11, which shows that each ran once.
  scenes::OnClick(button, counter, &Counter::Count);
  scenes::OnClick(button, counter, [](Counter* c) { c->clicks += 10; });
  auto& onClick = button->GetComponent<engine::Button>()->onClick;
  onClick.Invoke();
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(counter->clicks, 11);

  // Destroyed at once, with no frame run in between, so the next Invoke already meets a missing
  // target. The counter pointer must not be read after this, which is why only plain is checked.
  engine::Object::DestroyImmediate(counter->gameObject());
  onClick.Invoke();
  EXPECT_EQ(plain, 2) << "the plain handler still runs";
}

}  // namespace
