#pragma once
// Window: the SDL2 window the game is played in. One Frame() polls the window's events into the
// engine, runs one engine frame (the Renderer draws in its render phase), presents it and paces
// the loop.
//
// Input: the left mouse button and touch fingers are pointer presses, moves and releases (the
// mouse is pointer -1, each finger its own id from 1; the mouse events SDL makes up for touches
// are dropped); the wheel scrolls the ScrollRect under the mouse; Escape and the Android back key
// are the back key: it presses the close control of the topmost pop-up (an active, interactable
// Button named "Close" or "Exit", or ending so, whose graphic is drawn over every other such
// control and is visible), as a tap on it would; with no close control on screen the game gets
// the back key. Window points are turned into the renderer's output pixels, which are the
// engine's Screen (set at opening and on every resize), so scaled displays map exactly.
// A press reaches the game in one frame and its release in a later one, as the headless taps do:
// a release that comes in the same frame as its pointer's press (a quick click on a slow frame)
// waits, with every event after it, for the next frame, so the game sees the press held for one
// frame before it ends.
// While the store stand-in holds a manual purchase sheet open, the window draws it over the game
// and every pointer event goes to it (StoreSheet.h), none to the game; the back key cancels it.
// The ads stand-in's banner, full-screen advertisements and consent forms are drawn over the game
// (AdSheet.h, under the store sheet); while an advertisement or a form is on screen it takes every
// pointer event and the back key.
// A message shown with ShowMessage (MessageSheet.h) is drawn over everything and takes every
// pointer event and key; once it is answered the window closes (Frame returns false).
// Application state: focus changes are application focus; minimising is application pause (the
// engine stops stepping until the window is restored, which resumes it); closing quits.
// Pacing: vsync when the renderer has it, and in any case no frame starts before 1/60 s after the
// previous one (a software renderer or a virtual display would otherwise spin); `pace` off
// (tests, benchmarks) runs frames back to back.
#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "window/AdSheet.h"
#include "window/MessageSheet.h"
#include "window/Renderer.h"
#include "window/StoreSheet.h"

namespace velorim::window {

class Script;

struct WindowOptions {
  int width = 540;
  int height = 1170;
  /// The software renderer instead of an accelerated one (pictures that do not depend on a GPU).
  bool software = false;
  /// Frame limiter at 60 frames a second.
  bool pace = true;
};

class Window {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  Window(engine::Engine& engine, WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window and its renderer; false (logged) without a display.
  bool Open();
  /// One frame; false once the window was closed or the engine quits.
  bool Frame();
  /// Frames until closed (or `maxFrames` when >= 0). With a screenshot path, the frame after
  /// `screenshotFrame` frames (the last one when < 0) is written there as a PNG. Returns the
  /// exit code: 0, 1 when the window cannot open, 7 when the picture cannot be written.
  int Run(int maxFrames, const std::string& screenshot = {}, int screenshotFrame = -1);

  /// Timed taps and pictures (see Script.h), run at the start of every frame.
  void SetScript(std::unique_ptr<Script> script);
  /// Shows `text` over everything until it is answered; the window then closes.
  void ShowMessage(std::string text) { message_.Show(std::move(text)); }
  const MessageSheet& messageSheet() const { return message_; }

  Renderer& renderer() { return *renderer_; }
  const StoreSheet& storeSheet() const { return sheet_; }
  const AdSheet& adSheet() const { return ads_; }
  SDL_Window* sdlWindow() { return window_; }
  bool hasVsync() const { return vsync_; }
  bool isMinimised() const { return minimised_; }
  int framesRun() const { return frames_; }
  /// The window point of an engine screen point (pixels from the bottom left).
  SDL_Point ToWindowPoint(engine::Vector2 screen) const;
  /// The engine screen point of a window point.
  engine::Vector2 ToScreenPoint(float x, float y) const;
  /// Milliseconds the last Frame took, before pacing.
  double lastFrameMs() const { return lastFrameMs_; }

 private:
  /// This frame's events: the held ones first, then the new ones, up to a release that must wait.
  void PumpEvents();
  /// True for a pointer release whose press reached the game in this frame.
  bool ReleasesFreshPress(const SDL_Event& ev) const;
  void HandleEvent(const SDL_Event& ev);
  void SyncScreenSize();
  void Scroll(float dx, float dy);
  int PointerOfFinger(SDL_FingerID id);
  /// Presses the topmost visible close control; false when there is none.
  static bool PressTopmostClose();
  /// True when the store sheet took a pointer event at a screen point (down or up).
  bool SheetTakes(Uint32 type, engine::Vector2 p);

  engine::Engine& engine_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Script> script_;
  StoreSheet sheet_;
  AdSheet ads_;
  MessageSheet message_;
  bool sdlStarted_ = false;
  bool vsync_ = false;
  bool open_ = false;
  bool closed_ = false;
  bool minimised_ = false;
  int frames_ = 0;
  int outW_ = 0, outH_ = 0;
  std::map<SDL_FingerID, int> fingers_;
  std::deque<SDL_Event> held_;      // events that wait for the next frame
  std::set<int> pressedThisFrame_;  // engine pointer ids pressed in this frame
  int nextFinger_ = 1;
  Uint64 nextFrameAt_ = 0;
  double lastFrameMs_ = 0;
};

}  // namespace velorim::window
