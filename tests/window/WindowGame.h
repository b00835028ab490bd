#pragma once
// The whole game in a real window on the virtual clock: the loading screen, home and levels drawn
// by the window's renderer (software, frames back to back), with pixel probes read from the
// drawn frames. Needs a display: run under xvfb-run; without one every test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "platform/store/LocalStore.h"
#include "scenes/Scenes.h"
#include "shell/CanvasLoading.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "window/Window.h"

namespace window_test {

/// A rectangle of screen pixels (origin bottom-left).
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  engine::Vector2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

class WindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no display: run under xvfb-run";
  }
  void TearDown() override {
    window.reset();
    h.reset();
  }

  /// A new run of the game in a window of `w` x `ht` up to the end of the loading screen; a
  /// returning player at 0-based `level` when >= 0 (lands home), a new player otherwise (lands in
  /// the first level).
  void Start(int level = -1, int w = 540, int ht = 1170) {
    if (level >= 0) {
      Boot();
      ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
      h->RunFrames(2);
      LevelDataFragment::cur->gameData.level = level;
      // A returning player: the day event's start page, which the home opens once a cycle, is seen.
      OceanOdysseyDataFragment::cur->data().HasShowPopupOnNewSession = true;
      OceanOdysseyDataFragment::cur->Save();
      GrandManager::ins->IntoHomeHandle();  // the first run leaves its level for home (and saves)
    }
    Boot();
    window = std::make_unique<velorim::window::Window>(
        h->engine(), velorim::window::WindowOptions{.width = w, .height = ht, .software = true, .pace = false});
    ASSERT_TRUE(window->Open());
    window->renderer().SetCapture(true);
    ASSERT_TRUE(RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    Frames(30);
  }
  void Boot() {
    window.reset();
    h.reset();
    h = std::make_unique<velorim::test::Harness>();
    if (!storeProducts.empty()) {  // a store stand-in that sells these products
      platform::Store::Install(std::make_unique<platform::LocalStore>());
      EXPECT_TRUE(platform::Store::Local()->LoadProductsFromFile(storeProducts)) << storeProducts;
    }
    engine::PlayerPrefs::SetDataFolder(folder.path());
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    UnbiasedTime::settings().offline = true;
    CanvasLoading::IsDoneLoading = false;
    velorim::scenes::RegisterAll();
    engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) window->Frame();
  }
  /// Window frames until pred() holds; a test failure at `limit` seconds of game time.
  bool RunUntil(const std::function<bool()>& pred, double limit) {
    const double end = engine::Time::unscaledTime + limit;
    while (engine::Time::unscaledTime < end) {
      window->Frame();
      if (pred()) return true;
    }
    ADD_FAILURE() << "not reached in " << limit << " s";
    return false;
  }

  /// Keeps the last frame as build/.../window_shots/<name>.png (a CI artefact).
  void Shot(const std::string& name) {
    std::filesystem::create_directories(VELORIM_WINDOW_SHOTS);
    EXPECT_TRUE(window->renderer().SavePng(std::string(VELORIM_WINDOW_SHOTS) + "/" + name + ".png"));
  }

  /// The screen box of a UI element (through its canvas's camera).
  static Box BoxOf(const engine::RectTransform* rt) {
    engine::Canvas* c = engine::FindCanvas(rt);
    const engine::Camera* cam = c ? c->eventCamera() : nullptr;
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& p : rt->GetWorldCorners()) {
      engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(cam, p);
      b.x0 = std::min(b.x0, s.x), b.y0 = std::min(b.y0, s.y), b.x1 = std::max(b.x1, s.x), b.y1 = std::max(b.y1, s.y);
    }
    return b;
  }
  static Box BoxOf(const engine::GameObject* go) {
    return BoxOf(dynamic_cast<engine::RectTransform*>(go->transform()));
  }
  /// A left click at a screen point through the window's own event path: press and release a
  /// frame apart, or in one frame (`sameFrame`: a quick click on a slow frame).
  void Click(engine::Vector2 screen, bool sameFrame = false) {
    SDL_Point p = window->ToWindowPoint(screen);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event ev{};
      ev.type = type;
      ev.button.windowID = SDL_GetWindowID(window->sdlWindow());
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      ev.button.x = p.x;
      ev.button.y = p.y;
      SDL_PushEvent(&ev);
      if (!sameFrame) Frames(1);
    }
  }
  /// Clicks the centre of the object named `name`; false (and a test failure) when there is none.
  bool ClickNamed(const char* name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    if (!g) {
      ADD_FAILURE() << "no " << name;
      return false;
    }
    Click(BoxOf(g).centre());
    return true;
  }
  /// The screen point of a world point through the main camera.
  static engine::Vector2 ScreenOf(const engine::Vector3& world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  /// True when a visible UI graphic is drawn over the screen point (world probes skip it).
  static bool CoveredByUI(engine::Vector2 p) {
    for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder()) {
      if (g->effectiveAlpha() < 0.01f || !g->rectTransform()) continue;
      const Box b = BoxOf(g->rectTransform());
      if (p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1) return true;
    }
    return false;
  }
  engine::Color32 Pixel(engine::Vector2 p) const {
    return window->renderer().PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  /// Each channel within `tol` of the colour.
  static bool Near(engine::Color32 p, engine::Color c, int tol = 6) {
    engine::Color32 e(c);
    return std::abs(p.r - e.r) <= tol && std::abs(p.g - e.g) <= tol && std::abs(p.b - e.b) <= tol;
  }
  /// The colour lit or shaded: k x colour for one k in [0.5, 1.05], each channel within 20.
  static bool Shaded(engine::Color32 p, engine::Color c) {
    const float cr = c.r * 255, cg = c.g * 255, cb = c.b * 255;
    const float k = (p.r * cr + p.g * cg + p.b * cb) / std::max(1.0f, cr * cr + cg * cg + cb * cb);
    if (k < 0.5f || k > 1.05f) return false;
    return std::abs(p.r - k * cr) <= 20 && std::abs(p.g - k * cg) <= 20 && std::abs(p.b - k * cb) <= 20;
  }
  /// Pixels of the box near the colour.
  int CountNear(const Box& b, engine::Color c, int tol = 12) const {
    int n = 0;
    for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
      for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x)
        if (Near(window->renderer().PixelAt(x, y), c, tol)) ++n;
    return n;
  }
  static std::string Describe(engine::Color32 p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
  }

  /// A product list (JSON) the store stand-in of every boot sells; empty: the stand-in sells none.
  std::string storeProducts;
  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  std::unique_ptr<velorim::window::Window> window;
};

}  // namespace window_test
