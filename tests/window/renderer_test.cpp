// The renderer alone, offscreen (a software renderer on a surface): what the UI path does with
// canvas groups, masks, fills and widget states, on a small overlay canvas of known colours.
#include "window/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The tests never ask the renderer to draw. They run engine frames through `h` and then read the
// pixels back with At. `h` is declared before `renderer_`, so it is also destroyed after it.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen has the same 200 by 200 size as the surface, so one screen point is one pixel and
    // the probes need no scaling.
    engine::Screen::SetResolution(200, 200);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    renderer_ = std::make_unique<velorim::window::Renderer>(sdl_);
    // Black matters to the tests: empty and clipped places are compared with it, and
    // half-transparent colours are worked out over it.
    renderer_->background = Color::black();
    renderer_->SetCapture(true);
    canvas_ = GameObject::CreateWith<RectTransform>("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    // The order follows who uses whom: the renderer draws through `sdl_`, which draws on
    // `surface_`. TearDown also runs after a failed SetUp, so `sdl_` may be null, and a test may
    // have reset the renderer already, which makes this reset harmless.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  /// An image of `size` at `pos` from the canvas centre.
  engine::Image* AddImage(const char* name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
    // The position is relative to the parent, with y up. On the canvas (-60, 60) puts the centre
    // at (40, 160), and a size of 40 by 40 then covers x 20 to 60 and y 140 to 180.
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent->transform());
    auto* rt = g->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* img = g->AddComponent<engine::Image>();
    img->color = c;
    return img;
  }
  engine::Color32 At(int x, int y) { return renderer_->PixelAt(x, y); }
  // Red, green and blue may each differ by `tol` steps out of 255. Alpha is not compared.
  static bool Near(engine::Color32 p, engine::Color c, int tol = 3) {
    engine::Color32 e(c);
    return std::abs(p.r - e.r) <= tol && std::abs(p.g - e.g) <= tol && std::abs(p.b - e.b) <= tol;
  }

  velorim::test::Harness h;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<velorim::window::Renderer> renderer_;
  GameObject* canvas_ = nullptr;
};

TEST_F(RendererTest, GroupsMasksFillsAndWidgetStates) {
  // Screen centre is (100, 100); every probe is in the engine's screen points (y up).
  engine::Image* plain = AddImage("Plain", canvas_, {-60, 60}, {40, 40}, {1, 0, 0, 1});
  engine::Image* faded = AddImage("Faded", canvas_, {0, 60}, {40, 40}, {1, 1, 1, 1});
  // White at alpha 0.5 over black comes to about 128 in each channel, the grey probed below.
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  engine::Image* mask = AddImage("Mask", canvas_, {60, 60}, {40, 40}, {0, 0, 1, 1});
  mask->gameObject()->AddComponent<engine::RectMask2D>();
  // The mask covers x 140 to 180 and this child x 160 to 200. So x 150 shows the mask alone, 170
  // the child over it, and 190 the background where the child is cut.
  AddImage("Clipped", mask->gameObject(), {20, 0}, {40, 40}, {0, 1, 0, 1});  // half inside its mask
  engine::Image* half = AddImage("Half", canvas_, {-60, -60}, {40, 40}, {1, 1, 0, 1});
  half->type = engine::Image::Type::Filled;
  half->fillMethod = engine::Image::FillMethod::Horizontal;
  // The image spans x 20 to 60, so half a fill ends at x 40, between the probes at 30 and 50.
  half->SetFillAmount(0.5f);
  engine::Image* pressed = AddImage("Pressed", canvas_, {0, -60}, {40, 40}, {1, 1, 1, 1});
  auto* button = pressed->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = pressed;
  engine::Image* disabled = AddImage("Disabled", canvas_, {60, -60}, {40, 40}, {1, 1, 1, 1});
  auto* off = disabled->gameObject()->AddComponent<engine::Button>();
  off->targetGraphic = disabled;
  off->interactable = false;
  h.RunFrames(1);
  engine::PointerEventData press;
  // No release follows, so the button is still held when the next frame draws it.
  button->OnPointerDown(press);
  h.RunFrames(1);

  EXPECT_TRUE(Near(At(40, 160), plain->color));
  EXPECT_TRUE(Near(At(100, 160), {0.5f, 0.5f, 0.5f, 1}, 4)) << "half alpha over black";
  EXPECT_TRUE(Near(At(150, 160), {0, 0, 1, 1})) << "the mask's own image";
  EXPECT_TRUE(Near(At(170, 160), {0, 1, 0, 1})) << "the child inside its mask";
  EXPECT_TRUE(Near(At(190, 160), {0, 0, 0, 1})) << "the child clipped outside its mask";
  EXPECT_TRUE(Near(At(30, 40), {1, 1, 0, 1})) << "the filled left half";
  EXPECT_TRUE(Near(At(50, 40), {0, 0, 0, 1})) << "the empty right half";
  EXPECT_TRUE(Near(At(100, 40), {0.78f, 0.78f, 0.78f, 1})) << "pressed tint";
  // The disabled tint is 0.78 at half alpha, which over black gives 0.39.
  EXPECT_TRUE(Near(At(160, 40), {0.39f, 0.39f, 0.39f, 1}, 4)) << "disabled: tinted, half alpha";
}

TEST_F(RendererTest, TextsMeasureWithTheFacesTheyAreDrawnWithWhileTheRendererLives) {
  // A second cache on the same SDL renderer supplies the expected sizes, independently of the
  // label's own measuring.
  velorim::window::TextCache fonts(sdl_);
  if (!fonts.ready()) GTEST_SKIP() << "no font installed";
  auto* label = canvas_->AddComponent<engine::Text>();
  label->fontSize = 24;
  // The samples mix a non-ASCII sign, wide beside narrow letters, and two lines, so both width and
  // height are put to the test.
  for (const char* s : {"Buy 9,99 €", "WWWW iiii", "Zoë\nrounds 12"}) {
    const auto* drawn = fonts.Get(s, 24, 0, velorim::window::TextCache::Align::Left);
    ASSERT_NE(drawn, nullptr) << s;
    label->text = s;
    label->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(label->textBounds().x, static_cast<float>(drawn->width)) << s;
    EXPECT_FLOAT_EQ(label->textBounds().y, static_cast<float>(drawn->height)) << s;
  }
  // Destroying the renderer must also end its part in text measuring; the label lives on and is
  // measured again.
  renderer_.reset();
  label->text = "WWWW iiii";
  label->ForceMeshUpdate();
  // "WWWW iiii" has 9 characters with its space. The fixed measure gives wide and narrow ones the
  // same advance, so the width is 9 advances at size 24.
  EXPECT_FLOAT_EQ(label->textBounds().x, 9 * engine::FixedAdvanceTextMeasurer::kAdvanceEm * 24)
      << "the headless measure once the renderer is gone";
}

// World texts: an orthographic camera 20 pixels per world unit, looking along +z at the origin
// (the screen centre, (100, 100)); a red "8" at world (1, 1, 0) projects to (120, 120).
TEST_F(RendererTest, WorldTextsDrawAtTheirProjectedPointOnlyWhenActiveAndOutsideCanvases) {
  velorim::window::TextCache fonts(sdl_);
  if (!fonts.ready()) GTEST_SKIP() << "no font installed";
  GameObject* camObj = GameObject::Create("Camera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  // This is half the visible height: 10 world units fill 200 pixels, hence 20 pixels to a unit.
  cam->orthographicSize = 5;
  camObj->transform()->SetPosition({0, 0, -10});
  const Color red{1, 0, 0, 1};
  // The start values are inverted so that the first red pixel sets all four edges. While `count`
  // is 0 the edges mean nothing, so check the count before using them.
  struct Box {
    int count = 0, x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
  };
  auto redBox = [&] {
    Box b;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        if (Near(At(x, y), red, 60)) {
          ++b.count;
          b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
    return b;
  };
  auto makeText = [&](engine::Transform* parent) {
    GameObject* g = GameObject::Create("Label", parent);
    // The position is set after parenting and in world space, so it holds whatever the parent.
    g->transform()->SetPosition({1, 1, 0});
    auto* t = g->AddComponent<engine::Text>();
    t->text = "8";
    t->fontSize = 100;  // one world unit: 20 pixels
    t->color = red;
    t->alignment = engine::TextAnchor::MiddleCenter;
    return t;
  };

  engine::Text* label = makeText(nullptr);
  h.RunFrames(1);
  const Box centred = redBox();
  ASSERT_GT(centred.count, 20) << "a world text is drawn";
  EXPECT_LE(std::abs((centred.x0 + centred.x1) / 2 - 120), 2) << "centred on its projected point";
  EXPECT_LE(std::abs((centred.y0 + centred.y1) / 2 - 120), 3);
  EXPECT_GE(centred.y1 - centred.y0, 10) << "an '8' is most of one em (20 px) high";
  EXPECT_LE(centred.y1 - centred.y0, 20);

  label->alignment = engine::TextAnchor::LowerLeft;
  label->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  h.RunFrames(1);
  const Box small = redBox();
  ASSERT_GT(small.count, 0);
  // The point is at 120; 119 leaves one pixel for smoothing.
  EXPECT_GE(small.x0, 119) << "lower left: starts at the point";
  EXPECT_GE(small.y0, 119) << "lower left: stands on the point";
  EXPECT_NEAR(small.y1 - small.y0, (centred.y1 - centred.y0) / 2, 2) << "the world scale sizes it";

  // Not drawn: inactive, disabled, or belonging to a canvas (even a disabled one, which hides it).
  label->gameObject()->SetActive(false);
  h.RunFrames(1);
  EXPECT_EQ(redBox().count, 0) << "inactive";
  // Each cause is undone before the next is tried, so a zero count can be put down to one cause.
  label->gameObject()->SetActive(true);
  label->SetEnabled(false);
  h.RunFrames(1);
  EXPECT_EQ(redBox().count, 0) << "disabled";
  label->SetEnabled(true);
  label->transform()->SetParent(canvas_->transform());  // keeps its world point, in view
  h.RunFrames(1);
  EXPECT_EQ(redBox().count, 0) << "under a canvas: the canvas's (a text without a rect draws nothing there)";
  // A text under a disabled canvas must not fall back to being drawn as a world text.
  GameObject* hidden = GameObject::CreateWith<RectTransform>("HiddenCanvas");
  hidden->AddComponent<engine::Canvas>()->SetEnabled(false);
  label->transform()->SetParent(hidden->transform());
  h.RunFrames(1);
  EXPECT_EQ(redBox().count, 0) << "under a disabled canvas";
}

}  // namespace
