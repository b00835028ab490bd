/*
 * Drives the game through an SDL window: each pass of the loop gathers input, ticks the engine,
 * presents the picture and waits for the next slot. Events go through one queue, where a pointer
 * event is offered to the open sheets first and reaches the engine's EventSystem only if none
 * takes it. Pointer positions are converted with the output size cached in outW_ and outH_, so
 * that cache has to follow the renderer before input or drawing relies on it. Closing is only a
 * flag raised while events are handled; the frame function reads it afterwards and ends the loop.
 */
#include "window/Window.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "window/Script.h"

namespace velorim::window {

namespace {
/// Canvas units a wheel notch scrolls.
constexpr float kWheelStep = 90.0f;
}  // namespace

Window::Window(engine::Engine& engine, WindowOptions options) : engine_(engine), options_(options) {}

// renderer_ was built on sdlRenderer_, so it goes before the SDL renderer, and that before its
// window. Each handle is tested because Open can fail halfway and leave the later ones null.
Window::~Window() {
  renderer_.reset();
  script_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Does nothing once open, so both Run and Frame may call it. After a failure, whatever was already
// created stays in its member for the destructor to release.
bool Window::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::Debug::LogErrorFormat("Cannot start the window: {}", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow("Velorim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    engine::Debug::LogErrorFormat("Cannot open the window: {}", SDL_GetError());
    return false;
  }
  if (!options_.software)
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Reached with a null renderer in two cases: the software option was set, or the accelerated
  // renderer could not be created.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    engine::Debug::LogErrorFormat("Cannot draw in the window: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  // Asks the renderer that was actually created, since the software fallback is requested without
  // vsync.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SyncScreenSize();
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  // Later draws cover earlier ones, so this order must stay the reverse of the one in SheetTakes:
  // what is seen on top is also first to get the pointer.
  renderer_->overlay = [this](SDL_Renderer* target, TextCache& texts, int w, int h) {
    ads_.Draw(target, texts, w, h);
    sheet_.Draw(target, texts, w, h);
    message_.Draw(target, texts, w, h);
  };
  open_ = true;
  return true;
}

void Window::SetScript(std::unique_ptr<Script> script) { script_ = std::move(script); }

void Window::SyncScreenSize() {
  int w = 0, h = 0;
  // A failed query or an empty size keeps the last good size, so the conversions never work with a
  // zero output.
  if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Screen is compared as well as the cached size, so a resolution changed elsewhere is set back
  // to the real output.
  if (w == outW_ && h == outH_ && engine::Screen::width() == w && engine::Screen::height() == h) return;
  outW_ = w;
  outH_ = h;
  engine::Screen::SetResolution(w, h);
}

// Scales to output pixels and flips y, as SDL counts from the top and the engine from the bottom.
// With a 540x1170 window and a 1080x2340 output, (100, 200) becomes (200, 2340 - 400) = (200,
// 1940).
engine::Vector2 Window::ToScreenPoint(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(outW_) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(outH_) / static_cast<float>(std::max(1, wh));
  return {x * sx, static_cast<float>(outH_) - y * sy};
}

// Inverse of ToScreenPoint, rounded to whole window points: in the same 540x1170 window, (200,
// 1940) gives (100, 200) again.
SDL_Point Window::ToWindowPoint(engine::Vector2 screen) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(std::max(1, ww)) / static_cast<float>(std::max(1, outW_));
  const float sy = static_cast<float>(std::max(1, wh)) / static_cast<float>(std::max(1, outH_));
  return {static_cast<int>(std::lround(screen.x * sx)),
          static_cast<int>(std::lround((static_cast<float>(outH_) - screen.y) * sy))};
}

// A finger keeps its id while it is in fingers_. If fingers 1 and 2 are down and 1 lifts, the next
// new finger becomes 3, not 1.
int Window::PointerOfFinger(SDL_FingerID id) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  return fingers_[id] = nextFinger_++;
}

void Window::Scroll(float dx, float dy) {
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  const engine::Vector2 p = ToScreenPoint(static_cast<float>(mx), static_cast<float>(my));
  // The innermost scroll view under the mouse (the last one in hierarchy order).
  engine::ScrollRect* target = nullptr;
  for (auto* sr : engine::Object::FindObjectsOfType<engine::ScrollRect>()) {
    if (!sr->isActiveAndEnabled() || !sr->content) continue;
    engine::RectTransform* view = sr->viewRect();
    engine::Canvas* canvas = view ? engine::FindCanvas(view) : nullptr;
    if (view &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(view, p, canvas ? canvas->eventCamera() : nullptr))
      target = sr;
  }
  if (!target) return;
  const engine::Rect view = target->viewRect()->rect();
  const engine::Rect content = target->content->rect();
  // The normalized position spans only the overflow, so a notch is divided by that: content 1950
  // high in a 1050 view moves 90 / 900 = 0.1. The size test also keeps the divisor above zero. The
  // sideways branch adds dx and dy, so an ordinary wheel can move a horizontal list.
  if (target->vertical && content.height > view.height)
    target->SetVerticalNormalizedPosition(target->verticalNormalizedPosition() +
                                          dy * kWheelStep / (content.height - view.height));
  else if (target->horizontal && content.width > view.width)
    target->SetHorizontalNormalizedPosition(target->horizontalNormalizedPosition() -
                                            (dx + dy) * kWheelStep / (content.width - view.width));
}

bool Window::PressTopmostClose() {
  auto isClose = [](const std::string& n) {
    auto endsWith = [&](std::string_view tail) {
      return n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The match is on the end of the name and is case-sensitive: "ShopClose" counts, "CloseButton"
    // does not.
    return endsWith("Close") || endsWith("Exit");
  };
  engine::Button* top = nullptr;
  for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder()) {  // the last found is drawn on top
    // Graphics faded to under 5% alpha count as invisible, so the back key does not press a
    // control the player cannot see.
    if (!g->isActiveAndEnabled() || g->effectiveAlpha() < 0.05f) continue;
    auto* b = g->GetComponent<engine::Button>();
    if (b && b->isActiveAndEnabled() && b->IsInteractable() && isClose(g->gameObject()->name)) top = b;
  }
  if (!top) return false;
  top->Press();
  return true;
}

// At most one sheet gets the event, in the order message, store, ads. True also comes back for
// types that are not forwarded, such as finger motion, so the game does not see them either.
bool Window::SheetTakes(Uint32 type, engine::Vector2 p) {
  if (message_.isOpen()) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) message_.PointerDown(p, outW_, outH_);
    if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) message_.PointerUp(p, outW_, outH_);
    return true;
  }
  if (sheet_.isOpen()) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) sheet_.PointerDown(p, outW_, outH_);
    if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) sheet_.PointerUp(p, outW_, outH_);
    return true;  // moves and wheels are dropped while the sheet is open
  }
  if (!AdSheet::isOpen()) return false;
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) ads_.PointerDown(p, outW_, outH_);
  if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) ads_.PointerUp(p, outW_, outH_);
  return true;
}

void Window::PumpEvents() {
  // Clearing first is what lets a release held back last frame through now: its pointer no longer
  // counts as freshly pressed.
  pressedThisFrame_.clear();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) held_.push_back(ev);
  // New events join behind the held ones, so arrival order is kept. The test runs again before
  // each event because handling one may add to pressedThisFrame_. For down, up, move in one poll,
  // only the down is handled; up and move wait.
  while (!held_.empty() && !ReleasesFreshPress(held_.front())) {
    const SDL_Event next = held_.front();
    held_.pop_front();
    HandleEvent(next);
  }
}

bool Window::ReleasesFreshPress(const SDL_Event& ev) const {
  if (message_.isOpen() || sheet_.isOpen() || AdSheet::isOpen()) return false;  // the sheets take presses
  // Uses the same filter as HandleEvent, so a release that would be ignored there, such as the
  // right button's, cannot hold up the queue.
  if (ev.type == SDL_MOUSEBUTTONUP)
    return ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT &&
           pressedThisFrame_.count(-1) > 0;
  if (ev.type == SDL_FINGERUP) {
    // Looks the finger up without PointerOfFinger, which would hand out an id to an unknown one.
    auto it = fingers_.find(ev.tfinger.fingerId);
    return it != fingers_.end() && pressedThisFrame_.count(it->second) > 0;
  }
  return false;
}

void Window::HandleEvent(const SDL_Event& ev) {
  auto& input = engine::EventSystem::current();
  switch (ev.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          SyncScreenSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag makes pause and resume come in pairs: a SHOWN or MAXIMIZED event without an
          // earlier minimise does not resume anything.
          if (!minimised_) {
            minimised_ = true;
            engine_.SetApplicationPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) {
            minimised_ = false;
            engine_.SetApplicationPause(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine_.SetApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine_.SetApplicationFocus(true);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_LOWMEMORY:
      engine::Application::NotifyLowMemory();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      const engine::Vector2 p = ToScreenPoint(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      if (SheetTakes(ev.type, p)) break;
      if (ev.type == SDL_MOUSEBUTTONDOWN) {
        input.InjectPointerDown(-1, p);
        // Noted only when the game got the press; one taken by a sheet returned above and delays
        // no release.
        pressedThisFrame_.insert(-1);
      }
      if (ev.type == SDL_MOUSEBUTTONUP) input.InjectPointerUp(-1, p);
      break;
    }
    case SDL_MOUSEMOTION:
      // Only drags with the left button held are passed on, not hovering. The sheets are tested
      // here directly because motion does not go through SheetTakes.
      if (ev.motion.which != SDL_TOUCH_MOUSEID && (ev.motion.state & SDL_BUTTON_LMASK) && !sheet_.isOpen() &&
          !message_.isOpen() && !AdSheet::isOpen())
        input.InjectPointerMove(-1, ToScreenPoint(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (ev.wheel.which != SDL_TOUCH_MOUSEID && !sheet_.isOpen() && !message_.isOpen() && !AdSheet::isOpen()) {
        // SDL reports reversed amounts for a flipped wheel, so the sign is turned back.
        const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Scroll(ev.wheel.preciseX * flip, ev.wheel.preciseY * flip);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window from the top left, so they scale
      // straight to output pixels: y 0.25 on a 2340 high output is 0.75 * 2340 = 1755.
      const engine::Vector2 p{ev.tfinger.x * static_cast<float>(outW_),
                              (1.0f - ev.tfinger.y) * static_cast<float>(outH_)};
      if (SheetTakes(ev.type, p)) break;
      const int id = PointerOfFinger(ev.tfinger.fingerId);
      if (ev.type == SDL_FINGERDOWN) {
        input.InjectPointerDown(id, p);
        pressedThisFrame_.insert(id);
      }
      if (ev.type == SDL_FINGERMOTION) input.InjectPointerMove(id, p);
      if (ev.type == SDL_FINGERUP) {
        input.InjectPointerUp(id, p);
        fingers_.erase(ev.tfinger.fingerId);
        // Numbering restarts only when no finger is left, so two fingers that are down cannot
        // share an id.
        if (fingers_.empty()) nextFinger_ = 1;
      }
      break;
    }
    case SDL_KEYDOWN:
      if (message_.Key(ev.key.keysym.sym)) break;
      // The first step that reports success ends the chain, so one key press closes at most one
      // thing.
      if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
        if (sheet_.Back()) break;  // the open sheet is cancelled, the game sees no back key
        if (ads_.Back()) break;    // the advertisement closes, the form is declined
        if (PressTopmostClose()) break;
        input.InjectKeyPress(engine::KeyCode::Escape);
      }
      if (ev.key.keysym.sym == SDLK_v) input.InjectKeyPress(engine::KeyCode::V);
      break;
    default:
      break;
  }
}

bool Window::Frame() {
  if (!open_ && !Open()) return false;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  // Runs before the events are pumped, so SDL events queued by this point are handled in the same
  // frame.
  if (script_) script_->BeforeFrame(*this);
  PumpEvents();
  if (script_ && script_->quitRequested()) closed_ = true;
  if (message_.answered()) closed_ = true;
  // Leaves before the tick, so a closing frame is neither drawn nor counted in frames_.
  if (closed_) return false;
  SyncScreenSize();
  // While minimised, events and pacing go on but frames_ stands still, so a limit given to Run is
  // not used up.
  if (!minimised_) {
    engine_.Tick();  // the renderer draws in the render phase
    // Has to come before the present, after which SDL no longer guarantees the back buffer's
    // contents. A failed picture is logged and the run continues.
    if (script_ && !script_->AfterFrame(*this)) engine::Debug::LogError("A scripted picture could not be written");
    SDL_RenderPresent(sdlRenderer_);
    ++frames_;
  }
  // Includes the present, and with it any wait for vsync.
  lastFrameMs_ = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / static_cast<double>(freq);
  if (options_.pace) {
    const auto step = static_cast<Uint64>(kFrameSeconds * static_cast<double>(freq));
    Uint64 now = SDL_GetPerformanceCounter();
    // Deadlines build on each other, so a small delay is made up. With a deadline of 100 ms,
    // arriving at 110 waits until about 116.7; arriving at 120 is over a step late and waits a
    // full step from there, which avoids a burst of catch-up frames.
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + step) nextFrameAt_ = now;  // late: start over
    nextFrameAt_ += step;
    while ((now = SDL_GetPerformanceCounter()) < nextFrameAt_) {
      const Uint64 left = nextFrameAt_ - now;
      const auto ms = static_cast<Uint32>(left * 1000 / freq);
      // SDL_Delay may oversleep, so it is asked for one millisecond less: with 5.4 ms left it
      // sleeps 4. The last stretch only yields and checks the counter again.
      if (ms >= 2) {
        SDL_Delay(ms - 1);
      } else {
        SDL_Delay(0);
      }
    }
  }
  return !closed_ && !engine_.isQuitting();
}

int Window::Run(int maxFrames, const std::string& screenshot, int screenshotFrame) {
  if (!Open()) return 1;
  int code = 0;
  bool written = false;
  // Writes at most once, so the call after the loop does nothing if the chosen frame was already
  // saved.
  auto capture = [&] {
    if (written || screenshot.empty()) return;
    written = true;
    if (!renderer_->SavePng(screenshot)) code = 7;
  };
  // Frames are read back only for the picture: the frame it is taken of, or every frame when
  // the last one is wanted and the run has no end.
  const int target = screenshotFrame >= 0 ? screenshotFrame : maxFrames;
  // frames_ counts over the window's whole life, so frames run before this call count towards
  // maxFrames too.
  while (maxFrames < 0 || frames_ < maxFrames) {
    // Set before the frame is drawn, hence the + 1: for target 100, capture starts when 99 frames
    // are done. A negative target captures every frame, as any could be the last.
    if (!screenshot.empty()) renderer_->SetCapture(target < 0 || frames_ + 1 >= target);
    const bool more = Frame();
    // Comes before the exit test, so the picture is still taken when the chosen frame is also the
    // one that ends the run.
    if (screenshotFrame >= 0 && frames_ >= screenshotFrame) capture();
    if (!more) break;
  }
  capture();
  return code;
}

}  // namespace velorim::window
