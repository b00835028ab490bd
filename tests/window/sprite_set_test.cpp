// The sprite set: every sprite name the game sets has a picture of its own, and the renderer draws
// pictures (simple, sliced, filled, tinted), never a sprite's name. Offscreen (a software renderer
// on a surface) but for the scenes' names, which come from the game built headless.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UnbiasedTime.h"
#include "scenes/Scenes.h"
#include "shell/CanvasLoading.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "window/Renderer.h"
#include "window/SpriteCache.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

const std::filesystem::path kSprites = std::filesystem::path(VELORIM_ASSETS_DIR) / "sprites";

std::set<std::string> Catalogue() {
  std::ifstream in(kSprites / "catalogue.txt");
  std::set<std::string> names;
  for (std::string n; in >> n;) names.insert(n);
  return names;
}

TEST(SpriteSet, EveryCatalogueNameHasAPictureThatDraws) {
  const std::set<std::string> names = Catalogue();
  ASSERT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    const std::filesystem::path file = kSprites / (name + ".svg");
    ASSERT_TRUE(std::filesystem::exists(file)) << name << " has no picture (tools/draw_sprites.py)";
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
    if (rw) SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << name << ": " << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int opaque = 0;
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x)
        opaque += static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 128;
    EXPECT_GT(opaque, rgba->w * rgba->h / 10) << name << " draws (almost) nothing";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
  }
}

TEST(SpriteSet, EverySpriteOfTheBuiltScenesIsInTheCatalogue) {
  velorim::test::TempFolder folder;
  velorim::test::Harness h;
  engine::PlayerPrefs::SetDataFolder(folder.path());
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::settings().offline = true;
  CanvasLoading::IsDoneLoading = false;
  velorim::scenes::RegisterAll();
  engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
  ASSERT_TRUE(h.RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  h.RunFor(3.0);  // the first level with its screens
  const std::set<std::string> names = Catalogue();
  int seen = 0;
  for (engine::Image* img : engine::Object::FindObjectsOfType<engine::Image>(true)) {
    if (img->sprite.empty()) continue;
    ++seen;
    EXPECT_TRUE(names.count(img->sprite)) << img->gameObject()->name << ": " << img->sprite
                                          << " is not in assets/sprites/catalogue.txt (tools/sprite_catalogue.py)";
  }
  EXPECT_GT(seen, 10);
}

class SpriteDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    engine::Screen::SetResolution(300, 200);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_RGBA32);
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
  engine::Image* Add(const char* sprite, Vector2 pos, Vector2 size, Color c) {
    GameObject* g = GameObject::CreateWith<RectTransform>(sprite, canvas_->transform());
    auto* rt = g->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* img = g->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = c;
    return img;
  }
  engine::Color32 At(int x, int y) { return renderer_->PixelAt(x, y); }
  static bool Near(engine::Color32 p, Color c, int tol = 8) {
    engine::Color32 e(c);
    return std::abs(p.r - e.r) <= tol && std::abs(p.g - e.g) <= tol && std::abs(p.b - e.b) <= tol;
  }
  /// Distinct colours in a box of screen points.
  int Colours(int x0, int y0, int x1, int y1) {
    std::set<uint32_t> seen;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        engine::Color32 p = At(x, y);
        seen.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
      }
    return static_cast<int>(seen.size());
  }

  velorim::test::Harness h;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<velorim::window::Renderer> renderer_;
  GameObject* canvas_ = nullptr;
};

TEST_F(SpriteDrawing, PicturesAreDrawnTintedSlicedAndFilledAndNoNameIsWritten) {
  // Screen centre (150, 100), y up. A name without a picture: a plain quad, nothing written on it.
  Add("no_picture_for_this_name", {-100, 50}, {90, 60}, {0.2f, 0.4f, 0.8f, 1});
  // A coin (untinted): gold inside, the black background at its square's corner.
  Add("ui_coin", {0, 50}, {80, 80}, Color::white());
  // A panel sliced wide and tinted red: rounded corners (background at the very corner), the
  // tint in the middle, and the corner keeps its size however wide the panel is.
  engine::Image* panel = Add("ui_panel", {90, 50}, {110, 60}, {1, 0, 0, 1});
  panel->type = engine::Image::Type::Sliced;
  // The coin filled half, horizontally: its right half is not drawn.
  engine::Image* half = Add("ui_coin", {-100, -50}, {80, 80}, Color::white());
  half->type = engine::Image::Type::Filled;
  half->fillMethod = engine::Image::FillMethod::Horizontal;
  half->SetFillAmount(0.5f);
  h.RunFrames(1);

  EXPECT_EQ(Colours(8, 124, 92, 176), 1) << "a picture-less image is one flat colour, no name on it";
  EXPECT_TRUE(Near(At(136, 150), {1.0f, 0.78f, 0.24f, 1}, 40)) << "coin face, beside its mark";
  EXPECT_TRUE(Near(At(112, 112), Color::black())) << "outside the coin's round";
  EXPECT_GT(Colours(110, 110, 190, 190), 3) << "the coin has its rim and mark";
  EXPECT_TRUE(Near(At(240, 150), {1, 0, 0, 1})) << "the tinted panel's middle";
  EXPECT_TRUE(Near(At(186, 178), Color::black())) << "the panel's rounded corner";
  EXPECT_TRUE(Near(At(40, 50), {1.0f, 0.78f, 0.24f, 1}, 40)) << "the filled left half";
  EXPECT_TRUE(Near(At(80, 50), Color::black())) << "the empty right half";
}

}  // namespace
