// The per-frame layout pass does only what changed since the last pass, and misses no change: a
// canvas's own settings, a rect moved from outside, a moving camera, layout groups and the sizes
// their children ask for.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

using namespace uitest;

TEST(LayoutPass, EachFrameFollowsWhatChanged) {
  velorim::test::Harness h;
  Screen::SetResolution(1080, 1920);
  Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, nullptr, {1080, 1920}, 1.0f);
  RectTransform* rt = canvas->rectTransform();
  h.RunFrames(2);
  EXPECT_NEAR(rt->localScale().x, 1.0f, 1e-5f);

  canvas->referenceResolution = {540, 960};  // a plain field: seen by the next frame
  h.RunFrames(1);
  EXPECT_NEAR(rt->localScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(rt->rect().width, 540.0f, 1e-3f);

  rt->SetPosition({5, 5, 0});  // moved from outside: put back
  h.RunFrames(1);
  EXPECT_EQ(rt->position(), Vector3(540, 960, 0));

  // A group made while the canvas is idle lays out its children, and follows their sizes.
  RectTransform* column = MakeRect("Column", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {200, 0});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* a = MakeRect("A", column, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 40});
  MakeRect("B", column, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 60});
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(column->rect().height, 40 + 10 + 60);
  a->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(column->rect().height, 100 + 10 + 60);
}

TEST(LayoutPass, CameraCanvasFollowsItsCamera) {
  velorim::test::Harness h;
  Camera* cam = MakeMainCamera(true, {0, 0, -10}, {0, 0, 0});
  Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceCamera, cam);
  canvas->planeDistance = 5;
  h.RunFrames(1);
  const Vector3 before = canvas->rectTransform()->position();
  cam->transform()->SetPosition({3, 0, -10});
  h.RunFrames(1);
  EXPECT_NEAR(canvas->rectTransform()->position().x - before.x, 3.0f, 1e-4f);
}
