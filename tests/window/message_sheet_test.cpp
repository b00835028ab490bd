// The window's message sheet (the saved game cannot be read): drawn over everything once shown,
// answered only by its button or by Return, Escape or the back key, and the window closes then;
// meanwhile the game receives no pointer event.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"  // a canvas copies its camera reference: the type must be complete
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/Harness.h"
#include "window/MessageSheet.h"
#include "window/Renderer.h"
#include "window/Window.h"

namespace {

using engine::Color;
using engine::Vector2;
using velorim::window::MessageSheet;

// The tests look for the dark pixels this text leaves and never compare its wording.
constexpr const char* kMessage =
    "The saved game /data/prefs.db is held by another program (database is locked). Close that program and start "
    "Velorim again.";

// Compares red, green and blue but not alpha; the tolerance takes up rounding, as when 0.3 x 255 =
// 76.5 becomes a whole number.
bool Near(engine::Color32 p, Color c, int tol = 4) {
  engine::Color32 e(c);
  return std::abs(p.r - e.r) <= tol && std::abs(p.g - e.g) <= tol && std::abs(p.b - e.b) <= tol;
}

// Needs no display: the sheet is drawn through the renderer's overlay into a memory surface, and
// pointer and key calls go straight to it. Their return value says whether the sheet took the
// input, while answered() says whether that input settled the message.
TEST(MessageSheet, DrawnOverEverythingOnceShownAndAnsweredByItsButtonOrAKey) {
  velorim::test::Harness h;
  constexpr int kW = 400, kH = 800;
  engine::Screen::SetResolution(kW, kH);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    // The enclosing block ends the renderer, and with it the overlay that refers to `sheet`,
    // before the SDL renderer underneath is destroyed.
    velorim::window::Renderer renderer(sdl);
    // White makes the dimming measurable: under the shown sheet the same corner pixel falls from
    // 255 to about 77.
    renderer.background = {1, 1, 1, 1};
    renderer.SetCapture(true);
    MessageSheet sheet;
    renderer.overlay = [&sheet](SDL_Renderer* t, velorim::window::TextCache& texts, int w, int hh) {
      sheet.Draw(t, texts, w, hh);
    };
    const MessageSheet::Layout l = MessageSheet::LayoutFor(kW, kH);
    auto at = [&renderer](Vector2 p) { return renderer.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); };

    h.RunFrames(1);
    EXPECT_TRUE(Near(at({5, 5}), {1, 1, 1, 1})) << "nothing shown: nothing over the game";
    EXPECT_FALSE(sheet.PointerDown(l.button.center(), kW, kH)) << "nothing shown: the press is the game's";
    EXPECT_FALSE(sheet.Key(SDLK_ESCAPE));

    sheet.Show(kMessage);
    h.RunFrames(1);
    EXPECT_TRUE(Near(at({5, 5}), {0.3f, 0.3f, 0.3f, 1})) << "the game dimmed";
    // Screen y grows upwards, so this is 3 pixels inside the panel's top left corner.
    EXPECT_TRUE(Near(at({l.panel.x + 3, l.panel.yMax() - 3}), MessageSheet::kPanelColor)) << "the panel";
    EXPECT_TRUE(Near(at({l.button.x + 3, l.button.center().y}), MessageSheet::kButtonColor)) << "the button";
    // Counts pixels with red below 100 as ink, staying 2 pixels inside the edges so that borders
    // are not counted.
    int ink = 0;  // the message's letters, between the panel's top and the button
    for (int y = static_cast<int>(l.button.yMax()) + 2; y < static_cast<int>(l.panel.yMax()) - 2; ++y)
      for (int x = static_cast<int>(l.panel.x) + 2; x < static_cast<int>(l.panel.xMax()) - 2; ++x)
        if (renderer.PixelAt(x, y).r < 100) ++ink;
    EXPECT_GT(ink, 500) << "the message is written on the panel";
    std::filesystem::create_directories(VELORIM_WINDOW_SHOTS);
    EXPECT_TRUE(renderer.SavePng(std::string(VELORIM_WINDOW_SHOTS) + "/message_sheet.png"));

    // A press that leaves the button, a press beside it and another key answer nothing.
    EXPECT_TRUE(sheet.PointerDown(l.button.center(), kW, kH));
    // Press and release must both fall on the button. Here one end of each pair is on the panel;
    // the sheet still takes all four calls, so none is left for the game, but stays unanswered.
    EXPECT_TRUE(sheet.PointerUp(l.panel.center(), kW, kH));
    EXPECT_TRUE(sheet.PointerDown(l.panel.center(), kW, kH));
    EXPECT_TRUE(sheet.PointerUp(l.button.center(), kW, kH));
    // Taken without being an answer, so the key does not reach the game either.
    EXPECT_TRUE(sheet.Key(SDLK_a));
    EXPECT_FALSE(sheet.answered());
    EXPECT_TRUE(sheet.PointerDown(l.button.center(), kW, kH));
    EXPECT_TRUE(sheet.PointerUp(l.button.center(), kW, kH));
    EXPECT_TRUE(sheet.answered());

    // A new sheet for each key, since the one above is already answered and would hide a key that
    // does nothing.
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_AC_BACK}) {
      SCOPED_TRACE(SDL_GetKeyName(key));
      MessageSheet keyed;
      keyed.Show(kMessage);
      EXPECT_TRUE(keyed.Key(key));
      EXPECT_TRUE(keyed.answered());
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// Sends real SDL events through the window's queue, to check that an open message stands between
// them and the game's own button.
TEST(MessageSheetWindow, TheMessageTakesTheWindowsPointerAndItsButtonClosesTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no display: run under xvfb-run";
  velorim::test::Harness h;
  // A full-screen game button under the message.
  engine::GameObject* canvasObj = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvasObj->AddComponent<engine::Canvas>();
  engine::GameObject* buttonObj =
      engine::GameObject::CreateWith<engine::RectTransform>("GameButton", canvasObj->transform());
  auto* rt = buttonObj->GetComponent<engine::RectTransform>();
  // Anchors at opposite corners with no size delta stretch the button over the whole canvas, so a
  // click anywhere would count if it got through.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  buttonObj->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
  int clicks = 0;
  buttonObj->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });

  velorim::window::Window window(h.engine(), {.width = 360, .height = 720, .software = true, .pace = false});
  ASSERT_TRUE(window.Open());
  // Returns false once a frame of the click has reported that the window is closing.
  auto click = [&window](Vector2 screen) {
    const SDL_Point p = window.ToWindowPoint(screen);
    bool more = true;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event ev{};
      ev.type = type;
      ev.button.windowID = SDL_GetWindowID(window.sdlWindow());
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      ev.button.x = p.x;
      ev.button.y = p.y;
      SDL_PushEvent(&ev);
      // Frame() stands on the left so that it runs for the release even when `more` is already
      // false.
      more = window.Frame() && more;
    }
    return more;
  };
  // Read after Open() and from the engine's screen size, so the points match the layout the window
  // uses.
  const MessageSheet::Layout l = MessageSheet::LayoutFor(engine::Screen::width(), engine::Screen::height());
  EXPECT_TRUE(click(l.panel.center()));
  // Proves that a click at this point does reach the button, so the unchanged count later is the
  // message's doing.
  EXPECT_EQ(clicks, 1) << "no message: the game takes the click";

  window.ShowMessage(kMessage);
  EXPECT_TRUE(click(l.panel.center()));
  // A corner outside the panel: the dimmed area blocks clicks as well.
  EXPECT_TRUE(click({5, 5}));
  EXPECT_EQ(clicks, 1) << "the message keeps the clicks from the game";
  EXPECT_TRUE(window.messageSheet().isOpen());
  EXPECT_FALSE(click(l.button.center())) << "its button closes the window";
  // The closed state lasts: a further frame with no new input still returns false.
  EXPECT_FALSE(window.Frame());
  // The click that closed the window was not passed on to the game button beneath.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
