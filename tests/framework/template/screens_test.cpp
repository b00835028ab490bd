// The template scene loader and screen manager: held activation, the open queue (one screen at a
// time, one routine at a time), overlay closing and the back key held for several frames.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "framework/template/SceneController.h"
#include "framework/template/UIManager.h"
#include "support/Harness.h"

using namespace engine;
using Marrowick::Scripts::Utilities::SceneController;
using Plugins::Marrowick::Scripts::UI::UICanvas;
using Plugins::Marrowick::Scripts::UI::UIManager;

namespace {

// Runs the screen manager and the scene controller frame by frame and checks what is open, queued
// or loading after each step. The Screens fixture registers a builder per screen type and gives
// the manager its two parent transforms, and its RunUntil steps frames while sampling how many
// screens are visible. Queue tests close the open screen and wait for the next one, and the scene
// test follows a single controller through a change, a refused second change, a reload and an
// unknown scene.
class ScreenA : public UICanvas {
 public:
  int backs = 0;
  void BackKey() override { ++backs; }
};
class ScreenB : public UICanvas {};
class ScreenC : public UICanvas {};
// RegisterTemplates has no entry for this type, so opening it takes the failure path.
class NoTemplate : public UICanvas {};

// Each builder adds its screen component to the object it is handed. ScreenC is registered under
// two different paths.
void RegisterTemplates() {
  Templates::Register("UI/ScreenA", [](GameObject& g) { g.AddComponent<ScreenA>(); });
  Templates::Register("UI/ScreenB", [](GameObject& g) { g.AddComponent<ScreenB>(); });
  Templates::Register("UI/ScreenC", [](GameObject& g) { g.AddComponent<ScreenC>(); });
  Templates::Register("Other/ScreenC", [](GameObject& g) { g.AddComponent<ScreenC>(); });
}

struct Screens : ::testing::Test {
  // At 0.05 s per frame a limit of 2 s is about 40 frames, and a timing tolerance of 0.1 s is two
  // frames.
  velorim::test::Harness h{EngineOptions{.step = 0.05}};
  UIManager* ui = nullptr;
  void SetUp() override {
    RegisterTemplates();
    ui = UIManager::Ins();
    ui->screenOverlayTF = GameObject::Create("overlay")->transform();
    ui->screenCameraTF = GameObject::Create("camera")->transform();
  }
  // Counts by activity in the hierarchy, because closed screens can stay in `uiCanvas` as inactive
  // objects and entries may be null.
  int OpenCount() const {
    int n = 0;
    for (const auto& [t, c] : ui->uiCanvas)
      if (c && c->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
  /// Runs frames until pred; records the most screens open at once.
  bool RunUntil(const std::function<bool()>& pred, double limit, int* maxOpen = nullptr) {
    // Measured in unscaled time, so the loop would end even with the time scale at 0.
    double end = Time::unscaledTime + limit;
    while (Time::unscaledTime < end) {
      // Checked before each frame, so a condition that already holds costs no frame.
      if (pred()) return true;
      h.RunFrames(1);
      // Sampled once per frame, after it has run; the maximum therefore covers frame ends only.
      if (maxOpen) *maxOpen = std::max(*maxOpen, OpenCount());
    }
    // One last look, for a condition that came true in the final frame.
    return pred();
  }
};

TEST_F(Screens, AQueuedScreenOpensAfterTheOpenOneClosesAndTheFlagClearsLater) {
  ScreenA* a = ui->OpenUI<ScreenA>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(ui->OpenUI<ScreenB>(), nullptr);  // queued
  // Either the queue routine has already started or the entry is still waiting for it; both count
  // as queued.
  EXPECT_TRUE(ui->isProcessingQueue || !ui->uiQueue.empty());
  h.RunFor(0.5);
  EXPECT_FALSE(ui->IsOpened<ScreenB>());
  ui->CloseUI<ScreenA>();
  double closed = Time::time;
  ASSERT_TRUE(RunUntil([&] { return ui->IsOpened<ScreenB>(); }, 2));
  // The next screen follows about 0.2 s after the close; the added 1e-6 absorbs rounding in the
  // clock.
  EXPECT_NEAR(Time::time - closed, 0.2, 0.1 + 1e-6);  // 0.2 s plus at most a frame or two
  double opened = Time::time;
  ASSERT_TRUE(RunUntil([&] { return !ui->isProcessingQueue; }, 3));
  // The processing flag outlives the opening by about one second, so it cannot be read as "nothing
  // is open yet".
  EXPECT_NEAR(Time::time - opened, 1.0, 0.1 + 1e-6);
}

TEST_F(Screens, ThreeQueuedScreensOpenOneAfterAnother) {
  ui->OpenUI<ScreenA>();
  ui->OpenUI<ScreenB>();
  ui->OpenUI<ScreenC>();
  // ScreenA is open at this point and is queued again behind B and C, so the expected order is B,
  // C, A.
  ui->QueueOpenUI<ScreenA>();
  int maxOpen = 0;
  ui->CloseUI<ScreenA>();
  ASSERT_TRUE(RunUntil([&] { return ui->IsOpened<ScreenB>(); }, 2, &maxOpen));
  h.RunFor(0.5);
  EXPECT_FALSE(ui->IsOpened<ScreenC>());
  ui->CloseUI<ScreenB>();
  ASSERT_TRUE(RunUntil([&] { return ui->IsOpened<ScreenC>(); }, 2, &maxOpen));
  ui->CloseUI<ScreenC>();
  ASSERT_TRUE(RunUntil([&] { return ui->IsOpened<ScreenA>(); }, 2, &maxOpen));
  ui->CloseUI<ScreenA>();
  ASSERT_TRUE(RunUntil([&] { return !ui->isProcessingQueue; }, 3, &maxOpen));
  // Exactly 1 means that screens were seen open and that no sampled frame ended with two of them.
  EXPECT_EQ(maxOpen, 1);
}

TEST_F(Screens, RepeatedQueuedOpensOfOneScreenNeverOpenSideBySide) {
  ui->OpenUI<ScreenA>();
  // Repeated requests for the same type are kept as separate entries, not merged, hence three B
  // rounds before C.
  for (int i = 0; i < 3; ++i) ui->QueueOpenUI<ScreenB>();
  ui->QueueOpenUI<ScreenC>();
  std::vector<std::string> opened;
  int maxOpen = 0;
  ui->CloseUI<ScreenA>();
  for (int round = 0; round < 4; ++round) {
    ASSERT_TRUE(RunUntil([&] { return ui->IsAnyUIOpened(); }, 3, &maxOpen)) << round;
    opened.push_back(ui->IsOpened<ScreenB>() ? "B" : "C");
    h.RunFor(0.3);
    EXPECT_EQ(OpenCount(), 1);
    // Closing the current screen is what lets the queue go on to the next entry in the following
    // round.
    ui->CloseAll();
  }
  ASSERT_TRUE(RunUntil([&] { return !ui->isProcessingQueue; }, 3, &maxOpen));
  EXPECT_EQ(opened, (std::vector<std::string>{"B", "B", "B", "C"}));
  EXPECT_EQ(maxOpen, 1);
  // B was opened three times, so a close handler that was not removed each time would have piled
  // up here.
  EXPECT_EQ(ui->uiCanvas[typeid(ScreenB)]->OnClose.size(), 0u);  // unhooked when it fired
}

TEST_F(Screens, AScreenWithoutATemplateDoesNotStallTheQueue) {
  LogCapture log;
  ui->OpenUI<ScreenA>();
  // The entry fails with a logged error and is passed over, so ScreenB behind it still opens
  // within the limit.
  ui->QueueOpenUI<NoTemplate>();
  ui->QueueOpenUI<ScreenB>();
  ui->CloseUI<ScreenA>();
  ASSERT_TRUE(RunUntil([&] { return ui->IsOpened<ScreenB>(); }, 3));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no screen template of NoTemplate"));
}

TEST_F(Screens, CloseAllOverlayLeavesCameraScreensOpen) {
  // The flag selects the overlay side when true and the camera side when false; CloseAllOverlay
  // touches only the first.
  ui->OpenUIInternal<ScreenA>(true);
  ui->OpenUIInternal<ScreenB>(false);
  ui->CloseAllOverlay();
  EXPECT_FALSE(ui->IsOpened<ScreenA>());
  EXPECT_TRUE(ui->IsOpened<ScreenB>());
  ui->CloseAllScreen();
  EXPECT_FALSE(ui->IsAnyUIOpened());
}

TEST_F(Screens, BackKeyHeldRunsTheTopBackActionEveryFrame) {
  ScreenA* a = ui->OpenUIInternal<ScreenA>();
  auto& events = Engine::Get().Service<EventSystem>();
  events.InjectKeyDown(KeyCode::Escape);
  // Held for three frames, the key calls BackKey once in each. The three frames after the release
  // add nothing, so the count stays 3.
  h.RunFrames(3);
  events.InjectKeyUp(KeyCode::Escape);
  h.RunFrames(3);
  EXPECT_EQ(a->backs, 3);
  ui->OpenUIInternal<ScreenB>();  // on top: its own (empty) back action runs, not A's
  events.InjectKeyPress(KeyCode::Escape);
  h.RunFrames(2);
  EXPECT_EQ(a->backs, 3);
  a->IsDestroyOnClose = true;
  // A is closed while B lies on top of it, and with IsDestroyOnClose set it is destroyed. The
  // pointer `a` must not be used from here on.
  a->CloseDirectly();
  h.RunFrames(1);
  EXPECT_FALSE(ui->IsLoaded<ScreenA>());
  EXPECT_NE(ui->OpenUIInternal<ScreenA>(), nullptr);  // made again
}

// ---- SceneController ----

TEST(TemplateSceneController, HoldsActivationUntilNinetyPercentAndIgnoresASecondChange) {
  velorim::test::Harness h;
  int builtA = 0, builtB = 0;
  SceneManager::RegisterScene("TplA", [&builtA] {
    ++builtA;
    GameObject::Create("a");
  });
  SceneManager::RegisterScene("TplB", [&builtB] { ++builtB; });
  SceneManager::LoadScene("TplA");
  h.RunFrames(1);
  auto* sc = SceneController::Ins();
  // Without this the controller would go away with TplA when TplB replaces it, ending the change
  // halfway.
  Object::DontDestroyOnLoad(sc->gameObject());
  EXPECT_EQ(sc->currentSceneName, "Loading");
  int loading = 0, complete = 0;
  sc->ChangeScene(
      "TplB", [&complete] { ++complete; }, [&loading] { ++loading; });
  // Adding 10 makes this callback recognisable: had the second change been accepted, `complete`
  // could not end at 1.
  sc->ChangeScene("TplA", [&complete] { complete += 10; });  // ignored
  // The loading callback runs inside ChangeScene itself, before any frame.
  EXPECT_EQ(loading, 1);
  EXPECT_TRUE(sc->isLoadingNewScene);
  h.RunFrames(1);  // built, progress 0.9, activation still held
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TplA");
  EXPECT_EQ(complete, 0);
  ASSERT_TRUE(h.RunUntil([&] { return !sc->isLoadingNewScene; }, 5));
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(sc->currentSceneName, "TplB");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TplB");

  sc->LoadCurrentScene();
  EXPECT_EQ(sc->currentSceneName, "TplB");  // at once
  ASSERT_TRUE(h.RunUntil([&] { return !sc->isLoadingNewScene; }, 5));
  // A reload builds the scene a second time although its name is unchanged.
  EXPECT_EQ(builtB, 2);

  LogCapture log;
  sc->ChangeScene("Nowhere");
  // A name that was never registered leaves the loading flag clear, so the controller is not left
  // blocked.
  EXPECT_FALSE(sc->isLoadingNewScene);
}

}  // namespace
