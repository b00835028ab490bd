#include "window/AdSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/Ads.h"
#include "platform/ads/LocalAdNetwork.h"
#include "window/SheetPaint.h"
#include "window/TextCache.h"

namespace velorim::window {

namespace {

constexpr engine::Color kCover{0.07f, 0.06f, 0.12f, 0.94f};
constexpr engine::Color kDim{0, 0, 0, 0.55f};
constexpr engine::Color kPanel{0.96f, 0.96f, 0.97f, 1};
constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
constexpr engine::Color kMark{0.48f, 0.36f, 0.94f, 1};
constexpr engine::Color kBannerFill{0.9f, 0.91f, 0.94f, 1};

using sheet_paint::Fill;
using sheet_paint::Write;

platform::AdsOnScreen OnScreen() {
  const platform::LocalAds* ads = platform::Ads::Local();
  return ads ? ads->OnScreen() : platform::AdsOnScreen{};
}

/// The second network's full-screen advertisement on screen, when its stand-in shows one.
std::optional<platform::NetworkAdFormat> NetworkFullScreen() {
  // The pointer form of dynamic_cast gives null when another implementation is installed, and that
  // counts as no advertisement.
  const auto* net = dynamic_cast<const platform::LocalAdNetwork*>(&platform::AdNetwork::Sdk());
  if (!net) return std::nullopt;
  const platform::LocalAdNetwork::OnScreenState s = net->OnScreen();
  return s.fullScreen ? std::optional(s.format) : std::nullopt;
}

const char* NetworkFormatName(platform::NetworkAdFormat f) {
  switch (f) {
    case platform::NetworkAdFormat::AppOpen:
      return "App open ad";
    case platform::NetworkAdFormat::Interstitial:
      return "Interstitial ad";
    case platform::NetworkAdFormat::Rewarded:
      return "Rewarded ad";
    case platform::NetworkAdFormat::Banner:
      return "Banner";
  }
  return "Advertisement";
}

engine::Color ColorOf(AdSheet::Button b) {
  switch (b) {
    case AdSheet::Button::Reward:
    case AdSheet::Button::Accept:
      return {0.2f, 0.62f, 0.32f, 1};
    case AdSheet::Button::Fail:
      return {0.85f, 0.3f, 0.32f, 1};
    case AdSheet::Button::Close:
    case AdSheet::Button::Decline:
      return {0.5f, 0.53f, 0.58f, 1};
  }
  return kInk;
}

const char* FormatName(platform::AdFormat f) {
  switch (f) {
    case platform::AdFormat::Interstitial:
      return "Interstitial";
    case platform::AdFormat::Rewarded:
      return "Rewarded";
    case platform::AdFormat::Banner:
      return "Banner";
  }
  return "Advertisement";
}

}  // namespace

const char* AdSheet::LabelOf(Button b) {
  switch (b) {
    case Button::Close:
      return "Close";
    case Button::Reward:
      return "Reward";
    case Button::Fail:
      return "Fail";
    case Button::Accept:
      return "Accept";
    case Button::Decline:
      return "Decline";
  }
  return "";
}

// The comparison is exact against the lower-cased label, so "close" finds Close while "Close"
// finds nothing. Deriving the names from LabelOf keeps script answers and painted labels in step.
std::optional<AdSheet::Button> AdSheet::ButtonOf(const std::string& answer) {
  for (Button b : {Button::Close, Button::Reward, Button::Fail, Button::Accept, Button::Decline}) {
    std::string label = LabelOf(b);
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    if (label == answer) return b;
  }
  return std::nullopt;
}

bool AdSheet::isOpen() {
  const platform::AdsOnScreen s = OnScreen();
  // The second network's advertisement counts as open although it has no buttons, which is what
  // makes the pointer methods swallow events during it.
  return s.fullScreen || s.consentForm || NetworkFullScreen().has_value();
}

AdSheet::Layout AdSheet::LayoutFor(int w, int h) {
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The height limit keeps the panel from growing too large on wide screens: 1080 x 1920 gives
  // min(950.4, 960) = 950.4, while 1920 x 1080 gives min(1689.6, 540) = 540.
  const float pw = std::min(fw * 0.88f, fh * 0.5f);
  const float ph = pw * 0.62f;
  Layout l;
  l.panel = {(fw - pw) / 2, (fh - ph) / 2, pw, ph};
  l.banner = {0, 0, fw, fh * 0.07f};
  const platform::AdsOnScreen s = OnScreen();
  std::vector<Button> shown;
  // A form takes precedence over an advertisement reported at the same time; Answer and Back test
  // in the same order, so the buttons laid out are the ones that get accepted.
  if (s.consentForm) {
    shown = {Button::Accept, Button::Decline};
  } else if (s.fullScreen) {
    shown = {Button::Close, Button::Fail};
    // Inserting at the second place gives the order Close, Reward, Fail.
    if (s.format == platform::AdFormat::Rewarded) shown.insert(shown.begin() + 1, Button::Reward);
  }
  const float gap = pw * 0.04f;
  // At least 1, so that the width below never divides by zero when no button is shown.
  const auto n = static_cast<float>(std::max<size_t>(1, shown.size()));
  // The n buttons and n + 1 gaps fill the panel's width exactly. For pw = 500 the gap is 20, and
  // three buttons are (500 - 80) / 3 = 140 wide, starting 20, 180 and 340 from the panel's left
  // edge.
  const float bw = (pw - (n + 1) * gap) / n, bh = ph * 0.26f;
  for (size_t i = 0; i < shown.size(); ++i)
    l.buttons.push_back({shown[i], {l.panel.x + gap + static_cast<float>(i) * (bw + gap), l.panel.y + gap, bw, bh}});
  return l;
}

void AdSheet::Draw(SDL_Renderer* target, TextCache& texts, int w, int h) const {
  const platform::AdsOnScreen s = OnScreen();
  const std::optional<platform::NetworkAdFormat> network = NetworkFullScreen();
  if (!s.banner && !s.fullScreen && !s.consentForm && !network) return;
  // A clip rectangle left over from earlier drawing would cut the sheet, so it is lifted first.
  SDL_RenderSetClipRect(target, nullptr);
  const Layout l = LayoutFor(w, h);
  const int px = std::max(8, static_cast<int>(std::lround(l.panel.width * 0.055f)));
  // The banner is painted before the modal parts, so a cover or dimming drawn later lies over it.
  if (s.banner) {
    Fill(target, l.banner, h, kBannerFill);
    const float m = l.banner.height * 0.18f;
    const engine::Rect mark{m, m, l.banner.height * 1.3f, l.banner.height - 2 * m};
    Fill(target, mark, h, kMark);
    Write(target, texts, "AD", mark.center(), static_cast<int>(mark.height * 0.6f), mark.width, h, {1, 1, 1, 1});
    Write(target, texts, "Banner", {l.banner.center().x, l.banner.center().y}, static_cast<int>(l.banner.height * 0.4f),
          l.banner.width * 0.6f, h, kInk);
  }
  if (!s.fullScreen && !s.consentForm && network) {
    // The second network's advertisement: no buttons, it closes by itself.
    Fill(target, {0, 0, static_cast<float>(w), static_cast<float>(h)}, h, kCover);
    Fill(target, l.panel, h, kPanel);
    Write(target, texts, NetworkFormatName(*network), {l.panel.center().x, l.panel.yMax() - l.panel.height * 0.3f}, px,
          l.panel.width * 0.9f, h, kInk);
    Write(target, texts, "closes by itself", {l.panel.center().x, l.panel.yMax() - l.panel.height * 0.6f}, px * 4 / 5,
          l.panel.width * 0.9f, h, kInk);
    return;
  }
  if (!s.fullScreen && !s.consentForm) return;
  // An advertisement hides the game almost fully, while a form only dims it.
  Fill(target, {0, 0, static_cast<float>(w), static_cast<float>(h)}, h, s.fullScreen ? kCover : kDim);
  Fill(target, l.panel, h, kPanel);
  const float pw = l.panel.width, ph = l.panel.height;
  const std::string title = s.consentForm ? "Privacy and advertising" : std::string(FormatName(s.format)) + " ad";
  const std::string detail =
      s.consentForm ? "May we show ads that suit you?" : (s.placement.empty() ? "" : "placement " + s.placement);
  // With y pointing up, offsets are subtracted from yMax: the title sits 20% and the detail 45% of
  // the panel's height below its top.
  Write(target, texts, title, {l.panel.center().x, l.panel.yMax() - ph * 0.2f}, px, pw * 0.9f, h, kInk);
  Write(target, texts, detail, {l.panel.center().x, l.panel.yMax() - ph * 0.45f}, px * 4 / 5, pw * 0.9f, h, kInk);
  for (const auto& [b, r] : l.buttons) {
    engine::Color c = ColorOf(b);
    // The pressed button stays darkened until the release, even when the pointer slides off it.
    if (pressed_ == b) c = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, 1};
    Fill(target, r, h, c);
    Write(target, texts, LabelOf(b), r.center(), px * 4 / 5, r.width, h, {1, 1, 1, 1});
  }
}

std::optional<AdSheet::Button> AdSheet::ButtonAt(engine::Vector2 p, int w, int h) {
  for (const auto& [b, r] : LayoutFor(w, h).buttons)
    if (r.Contains(p)) return b;
  return std::nullopt;
}

// Callable without a hit test, so it checks again that the button belongs to what is on screen:
// Reward on an interstitial, or Close while a form is up, returns false and changes nothing.
bool AdSheet::Answer(Button b) {
  platform::LocalAds* ads = platform::Ads::Local();
  if (!ads) return false;
  const platform::AdsOnScreen s = ads->OnScreen();
  if (s.consentForm && (b == Button::Accept || b == Button::Decline))
    return ads->AnswerConsentForm(b == Button::Accept);
  if (!s.fullScreen || s.consentForm) return false;
  if (b == Button::Close) return ads->AnswerFullScreen(platform::AdAnswer::Close);
  if (b == Button::Fail) return ads->AnswerFullScreen(platform::AdAnswer::Fail);
  if (b == Button::Reward && s.format == platform::AdFormat::Rewarded)
    return ads->AnswerFullScreen(platform::AdAnswer::Reward);
  return false;
}

bool AdSheet::PointerDown(engine::Vector2 p, int w, int h) {
  // A press remembered from a sheet that has since gone is dropped, so it cannot count towards the
  // next one.
  if (!isOpen()) {
    pressed_.reset();
    return false;
  }
  // A press beside the buttons leaves pressed_ empty but is still consumed.
  pressed_ = ButtonAt(p, w, h);
  return true;
}

bool AdSheet::PointerUp(engine::Vector2 p, int w, int h) {
  if (!isOpen()) {
    pressed_.reset();
    return false;
  }
  // The layout is computed afresh at release, so if the screen's content changed since the press,
  // the button must still exist under the pointer to answer.
  const std::optional<Button> b = ButtonAt(p, w, h);
  if (b && b == pressed_) Answer(*b);
  pressed_.reset();
  return true;
}

bool AdSheet::Back() {
  const platform::AdsOnScreen s = OnScreen();
  // Cleared before answering, so that a pointer release arriving after the back key cannot also
  // answer whatever is shown next.
  pressed_.reset();
  if (s.consentForm) return Answer(Button::Decline);
  if (s.fullScreen) return Answer(Button::Close);
  return false;
}

}  // namespace velorim::window
