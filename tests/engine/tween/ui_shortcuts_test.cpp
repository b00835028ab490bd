// The UI and material shortcuts against the real widget and material types.
#include <gtest/gtest.h>

#include "engine/media/Rendering.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

using namespace engine;

// Starts five half-second tweens on a panel's widgets and a material, runs the engine past their
// end and checks that the values have landed on their targets.
TEST(TweenShortcuts, DriveRealUiAndMaterials) {
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  GameObject* g = GameObject::CreateWith<RectTransform>("panel");
  auto* rect = static_cast<RectTransform*>(g->transform());
  auto* image = g->AddComponent<Image>();
  auto* group = g->AddComponent<CanvasGroup>();
  Material* mat = Material::Create("m");
  Tweens::AnchorPos(rect, {100, 50}, 0.5f);
  Tweens::SizeDelta(rect, {20, 10}, 0.5f);
  Tweens::ImageFade(image, 0.0f, 0.5f);
  Tweens::GroupFade(group, 0.25f, 0.5f);
  Tweens::MaterialFloat(mat, "_Float", 1.0f, 0.5f);
  // With a step of 0.125 s, four frames add up to the 0.5 s duration; the fifth leaves one to
  // spare before the end values are read.
  h.RunFrames(5);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 50));
  EXPECT_EQ(rect->sizeDelta(), Vector2(20, 10));
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
  EXPECT_FLOAT_EQ(mat->GetFloat("_Float"), 1.0f);
}
