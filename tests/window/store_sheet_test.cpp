// The store stand-in's purchase sheet in the window: drawn over the game while a manual sheet is
// open, each button answering the sheet, and the window's pointer input kept from the game
// meanwhile.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"  // a canvas copies its camera reference: the type must be complete
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "platform/store/LocalStore.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "window/Renderer.h"
#include "window/Script.h"
#include "window/StoreSheet.h"
#include "window/Window.h"

namespace {

using engine::Color;
using engine::Vector2;
using velorim::window::StoreSheet;

// Both tests buy this one product, and the expected answer strings are built from it, as in
// "purchased com.velorim.minitickets".
constexpr const char* kProduct = "com.velorim.minitickets";

/// A connected store stand-in with a manual sheet, recording every answer.
struct SheetStore {
  velorim::test::TempFolder folder;
  platform::LocalStore* store = nullptr;
  std::vector<std::string> answers;
  // Needs a running harness, since it runs frames until the store has connected. When it returns,
  // Purchase can be called at once.
  explicit SheetStore(velorim::test::Harness& h) {
    platform::Store::Install(std::make_unique<platform::LocalStore>());
    // Fetched after Install, which takes ownership of the new store; this pointer only refers to
    // it.
    store = platform::Store::Local();
    store->SetDataFolder(folder.path());
    store->SetPrivateKey(velorim::test::SelfSignedCertificate::Generate().privateKeyPem);
    EXPECT_TRUE(store->LoadProductsFromFile(std::string(VELORIM_SOURCE_DIR) + "/tests/fixtures/store_products.json"));
    // With a manual sheet a purchase waits for an answer, so the tests can look at the open sheet
    // and press its buttons.
    store->manualSheet = true;
    platform::StoreListener l;
    // The callbacks capture this, so the struct must stay where it was built for as long as the
    // store can call them; both tests keep it as a local and never copy it.
    l.purchased = [this](const platform::Order& o) { answers.push_back("purchased " + o.productId); };
    l.failed = [this](const std::string& id, platform::PurchaseFailure why) {
      answers.push_back("failed " + id + " " + platform::ToString(why));
    };
    l.pending = [this](const std::string& id) { answers.push_back("pending " + id); };
    store->Connect({{kProduct, platform::ProductType::Consumable}}, std::move(l));
    // Runs a little past the connection delay, so the connection has been made before the first
    // purchase.
    h.RunFor(store->connectDelay + 0.05);
  }
};

/// Counts the frames in which the game sees the back key.
class BackCounter : public engine::MonoBehaviour {
 public:
  // Set by the test after AddComponent, hence the null check in Update.
  int* count = nullptr;
  void Update() override {
    // GetKeyDown holds only in the frame the key goes down, so a press adds one however many
    // frames follow.
    if (count && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++*count;
  }
};

// Compares red, green and blue within tol steps of 255 and ignores alpha. For example, 0.45 is
// about 115, so a channel within 4 of that passes.
bool Near(engine::Color32 p, Color c, int tol = 4) {
  engine::Color32 e(c);
  return std::abs(p.r - e.r) <= tol && std::abs(p.g - e.g) <= tol && std::abs(p.b - e.b) <= tol;
}
/// A point inside a button, clear of its label.
Vector2 BesideLabel(const engine::Rect& r) { return {r.x + 4, r.center().y}; }

TEST(StoreSheet, DrawnWhileOpenAndEachButtonAnswersTheSheet) {
  velorim::test::Harness h;
  constexpr int kW = 400, kH = 800;
  engine::Screen::SetResolution(kW, kH);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    // The renderer and the sheet live in this inner block so that they are gone before
    // SDL_DestroyRenderer frees what they draw with.
    velorim::window::Renderer renderer(sdl);
    renderer.background = {1, 1, 1, 1};
    renderer.SetCapture(true);
    StoreSheet sheet;
    // The hook holds the sheet by reference, so no frame may be drawn after the sheet's end.
    renderer.overlay = [&sheet](SDL_Renderer* t, velorim::window::TextCache& texts, int w, int hh) {
      sheet.Draw(t, texts, w, hh);
    };
    SheetStore s(h);
    // The layout is computed from the same size that is passed to PointerDown and PointerUp, so
    // the points taken from it land where the sheet looks for its buttons.
    const StoreSheet::Layout l = StoreSheet::LayoutFor(kW, kH);
    auto at = [&renderer](Vector2 p) { return renderer.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); };

    h.RunFrames(1);
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_TRUE(Near(at({5, 5}), {1, 1, 1, 1})) << "no sheet: nothing over the game";
    // The return value tells whether the sheet took the press; false leaves it to the game.
    EXPECT_FALSE(sheet.PointerDown(l.buttons[0].center(), kW, kH)) << "no sheet: the press is the game's";

    struct Case {
      StoreSheet::Button button;
      std::string answer;
    };
    const Case cases[] = {
        {StoreSheet::Button::Buy, std::string("purchased ") + kProduct},
        {StoreSheet::Button::Pending, std::string("pending ") + kProduct},
        {StoreSheet::Button::Cancel, std::string("failed ") + kProduct + " UserCancelled"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(StoreSheet::LabelOf(c.button));
      s.store->Purchase(kProduct);
      h.RunFrames(1);
      ASSERT_TRUE(sheet.isOpen());
      // The point lies outside the panel, so it shows the white background darkened from 255 to
      // about 115.
      EXPECT_TRUE(Near(at({5, 5}), {0.45f, 0.45f, 0.45f, 1})) << "the game dimmed";
      // Screen y runs upwards, so yMax is the panel's top edge and this point is just inside its
      // top left corner.
      EXPECT_TRUE(Near(at({l.panel.x + 3, l.panel.yMax() - 3}), {0.96f, 0.96f, 0.97f, 1})) << "the panel";
      for (size_t i = 0; i < StoreSheet::kButtons.size(); ++i)
        EXPECT_TRUE(Near(at(BesideLabel(l.buttons[i])), StoreSheet::ColorOf(StoreSheet::kButtons[i])))
            << StoreSheet::LabelOf(StoreSheet::kButtons[i]);

      if (c.button == StoreSheet::Button::Buy) {  // the picture is kept with the other probe frames
        std::filesystem::create_directories(VELORIM_WINDOW_SHOTS);
        EXPECT_TRUE(renderer.SavePng(std::string(VELORIM_WINDOW_SHOTS) + "/store_sheet.png"));
      }
      // The enum value doubles as the index into the layout's buttons, so the enum and kButtons
      // must keep the same order.
      const size_t index = static_cast<size_t>(c.button);
      // The next button, wrapping at the end: with three buttons, index 2 gives 0. It differs from
      // index as long as there is more than one.
      const size_t other = (index + 1) % StoreSheet::kButtons.size();
      // A press that leaves its button, and a press off every button, answer nothing.
      EXPECT_TRUE(sheet.PointerDown(l.buttons[index].center(), kW, kH));
      // Still true although nothing is answered: an open sheet takes the pointer wherever it
      // lands.
      EXPECT_TRUE(sheet.PointerUp(l.buttons[other].center(), kW, kH));
      EXPECT_TRUE(sheet.PointerDown(l.panel.center(), kW, kH));
      EXPECT_TRUE(sheet.PointerUp(l.buttons[index].center(), kW, kH));
      // Gives a wrongly sent answer time to reach the listener before the checks.
      h.RunFrames(2);
      EXPECT_TRUE(sheet.isOpen());
      EXPECT_TRUE(s.answers.empty());

      // Press and release on the same button: only this pair answers.
      sheet.PointerDown(l.buttons[index].center(), kW, kH);
      sheet.PointerUp(l.buttons[index].center(), kW, kH);
      h.RunFrames(2);
      EXPECT_FALSE(sheet.isOpen());
      ASSERT_EQ(s.answers.size(), 1u);
      EXPECT_EQ(s.answers[0], c.answer);
      EXPECT_TRUE(Near(at({5, 5}), {1, 1, 1, 1})) << "the sheet is gone";
      // Emptied so that the next case can again expect exactly one answer.
      s.answers.clear();
    }
  }
  // The renderer goes first, because it draws into the surface's pixels.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST(StoreSheetWindow, TheOpenSheetTakesTheWindowsPointer) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no display: run under xvfb-run";
  velorim::test::Harness h;
  // A full-screen game button under the sheet.
  engine::GameObject* canvasObj = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvasObj->AddComponent<engine::Canvas>();
  engine::GameObject* buttonObj =
      engine::GameObject::CreateWith<engine::RectTransform>("GameButton", canvasObj->transform());
  auto* rt = buttonObj->GetComponent<engine::RectTransform>();
  // Anchored to the canvas's corners with no extra size, the button fills it, so a click at any
  // point would reach the game if the sheet let it through.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  buttonObj->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
  int clicks = 0;
  buttonObj->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });

  velorim::window::Window window(h.engine(), {.width = 360, .height = 720, .software = true, .pace = false});
  ASSERT_TRUE(window.Open());
  SheetStore s(h);
  // Sends real SDL mouse events through the window's queue. Press and release each get a frame of
  // their own, and one more frame lets the result arrive.
  auto click = [&window](Vector2 screen) {
    const SDL_Point p = window.ToWindowPoint(screen);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event ev{};
      ev.type = type;
      ev.button.windowID = SDL_GetWindowID(window.sdlWindow());
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      ev.button.x = p.x;
      ev.button.y = p.y;
      SDL_PushEvent(&ev);
      window.Frame();
    }
    window.Frame();
  };
  // Read after Open, so the layout matches the size the window really has.
  const StoreSheet::Layout l = StoreSheet::LayoutFor(engine::Screen::width(), engine::Screen::height());
  click(l.panel.center());
  EXPECT_EQ(clicks, 1) << "no sheet: the game takes the click";

  s.store->Purchase(kProduct);
  window.Frame();
  ASSERT_TRUE(window.storeSheet().isOpen());
  click(l.panel.center());
  // A script answers through the window's own input path, as a click on the button would.
  auto script = std::make_unique<velorim::window::Script>();
  std::string error;
  // A script line is a time and a command. Stamped with the current time, as in "1.250000 store
  // buy", it is due straight away.
  ASSERT_TRUE(script->Load(std::to_string(engine::Time::unscaledTime) + " store buy\n", error)) << error;
  window.SetScript(std::move(script));
  for (int i = 0; i < 4; ++i) window.Frame();
  // Covers both the click on the panel and the scripted one: the count is still that of the click
  // made before the sheet opened.
  EXPECT_EQ(clicks, 1) << "the open sheet keeps the clicks from the game";
  EXPECT_EQ(s.answers, std::vector<std::string>{std::string("purchased ") + kProduct}) << "Buy answered the sheet";
  EXPECT_FALSE(window.storeSheet().isOpen());
  click(l.panel.center());
  EXPECT_EQ(clicks, 2) << "closed again: the game takes the click";

  // The back key cancels an open sheet and is not the game's.
  int backs = 0;
  engine::GameObject::Create("BackListener")->AddComponent<BackCounter>()->count = &backs;
  s.answers.clear();
  s.store->Purchase(kProduct);
  window.Frame();
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = SDL_GetWindowID(window.sdlWindow());
  key.key.state = SDL_PRESSED;
  key.key.keysym.sym = SDLK_ESCAPE;
  // SDL copies the event into its queue, so the same key can be pushed again below.
  SDL_PushEvent(&key);
  for (int i = 0; i < 3; ++i) window.Frame();
  // The back key gives the same answer as the Cancel button.
  EXPECT_EQ(s.answers, std::vector<std::string>{std::string("failed ") + kProduct + " UserCancelled"});
  EXPECT_EQ(backs, 0);
  SDL_PushEvent(&key);
  for (int i = 0; i < 3; ++i) window.Frame();
  EXPECT_EQ(backs, 1) << "no sheet: the back key is the game's";
}

}  // namespace
