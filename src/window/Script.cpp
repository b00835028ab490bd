/*
 * Turns a text of timed actions into steps and plays them through the window's own input. Load
 * parses and checks the lines, then sorts them by time; BeforeFrame walks that list with next_ and
 * pushes SDL events, so it has to run before the events are polled. A tap or a sheet answer spans
 * two calls: the first pushes the press and keeps its point in release_, the second pushes the
 * release. A screenshot spans one frame: BeforeFrame turns capture on, the frame is drawn, and
 * AfterFrame writes the file.
 */
#include "window/Script.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "window/Window.h"

namespace velorim::window {

namespace {
/// The store sheet's button a script answer names.
std::optional<StoreSheet::Button> SheetButtonOf(const std::string& answer) {
  // Only the label is lowered, so an answer has to be written in lower case: "Buy" never matches.
  for (StoreSheet::Button b : StoreSheet::kButtons) {
    std::string label = StoreSheet::LabelOf(b);
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    if (label == answer) return b;
  }
  return std::nullopt;
}

/// The advertisement panel's button an "ad" answer (or a "consent" one) names.
std::optional<AdSheet::Button> AdAnswerOf(const std::string& answer, bool consent) {
  const std::optional<AdSheet::Button> b = AdSheet::ButtonOf(answer);
  if (!b) return std::nullopt;
  // Accept and Decline belong to the consent form only, so "ad accept" and "consent close" are
  // both refused at load.
  const bool formButton = *b == AdSheet::Button::Accept || *b == AdSheet::Button::Decline;
  return formButton == consent ? b : std::nullopt;
}

/// The words after "vehicle " or "world " of a tap argument; false when it has neither prefix.
bool TapForm(const std::string& argument, const char* prefix, std::istringstream& rest) {
  const std::string p = std::string(prefix) + " ";
  // The space is part of the prefix, so an object named "vehicles" is still an ordinary name.
  if (argument.rfind(p, 0) != 0) return false;
  rest.str(argument.substr(p.size()));
  return true;
}

/// False for a "vehicle" or "world" tap whose numbers cannot be read (a plain name always reads).
bool TapTargetReadable(const std::string& argument) {
  // Load strips trailing spaces, so a bare "vehicle" would miss the prefix test below and pass as
  // an object's name.
  if (argument == "vehicle" || argument == "world") return false;
  std::istringstream rest;
  std::string extra;
  if (TapForm(argument, "vehicle", rest)) {
    int n = -1;
    // The second read must fail: "vehicle 1.5" reads 1, then finds ".5" left over and is refused.
    return (rest >> n) && n >= 0 && !(rest >> extra);
  }
  if (TapForm(argument, "world", rest)) {
    float x = 0, z = 0;
    return (rest >> x >> z) && !(rest >> extra);
  }
  return true;
}
}  // namespace

// Replaces the earlier steps. On false, steps_ holds the lines read before the bad one, not yet
// sorted.
bool Script::Load(const std::string& text, std::string& error) {
  steps_.clear();
  next_ = 0;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Step step;
    // A failed number means either a blank or comment-only line, which is skipped, or a word in
    // the time's place, which is an error; the second stream tells them apart.
    if (!(words >> step.at)) {
      std::string rest;
      if (std::istringstream(line) >> rest) {
        error = "line " + std::to_string(number) + ": starts without a time in seconds";
        return false;
      }
      continue;  // blank
    }
    words >> step.action;
    // Takes the rest of the line, so names may contain spaces: "3 tap Play Button" gives "Play
    // Button". The trimming after it also removes the carriage return of a CRLF file.
    std::getline(words >> std::ws, step.argument);
    while (!step.argument.empty() && std::isspace(static_cast<unsigned char>(step.argument.back())))
      step.argument.pop_back();
    const bool needsArgument = step.action == "tap" || step.action == "screenshot" || step.action == "store" ||
                               step.action == "ad" || step.action == "consent";
    const bool known = needsArgument || step.action == "back" || step.action == "quit";
    // BeforeFrame dereferences these lookups without testing them, so an answer that does not
    // resolve must be stopped here.
    const bool badAnswer = (step.action == "store" && !SheetButtonOf(step.argument)) ||
                           (step.action == "ad" && !AdAnswerOf(step.argument, false)) ||
                           (step.action == "consent" && !AdAnswerOf(step.argument, true));
    const bool badTap = step.action == "tap" && !TapTargetReadable(step.argument);
    if (!known || step.at < 0 || (needsArgument && step.argument.empty()) || badAnswer || badTap) {
      error = "line " + std::to_string(number) +
              ": expected '<seconds> tap NAME|tap vehicle N|tap world X Z|back|screenshot FILE|store "
              "buy|pending|cancel|ad close|reward|fail|consent accept|decline|quit'";
      return false;
    }
    steps_.push_back(step);
  }
  // Stable, so steps with equal times run in the order they were written.
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  return true;
}

// When the file cannot be opened, Load is not reached and the earlier steps stay. An empty file
// loads as a script without steps.
bool Script::LoadFile(const std::string& path, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return Load(ss.str(), error);
}

namespace {
// The event can live on the stack because SDL_PushEvent copies it into the queue.
void PushMouse(Uint32 type, SDL_Point p, SDL_Window* window) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.windowID = SDL_GetWindowID(window);
  ev.button.which = 0;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.button.clicks = 1;
  ev.button.x = p.x;
  ev.button.y = p.y;
  SDL_PushEvent(&ev);
}

/// A world point through the main camera; false behind it.
bool ScreenPointOfWorld(const engine::Vector3& world, engine::Vector2& out) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  const engine::Vector3 s = cam->WorldToScreenPoint(world);
  // A depth of zero or less is at or behind the camera, where x and y would still give a plausible
  // but meaningless point.
  if (s.z <= 0) return false;
  out = {s.x, s.y};
  return true;
}

/// The screen point of a tap's target: a named active object (a UI element's rect centre, else
/// its position through the main camera), the board's vehicle N, or a board point.
bool ScreenPointOf(const std::string& argument, engine::Vector2& out) {
  // The numbers were checked at load, so they are read here without tests. "vehicle 03" is read as
  // 3 and looked up as "Vehicle 3".
  std::istringstream rest;
  std::string name = argument;
  if (TapForm(argument, "world", rest)) {
    float x = 0, z = 0;
    rest >> x >> z;
    return ScreenPointOfWorld({x, 0, z}, out);
  }
  if (TapForm(argument, "vehicle", rest)) {
    int n = 0;
    rest >> n;
    name = "Vehicle " + std::to_string(n);
  }
  engine::GameObject* go = engine::GameObject::Find(name);
  if (!go || !go->activeInHierarchy()) return false;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
    engine::Canvas* c = engine::FindCanvas(rt);
    // The rect is in the element's local space: its centre goes to world space first, then through
    // the canvas's event camera to the screen.
    const engine::Rect r = rt->rect();
    out = engine::RectTransformUtility::WorldToScreenPoint(c ? c->eventCamera() : nullptr,
                                                           rt->TransformPoint(engine::Vector3(r.center())));
    return true;
  }
  return ScreenPointOfWorld(go->transform()->position(), out);
}
}  // namespace

void Script::BeforeFrame(Window& window) {
  // Reuses the stored point rather than finding the target again, so a target that moved or
  // vanished after the press still gets its release there.
  if (releasePending_) {
    PushMouse(SDL_MOUSEBUTTONUP, release_, window.sdlWindow());
    releasePending_ = false;
    return;  // one action a frame, so a press and its release are two frames apart
  }
  // Skipped steps fall through to the next due one, while a step that acts ends the call, quit
  // excepted. Two taps due at 1.0 therefore take four frames: press, release, press, release.
  while (next_ < steps_.size() && steps_[next_].at <= engine::Time::unscaledTime) {
    const Step& s = steps_[next_++];
    if (s.action == "tap") {
      engine::Vector2 p;
      if (!ScreenPointOf(s.argument, p)) {
        engine::Debug::LogWarningFormat("Script: nothing to tap at {}", s.argument);
        continue;
      }
      release_ = window.ToWindowPoint(p);
      PushMouse(SDL_MOUSEBUTTONDOWN, release_, window.sdlWindow());
      releasePending_ = true;
      return;
    }
    if (s.action == "store") {
      // The layout is computed from the screen size alone, so it would give a button's place even
      // with no sheet open.
      if (!window.storeSheet().isOpen()) {
        engine::Debug::LogWarningFormat("Script: no store sheet open to answer {}", s.argument);
        continue;
      }
      const auto layout = StoreSheet::LayoutFor(engine::Screen::width(), engine::Screen::height());
      // The enum's value is the index, so the order of StoreSheet::Button has to match that of the
      // layout's buttons.
      const auto index = static_cast<size_t>(*SheetButtonOf(s.argument));
      release_ = window.ToWindowPoint(layout.buttons[index].center());
      PushMouse(SDL_MOUSEBUTTONDOWN, release_, window.sdlWindow());
      releasePending_ = true;
      return;
    }
    if (s.action == "ad" || s.action == "consent") {
      const AdSheet::Button b = *AdAnswerOf(s.argument, s.action == "consent");
      const AdSheet::Layout layout = AdSheet::LayoutFor(engine::Screen::width(), engine::Screen::height());
      // The layout pairs buttons with rects, so an answer not among them is logged and skipped.
      auto it = std::find_if(layout.buttons.begin(), layout.buttons.end(), [b](const auto& e) { return e.first == b; });
      if (it == layout.buttons.end()) {
        engine::Debug::LogWarningFormat("Script: no {} on screen to answer {}", s.action, s.argument);
        continue;
      }
      release_ = window.ToWindowPoint(it->second.center());
      PushMouse(SDL_MOUSEBUTTONDOWN, release_, window.sdlWindow());
      releasePending_ = true;
      return;
    }
    if (s.action == "back") {
      SDL_Event ev{};
      ev.type = SDL_KEYDOWN;
      ev.key.windowID = SDL_GetWindowID(window.sdlWindow());
      ev.key.state = SDL_PRESSED;
      ev.key.keysym.sym = SDLK_AC_BACK;
      SDL_PushEvent(&ev);
      return;
    }
    if (s.action == "screenshot") {
      pictures_.push_back(s.argument);
      // Capture has to be on before this frame is drawn, or AfterFrame would have no picture of it
      // to save.
      window.renderer().SetCapture(true);
      return;
    }
    // Only raises the flag for the caller to read through quitRequested; later steps that are
    // already due still run in this call.
    if (s.action == "quit") quit_ = true;
  }
}

bool Script::AfterFrame(Window& window) {
  bool ok = true;
  // SavePng stands before ok so that it runs for every path, even after an earlier one failed.
  for (const std::string& path : pictures_) ok = window.renderer().SavePng(path) && ok;
  if (!pictures_.empty()) window.renderer().SetCapture(false);
  pictures_.clear();
  return ok;
}

}  // namespace velorim::window
