// Pop-ups in the window as a returning player meets them: an offer the store has no pack for does
// not open (so the shop button answers), and every pop-up with a close control closes on it and on
// the back key.
#include "WindowGame.h"
#include "framework/UIManager.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferStarter.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasSetting.h"

namespace window_test {
namespace {

using engine::GameObject;
using engine::Vector2;

class WindowPopups : public WindowGame {
 protected:
  void Push(SDL_Event ev) {
    SDL_PushEvent(&ev);
    Frames(1);
  }
  void Back() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.windowID = SDL_GetWindowID(window->sdlWindow());
    ev.key.state = SDL_PRESSED;
    ev.key.keysym.sym = SDLK_AC_BACK;
    Push(ev);
  }
  void Home(int level) {
    Start(level);
    ASSERT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
    Frames(120);
  }
};

TEST_F(WindowPopups, NoBlankStarterOfferAndTheShopButtonAnswers) {
  Home(40);  // a returning player; the store stand-in sells nothing in this run
  Shot("popups_home_returning");
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOfferStarter>()) << "the starter offer opened without its pack";
  ASSERT_TRUE(ClickNamed("ShopButton"));
  EXPECT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasIapShop>(); }, 3.0)) << "the shop opens";
}

TEST_F(WindowPopups, CloseControlsAndTheBackKeyCloseEachPopup) {
  Home(40);
  struct Case {
    const char* button;
    std::function<bool()> open;
  };
  const std::vector<Case> cases{
      {"HomeSetting", [] { return UIManager::IsUICanvasOpened<CanvasSetting>(); }},
      {"ShopButton", [] { return UIManager::IsUICanvasOpened<CanvasIapShop>(); }},
  };
  for (const Case& c : cases) {
    for (const bool byKey : {true, false}) {
      ASSERT_TRUE(ClickNamed(c.button));
      ASSERT_TRUE(RunUntil(c.open, 3.0)) << c.button;
      Frames(60);
      if (byKey) {
        Back();
      } else {
        // The topmost visible close control, clicked.
        GameObject* close = nullptr;
        for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder()) {
          const std::string& n = g->gameObject()->name;
          if (g->effectiveAlpha() > 0.05f && (n.ends_with("Close") || n.ends_with("Exit"))) close = g->gameObject();
        }
        ASSERT_NE(close, nullptr) << c.button << " opens a pop-up without a close control";
        Click(BoxOf(close).centre());
      }
      EXPECT_TRUE(RunUntil([&] { return !c.open(); }, 3.0))
          << c.button << (byKey ? ": the back key" : ": its close control") << " does not close it";
      Frames(30);
    }
  }
}

}  // namespace
}  // namespace window_test
