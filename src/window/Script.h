#pragma once
// Script: timed actions for the window, one a line, "<seconds> <action> [argument]"; the time is
// the engine's unscaled time; '#' starts a comment. Actions:
//   tap NAME          presses and releases on the active object NAME: a UI element at its rect's
//                     centre, else a world object at its position through the main camera;
//   tap vehicle N     the same on the board's vehicle N (0-based, in the level's order: the level
//                     loader names it "Vehicle N");
//   tap world X Z     the same on the board point (X, 0, Z) through the main camera;
//   back              the back key;
//   screenshot FILE   writes the frame as a PNG (after it is drawn);
//   store ANSWER      presses and releases the open store sheet's button: buy, pending or cancel;
//   ad ANSWER         the same on the advertisement on screen: close, reward or fail;
//   consent ANSWER    the same on the consent form on screen: accept or decline;
//   quit              closes the window.
// Taps and keys are pushed as SDL events, so the window's own input path runs them. A line that
// cannot be read fails the load with its number; an action whose object is missing is logged
// and skipped.
#include <SDL.h>

#include <string>
#include <vector>

namespace velorim::window {

class Window;

class Script {
 public:
  struct Step {
    double at = 0;
    std::string action;
    std::string argument;
  };

  /// Reads a script; false with `error` set on a line that cannot be read.
  bool Load(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);

  /// Runs what is due at the start of a frame (before the window polls its events).
  void BeforeFrame(Window& window);
  /// Runs what is due once the frame is drawn (pictures); false when a picture failed.
  bool AfterFrame(Window& window);
  bool done() const { return next_ >= steps_.size() && !releasePending_; }
  bool quitRequested() const { return quit_; }
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool releasePending_ = false;
  SDL_Point release_{0, 0};
  std::vector<std::string> pictures_;
  bool quit_ = false;
};

}  // namespace velorim::window
