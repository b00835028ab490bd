// The renderer alone, offscreen (a software renderer on a surface): what the UI path does with
// canvas groups, masks, fills and widget states, on a small overlay canvas of known colours.
#include "window/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(200, 200);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    renderer_ = std::make_unique<velorim::window::Renderer>(sdl_);
    renderer_->background = Color::black();
    renderer_->SetCapture(true);
    canvas_ = GameObject::CreateWith<RectTransform>("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  /// An image of `size` at `pos` from the canvas centre.
  engine::Image* AddImage(const char* name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent->transform());
    auto* rt = g->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* img = g->AddComponent<engine::Image>();
    img->color = c;
    return img;
  }
  engine::Color32 At(int x, int y) { return renderer_->PixelAt(x, y); }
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
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  engine::Image* mask = AddImage("Mask", canvas_, {60, 60}, {40, 40}, {0, 0, 1, 1});
  mask->gameObject()->AddComponent<engine::RectMask2D>();
  AddImage("Clipped", mask->gameObject(), {20, 0}, {40, 40}, {0, 1, 0, 1});  // half inside its mask
  engine::Image* half = AddImage("Half", canvas_, {-60, -60}, {40, 40}, {1, 1, 0, 1});
  half->type = engine::Image::Type::Filled;
  half->fillMethod = engine::Image::FillMethod::Horizontal;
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
  EXPECT_TRUE(Near(At(160, 40), {0.39f, 0.39f, 0.39f, 1}, 4)) << "disabled: tinted, half alpha";
}

TEST_F(RendererTest, TextsMeasureWithTheFacesTheyAreDrawnWithWhileTheRendererLives) {
  velorim::window::TextCache fonts(sdl_);
  if (!fonts.ready()) GTEST_SKIP() << "no font installed";
  auto* label = canvas_->AddComponent<engine::Text>();
  label->fontSize = 24;
  for (const char* s : {"Buy 9,99 €", "WWWW iiii", "Zoë\nrounds 12"}) {
    const auto* drawn = fonts.Get(s, 24, 0, velorim::window::TextCache::Align::Left);
    ASSERT_NE(drawn, nullptr) << s;
    label->text = s;
    label->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(label->textBounds().x, static_cast<float>(drawn->width)) << s;
    EXPECT_FLOAT_EQ(label->textBounds().y, static_cast<float>(drawn->height)) << s;
  }
  renderer_.reset();
  label->text = "WWWW iiii";
  label->ForceMeshUpdate();
  EXPECT_FLOAT_EQ(label->textBounds().x, 9 * engine::FixedAdvanceTextMeasurer::kAdvanceEm * 24)
      << "the headless measure once the renderer is gone";
}

}  // namespace
