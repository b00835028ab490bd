#pragma once
// AdSheet: the ads stand-in's advertisements and consent form as the window shows them, from
// what the installed stand-in (platform::Ads::Local()) reports on screen:
// - a banner: a strip along the bottom edge (0.07 h high) with the ad mark and "Banner"; it
//   covers the game's bottom edge and takes no input;
// - a full-screen advertisement (interstitial, rewarded): the screen covered, a panel with the
//   format and placement, and the buttons that answer it through LocalAds::AnswerFullScreen:
//   "Close" (no reward), "Reward" (rewarded only: watched to the end) and "Fail";
// - a consent or privacy-options form: a panel with "Accept" and "Decline"
//   (LocalAds::AnswerConsentForm);
// - a full-screen advertisement of the second network's stand-in (platform::LocalAdNetwork, the
//   app-open ad among them): the screen covered and a panel with its format, without buttons (it
//   closes by itself when its scripted time is up).
// While a full-screen advertisement or a form is on screen every pointer event goes to it and
// none reaches the game; a button answers when a press that began on it is released on it; the
// back key closes the advertisement (Close) or declines the form.
//
// Geometry is in the engine's screen points (origin bottom-left, y up) of a w x h screen: the
// panel is centred, min(0.88 w, 0.5 h) wide, the buttons side by side along its lower edge.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "platform/ads/LocalAds.h"

namespace velorim::window {

class TextCache;

class AdSheet {
 public:
  enum class Button { Close, Reward, Fail, Accept, Decline };
  struct Layout {
    engine::Rect panel;
    engine::Rect banner;
    std::vector<std::pair<Button, engine::Rect>> buttons;  // those of what is on screen
  };

  static const char* LabelOf(Button b);
  /// The button a script answer names ("close", "reward", "fail", "accept", "decline").
  static std::optional<Button> ButtonOf(const std::string& answer);
  /// The layout of what is on screen now on a w x h screen (no buttons when nothing modal is).
  static Layout LayoutFor(int w, int h);
  /// True while a full-screen advertisement or a consent form covers the game.
  static bool isOpen();

  void Draw(SDL_Renderer* target, TextCache& texts, int w, int h) const;
  /// Pointer press and release at a screen point; false when nothing modal is on screen.
  bool PointerDown(engine::Vector2 p, int w, int h);
  bool PointerUp(engine::Vector2 p, int w, int h);
  /// The back key: closes the advertisement or declines the form; false when neither is shown.
  bool Back();
  /// Answers with a button as the viewer would; false when that button is not on screen.
  static bool Answer(Button b);

 private:
  static std::optional<Button> ButtonAt(engine::Vector2 p, int w, int h);
  std::optional<Button> pressed_;
};

}  // namespace velorim::window
