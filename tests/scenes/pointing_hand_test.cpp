// The tutorial hand's tap gesture: the picture moves out to its offset and back once a period of
// unscaled time, the hand's own rect (where the screens place it) stays put, and each showing
// starts the gesture at the point.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"  // a canvas copies its camera reference: the type must be complete
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PointingHand.h"
#include "scenes/TemplateNodes.h"
#include "support/Harness.h"

namespace {

using engine::Vector2;

TEST(PointingHand, TapsAtThePointWhileShown) {
  velorim::test::Harness h;
  engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* hand = velorim::scenes::HandNode("Hand", canvas, {140, 140});
  auto* rect = hand->GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({100, 50});  // a screen points the hand here
  auto* gesture = hand->GetComponent<velorim::scenes::PointingHand>();
  ASSERT_TRUE(gesture && gesture->picture);
  auto* look = gesture->picture->GetComponent<engine::Image>();
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->raycastTarget) << "the pointed object takes the tap";

  const Vector2 out = gesture->offset;
  EXPECT_EQ(gesture->OffsetAt(0), Vector2(0, 0));
  EXPECT_LT((gesture->OffsetAt(gesture->period / 2) - out).magnitude(), 1e-3f) << "halfway: fully out";
  EXPECT_LT(gesture->OffsetAt(gesture->period * 0.999f).magnitude(), 0.01f) << "back at the point";

  engine::Time::timeScale = 0;  // a tutorial may pause the board: the hand still taps
  const double start = engine::Time::unscaledTime;
  while (engine::Time::unscaledTime - start < gesture->period / 2 - 1e-4) h.RunFrames(1);
  const float t = static_cast<float>(engine::Time::unscaledTime - start);
  EXPECT_LT((gesture->picture->anchoredPosition() - gesture->OffsetAt(t)).magnitude(), 1e-3f);
  EXPECT_GT(gesture->picture->anchoredPosition().magnitude(), out.magnitude() * 0.9f);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 50)) << "the hand's own rect stays where it was placed";
  engine::Time::timeScale = 1;

  hand->SetActive(false);
  hand->SetActive(true);
  EXPECT_EQ(gesture->picture->anchoredPosition(), Vector2(0, 0)) << "each showing starts at the point";
}

}  // namespace
