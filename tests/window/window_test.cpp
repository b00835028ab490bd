// The window plays the game: home, a level, taps, the wheel, a resize and minimising, checked by
// pixel probes whose expected colours and places come from the engine's own state.
#include "WindowGame.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/media/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Minion.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"
#include "shell/CanvasBabyTut.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasVictory.h"
#include "window/Script.h"

namespace window_test {
namespace {

using namespace Game::Scripts::Bus;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Fixture for the tests below. Expected colours are read from the engine's images, meshes and
// materials at probe time, and probe points from its layout and transforms, so a restyled or moved
// element needs no new numbers here.
class WindowTest : public WindowGame {
 protected:
  /// A finger tap at a screen point (touch events carry 0..1 coordinates, y down).
  void Touch(Vector2 screen) {
    // Press and release each get a frame of their own, so the game sees the finger held before it
    // lifts.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event ev{};
      ev.type = type;
      ev.tfinger.touchId = 1;
      ev.tfinger.fingerId = 77;
      // Screen points run y up and touch events y down, hence the flip. On a 540 x 1170 screen the
      // point (270, 900) becomes x 0.5 and y 1 - 900/1170, about 0.23.
      ev.tfinger.x = screen.x / static_cast<float>(engine::Screen::width());
      ev.tfinger.y = 1.0f - screen.y / static_cast<float>(engine::Screen::height());
      ev.tfinger.pressure = 1;
      SDL_PushEvent(&ev);
      Frames(1);
    }
  }
  // Queues the event as if the window system had sent it; the real window keeps its state. Nothing
  // happens until the caller runs frames that read the queue.
  void PushWindowEvent(Uint8 event) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = SDL_GetWindowID(window->sdlWindow());
    ev.window.event = event;
    SDL_PushEvent(&ev);
  }
  /// The colour of the first vertex of the mesh drawn on `go` (the shapes are one colour).
  static Color MeshColor(const GameObject* go) {
    // Without a mesh or vertex colours the answer is clear instead of a crash, and the caller's
    // comparison decides.
    auto* f = go->GetComponent<engine::MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->colors.empty()) return Color::clear();
    return f->sharedMesh->colors[0];
  }
  static float CanvasGroupAlpha(const GameObject* go) { return engine::CanvasGroup::EffectiveAlpha(go->transform()); }
  static Color BodyColor(const Bus& bus) {
    // The first body renderer speaks for the whole vehicle. A vehicle without renderers or
    // material gives clear.
    engine::Renderer* r = bus.mainColorRend.empty() ? nullptr : bus.mainColorRend[0].get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->color() : Color::clear();
  }
  /// Home: the Play button shows its image colour at its centre, its label and the top bar's gold
  /// have pixels of their text colours.
  void ExpectHomeProbes(const std::string& shot) {
    // A failed ASSERT leaves only this helper, and the calling test runs on after it.
    GameObject* play = GameObject::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    Shot(shot);
    const Box button = BoxOf(play);
    const Color image = play->GetComponent<engine::Image>()->color;
    EXPECT_TRUE(Near(Pixel(button.centre()), image))
        << "Play button centre " << Describe(Pixel(button.centre())) << " vs " << Describe(image);
    auto* label = GameObject::Find("PlayText")->GetComponent<engine::Text>();
    // Where a letter's strokes fall depends on the font and layout, so pixels near the text colour
    // are counted over the whole box instead of probing one point.
    EXPECT_GT(CountNear(BoxOf(label->rectTransform()), label->color), 30) << "the Play label is drawn";
    ASSERT_TRUE(CanvasFloatingStuff::cur && CanvasFloatingStuff::cur->goldText);
    engine::Text* gold = CanvasFloatingStuff::cur->goldText.get();
    EXPECT_FALSE(gold->parsedText().empty());
    EXPECT_GT(CountNear(BoxOf(gold->rectTransform()), gold->color), 10) << "the gold count is drawn";
  }
};

TEST(WindowScript, ReadsTimedActionsAndNamesTheLineItCannotRead) {
  velorim::window::Script script;
  std::string error;
  // The comment line and the blank line make no step, which leaves five. They are written out of
  // order on purpose: back at 1 must come before the tap at 2.5, and the screenshot at 3 keeps the
  // space inside its file name.
  ASSERT_TRUE(script.Load(
      "# a comment\n\n2.5 tap PlayButton  # Play\n1 back\n3 screenshot a b.png\n4 quit\n5 store pending\n", error));
  ASSERT_EQ(script.steps().size(), 5u);
  EXPECT_EQ(script.steps()[0].action, "back") << "in time order";
  EXPECT_EQ(script.steps()[1].argument, "PlayButton") << "without the comment and the spaces before it";
  EXPECT_EQ(script.steps()[2].argument, "a b.png");
  for (const char* bad : {"tap PlayButton", "1 tap", "1 jump X", "-1 quit", "1 store", "1 store maybe"}) {
    EXPECT_FALSE(script.Load(std::string("0 back\n") + bad + "\n", error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

TEST_F(WindowTest, TheGameStartsOnItsLoadingScreen) {
  // The window is opened here by hand, so that the frames probed are those drawn while loading is
  // still under way.
  Boot();
  window = std::make_unique<velorim::window::Window>(
      h->engine(), velorim::window::WindowOptions{.width = 540, .height = 1170, .software = true, .pace = false});
  ASSERT_TRUE(window->Open());
  // Capture goes on before the first frame, so the pixels read below come from frames drawn with
  // it.
  window->renderer().SetCapture(true);
  Frames(10);
  GameObject* loading = GameObject::Find("CanvasLoading");
  ASSERT_NE(loading, nullptr);
  Shot("loading");
  const Color backdrop = loading->GetComponent<engine::Image>()->color;
  EXPECT_TRUE(Near(Pixel({270, 900}), backdrop)) << Describe(Pixel({270, 900}));
  auto* track = GameObject::Find("ProgressTrack")->GetComponent<engine::Image>();
  const Box bar = BoxOf(track->rectTransform());
  // Probed 4 pixels inside the track's right end, the last part a growing fill covers. This holds
  // only while loading is unfinished, so the frame count above must stay small.
  EXPECT_TRUE(Near(Pixel({bar.x1 - 4, bar.centre().y}), track->color)) << "the bar is not full yet";
  ASSERT_TRUE(RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
}

TEST_F(WindowTest, HomeScreenThenPlayEntersTheLevel) {
  // A player at level 5 starts on the home screen, whereas Start() without a level goes straight
  // into the first level.
  Start(5);
  ASSERT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
  Frames(30);
  ExpectHomeProbes("home");

  // A scripted tap on Play, run by the window at the start of its next frame.
  auto script = std::make_unique<velorim::window::Script>();
  std::string error;
  // Stamped with the current time, the step is due at once; to_string rounds to six decimals,
  // which shifts it by less than a microsecond.
  ASSERT_TRUE(script->Load(std::to_string(engine::Time::unscaledTime) + " tap PlayButton  # into the level\n", error))
      << error;
  window->SetScript(std::move(script));
  // Each link is tested because this is polled from before the level's canvas exists.
  auto levelLabel = [] {
    return CanvasGamePlay::cur && CanvasGamePlay::cur->levelText &&
           CanvasGamePlay::cur->levelText->gameObject()->activeInHierarchy();
  };
  ASSERT_TRUE(RunUntil(levelLabel, 10.0));
  Frames(60);
  Shot("level_from_home");
  auto* text = CanvasGamePlay::cur->levelText->GetComponent<engine::Text>();
  EXPECT_GT(CountNear(BoxOf(text->rectTransform()), text->color), 30) << "the in-level label is drawn";
}

TEST_F(WindowTest, LevelBoardProbesAndAParkedVehicle) {
  Start();  // a new player lands in the first level
  // The tutorial has to choose its vehicle first: the hand's box and the click further down both
  // depend on it.
  ASSERT_TRUE(RunUntil([] { return CanvasBabyTut::cur && CanvasBabyTut::cur->pointedBus; }, 10.0));
  Frames(10);
  Shot("level");

  int vehicles = 0, probed = 0, slots = 0, riders = 0;
  for (auto& b : BusStation::cur->activeBus) {
    if (!b || !b->gameObject()->activeInHierarchy()) continue;
    ++vehicles;
    const Vector2 p = ScreenOf(b->transform()->position());
    if (CoveredByUI(p)) {
      // Joins the hand's own box with those of its child graphics, since a picture may reach
      // beyond its parent's rectangle. A covered vehicle is excused only if its point lies inside
      // this joined box.
      Box hand = BoxOf(CanvasBabyTut::cur->handRect.get());  // with its picture, wherever its tap has it
      for (auto* g : CanvasBabyTut::cur->handObject->GetComponentsInChildren<engine::Graphic>()) {
        const Box b = BoxOf(g->rectTransform());
        hand = {std::min(hand.x0, b.x0), std::min(hand.y0, b.y0), std::max(hand.x1, b.x1), std::max(hand.y1, b.y1)};
      }
      EXPECT_TRUE(p.x >= hand.x0 && p.x <= hand.x1 && p.y >= hand.y0 && p.y <= hand.y1)
          << "vehicle at " << p.ToString() << " under a screen element other than the tutorial's hand";
      continue;
    }
    ++probed;
    const Color expected = BodyColor(*b);
    EXPECT_TRUE(Shaded(Pixel(p), expected)) << "vehicle at " << p.ToString() << ": " << Describe(Pixel(p)) << " vs "
                                            << Describe(expected) << (b->IsGrayBus ? " (gray)" : "");
    if (b->IsGrayBus) {
      // The expected colour above comes from the vehicle's own material, so a gray vehicle with a
      // wrongly coloured material would still match it. This compares with a fixed gray as well.
      EXPECT_TRUE(Shaded(Pixel(p), Color::gray()));
    }
  }
  // Integer division with a strict comparison: of 7 vehicles at least 4 must be probed, of 8 at
  // least 5.
  EXPECT_GT(probed, vehicles / 2) << "most vehicles are in sight";

  for (auto& slot : ParkingLot::cur->parkSlots) {
    // A locked slot shows its active adsObject on top, so that mesh gives the expected colour
    // instead of the slot's own.
    const bool locked = slot->adsObject && slot->adsObject->activeInHierarchy();
    const Color expected = locked ? MeshColor(slot->adsObject.get()) : MeshColor(slot->gameObject());
    const Vector2 p = ScreenOf(slot->transform()->position());
    if (CoveredByUI(p)) continue;
    ++slots;
    EXPECT_TRUE(Near(Pixel(p), expected, 10))
        << slot->gameObject()->name << (locked ? " (locked)" : "") << ": " << Describe(Pixel(p));
  }
  // Covered slots were skipped without being counted, so this also demands that eight slots are
  // clear of the UI.
  EXPECT_EQ(slots, 8);

  for (Minion* m : engine::Object::FindObjectsOfType<Minion>()) {
    if (!m->rend || !m->rend->sharedMaterial() || !m->transform()->parent()) continue;
    // Only passengers with a tray among their parents ride the belt; the others are left out.
    if (!m->transform()->parent()->gameObject()->GetComponentInParent<Tray>()) continue;
    // Counted before the cover check, so a rider hidden behind the UI still counts, unlike the
    // slots above.
    ++riders;
    // The offset is in the passenger's local space, so the point follows its scale and rotation.
    const Vector2 p = ScreenOf(m->transform()->TransformPoint({0, 0.32f, 0}));
    if (CoveredByUI(p)) continue;
    EXPECT_TRUE(Shaded(Pixel(p), m->rend->sharedMaterial()->color())) << "passenger " << Describe(Pixel(p));
  }
  EXPECT_GT(riders, 20) << "passengers ride the belt";

  // The belt shows its colour along its baked path, between the trays.
  ConveyorPath* path = Conveyor::cur->conveyorPath.get();
  const Color belt = MeshColor(Conveyor::cur->gameObject());
  std::vector<float> trayDistances;
  for (Tray* t : engine::Object::FindObjectsOfType<Tray>())
    if (t->path.get() == path) trayDistances.push_back(t->currentDistance);
  int samples = 0;
  for (float d = 0; d < path->TotalLength(); d += 0.13f) {
    bool nearTray = false;
    for (float td : trayDistances) {
      float gap = std::abs(td - d);
      // The belt is a closed loop, so the shorter way round counts. On a path of length 20, a tray
      // at 19.9 and a sample at 0.1 are 19.8 apart one way but 0.2 the other, which is under 0.3,
      // and the sample is skipped.
      gap = std::min(gap, path->TotalLength() - gap);
      nearTray = nearTray || gap < 0.3f;
    }
    const Vector2 p = ScreenOf(path->GetPositionAtDistance(d));
    if (nearTray || CoveredByUI(p)) continue;
    ++samples;
    EXPECT_TRUE(Near(Pixel(p), belt, 16)) << "belt at " << d << ": " << Describe(Pixel(p));
  }
  // Guards against a pass with hardly any sample taken, as trays and UI can rule out every point.
  EXPECT_GT(samples, 5);

  // A click on the pointed (free) vehicle drives it to a park slot, where its colour shows.
  Bus* bus = CanvasBabyTut::cur->pointedBus.get();
  // Read before the click, so the parked vehicle is held to the colour it had on the board.
  const Color colour = BodyColor(*bus);
  Click(ScreenOf(bus->transform()->position()));
  engine::Ref<Bus> ref(bus);
  // Having a slot is not enough, because the vehicle may still be on its way; it must also be
  // within 0.05 of the slot's position.
  ASSERT_TRUE(RunUntil(
      [ref] {
        return ref && ref->CurrentParkSlot &&
               Vector3::Distance(ref->transform()->position(), ref->CurrentParkSlot->transform()->position()) < 0.05f;
      },
      10.0));
  Frames(2);
  Shot("parked");
  const Vector2 p = ScreenOf(bus->CurrentParkSlot->transform()->position());
  EXPECT_TRUE(Shaded(Pixel(p), colour)) << "parked vehicle " << Describe(Pixel(p)) << " vs " << Describe(colour);

  // A vehicle turned gray is drawn gray.
  Bus* grayed = nullptr;
  // There is no break, so the last match wins. It must be neither parked nor covered, or the pixel
  // at its place would prove nothing.
  for (auto& b : BusStation::cur->activeBus)
    if (b && b.get() != bus && !b->CurrentParkSlot && !CoveredByUI(ScreenOf(b->transform()->position())))
      grayed = b.get();
  ASSERT_NE(grayed, nullptr);
  grayed->TurnToGray();
  Frames(2);
  const Vector2 g = ScreenOf(grayed->transform()->position());
  EXPECT_TRUE(Shaded(Pixel(g), BodyColor(*grayed)) && Shaded(Pixel(g), Color::gray())) << Describe(Pixel(g));
}

TEST_F(WindowTest, WheelScrollsTheScrollViewUnderTheMouse) {
  Start(5);
  // A scroll view on its own overlay canvas: a 400 x 400 viewport over 400 x 1600 of content.
  GameObject* root = GameObject::CreateWith<engine::RectTransform>("ScrollCanvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  // Puts the canvas above those with a lower order, so the home screen does not lie over the view.
  canvas->sortingOrder = 100;
  GameObject* view = GameObject::CreateWith<engine::RectTransform>("View", root->transform());
  auto* viewRect = view->GetComponent<engine::RectTransform>();
  viewRect->SetSizeDelta({400, 400});
  view->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.2f, 1};
  GameObject* content = GameObject::CreateWith<engine::RectTransform>("Content", view->transform());
  auto* contentRect = content->GetComponent<engine::RectTransform>();
  contentRect->SetSizeDelta({400, 1600});
  content->AddComponent<engine::Image>()->color = {0.9f, 0.3f, 0.3f, 1};
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->viewport = viewRect;
  scroll->content = contentRect;
  scroll->horizontal = false;
  // 1 is the top of the content, which leaves the full 1600 - 400 = 1200 units to scroll down.
  scroll->SetVerticalNormalizedPosition(1);
  Frames(2);
  const float before = contentRect->anchoredPosition().y;

  const SDL_Point centre = window->ToWindowPoint(BoxOf(viewRect).centre());
  // The wheel event below carries no mouse position, so the pointer itself must rest on the view,
  // and a frame runs to take the move in before the wheel turns.
  SDL_WarpMouseInWindow(window->sdlWindow(), centre.x, centre.y);
  Frames(1);
  SDL_Event ev{};
  ev.type = SDL_MOUSEWHEEL;
  ev.wheel.windowID = SDL_GetWindowID(window->sdlWindow());
  // Negative is the wheel turned towards the user, which scrolls down. Both fields are set, so the
  // whole and the precise reading agree.
  ev.wheel.y = -2;
  ev.wheel.preciseY = -2;
  SDL_PushEvent(&ev);
  Frames(2);
  EXPECT_GT(contentRect->anchoredPosition().y, before + 100) << "scrolling down moves the content up";
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(WindowTest, TabletResizeMovesTheProbesAndMinimisePauses) {
  Start(5);
  ASSERT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
  // A copy of the box in the old layout, kept to compare with after the resize.
  const Box phone = BoxOf(GameObject::Find("PlayButton"));
  SDL_SetWindowSize(window->sdlWindow(), 768, 1024);
  // The new size reaches the engine only as frames run, so the layout must not be read before the
  // screen reports it.
  ASSERT_TRUE(RunUntil([] { return engine::Screen::width() == 768 && engine::Screen::height() == 1024; }, 2.0));
  Frames(30);
  const Box tablet = BoxOf(GameObject::Find("PlayButton"));
  EXPECT_NE(phone.centre().ToString(), tablet.centre().ToString()) << "the layout follows the new screen";
  ExpectHomeProbes("home_tablet");

  // The engine's own frame counter: Frames keeps turning the window's loop while minimised, yet
  // this count must stand still.
  const int frames = engine::Time::frameCount;
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Frames(10);
  EXPECT_TRUE(h->engine().isPaused());
  EXPECT_EQ(engine::Time::frameCount, frames) << "a minimised game does not step";
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  Frames(3);
  EXPECT_FALSE(h->engine().isPaused());
  EXPECT_GT(engine::Time::frameCount, frames);
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

TEST_F(WindowTest, FirstLevelWonByClicksThenVictoryAndLoseScreens) {
  Start();  // a new player: the first level, with its hand tutorial
  // Clicks as a player makes them: the pointed vehicle while the hand points, then the front one
  // still on the board, each after the board has settled.
  auto won = [] { return UIManager::IsUICanvasOpened<CanvasVictory>(); };
  ASSERT_TRUE(RunUntil([] { return CanvasBabyTut::cur && CanvasBabyTut::cur->pointedBus; }, 10.0));
  // The limit of 16 turns ends the loop even if the level cannot be won. A turn without a vehicle
  // to tap waits 60 frames and uses up a turn too.
  for (int tap = 0; tap < 16 && !won(); ++tap) {
    Bus* next = nullptr;
    if (CanvasBabyTut::cur && CanvasBabyTut::cur->pointedBus && CanvasBabyTut::cur->pointedBus->IsStayOnBusZone &&
        !CanvasBabyTut::cur->pointedBus->CurrentParkSlot)
      next = CanvasBabyTut::cur->pointedBus.get();
    // Front means the largest z: of vehicles at z -1, 2 and 0.5 the one at 2 is taken.
    if (!next)
      for (auto& b : BusStation::cur->activeBus)
        if (b && b->IsStayOnBusZone && b->IsTouchable && !b->CurrentParkSlot &&
            (!next || b->transform()->position().z > next->transform()->position().z))
          next = b.get();
    if (!next) {
      Frames(60);
      continue;
    }
    Click(ScreenOf(next->transform()->position()));
    // Up to 180 frames to settle, cut short by the win so that no further click lands on the
    // victory screen.
    for (int i = 0; i < 180 && !won(); ++i) Frames(1);
  }
  // The last vehicles may still be at work after the final click, hence the longer wait. The
  // picture is taken only on failure, before the ASSERT ends the test.
  if (!RunUntil(won, 30.0)) Shot("victory_not_reached");
  ASSERT_TRUE(won());
  Frames(120);  // Next slides in after a second
  Shot("victory");
  GameObject* nextButton = GameObject::Find("VictoryNext");
  ASSERT_NE(nextButton, nullptr);
  const Box next = BoxOf(nextButton);
  // For a button from x 100 to 350 this is 100 + 0.08 * 250 = 120, near the left edge at mid
  // height.
  const Vector2 beside{next.x0 + 0.08f * (next.x1 - next.x0), next.centre().y};  // left of the label
  EXPECT_TRUE(Near(Pixel(beside), nextButton->GetComponent<engine::Image>()->color)) << Describe(Pixel(beside));
  auto* nextLabel = nextButton->GetComponentInChildren<engine::Text>();
  ASSERT_NE(nextLabel, nullptr);
  EXPECT_GT(CountNear(BoxOf(nextLabel->rectTransform()), nextLabel->color), 30) << "the Next label is drawn";

  // A finger on Next goes into the next level, where a loss opens the lose screen.
  Touch(BoxOf(nextButton).centre());
  ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
  Frames(60);
  // The loss is called directly, so the test need not fill the slots by play.
  TransportCenter::cur->LoseHandle("OUT OF SLOT", false);
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasLose>(); }, 10.0));
  Frames(90);
  Shot("lose");
  bool drawn = false;
  for (const char* name : {"ReviveGold", "ReviveAds", "LoseRetry"}) {
    GameObject* b = GameObject::Find(name);
    // A button still fading in is blended with what lies behind it and would not match its image
    // colour. Missing, hidden and faded buttons are passed over, and the check after the loop
    // demands that at least one was probed.
    if (!b || !b->activeInHierarchy() || CanvasGroupAlpha(b) < 0.99f) continue;
    drawn = true;
    const Box box = BoxOf(b);
    const Vector2 p{box.x0 + 0.06f * (box.x1 - box.x0), box.centre().y};
    EXPECT_TRUE(Near(Pixel(p), b->GetComponent<engine::Image>()->color, 8)) << name << " " << Describe(Pixel(p));
  }
  EXPECT_TRUE(drawn) << "a lose screen button is in sight";
}

}  // namespace
}  // namespace window_test
