/*
 * Holds one message together with its press and answer state. Show arms it, and Draw and the
 * pointer methods share LayoutFor, so the painted button is the one tested. A release or key only
 * sets answered_; nothing here clears open_, so the caller has to poll answered() and act on it.
 */
#include "window/MessageSheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "window/SheetPaint.h"
#include "window/TextCache.h"

namespace velorim::window {

namespace {
constexpr engine::Color kDim{0, 0, 0, 0.7f};
constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
}  // namespace

MessageSheet::Layout MessageSheet::LayoutFor(int w, int h) {
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float pw = std::min(fw * 0.88f, fh * 0.5f);
  const float ph = pw * 0.8f;
  Layout l;
  l.panel = {(fw - pw) / 2, (fh - ph) / 2, pw, ph};
  const float bw = pw * 0.4f, bh = ph * 0.16f;
  l.button = {l.panel.center().x - bw / 2, l.panel.y + pw * 0.05f, bw, bh};
  return l;
}

// Resetting both flags keeps an earlier answer or a half-finished press from counting for the new
// message.
void MessageSheet::Show(std::string text) {
  text_ = std::move(text);
  open_ = true;
  answered_ = false;
  pressed_ = false;
}

void MessageSheet::Draw(SDL_Renderer* target, TextCache& texts, int w, int h) const {
  if (!open_) return;
  SDL_RenderSetClipRect(target, nullptr);
  const Layout l = LayoutFor(w, h);
  sheet_paint::Fill(target, {0, 0, static_cast<float>(w), static_cast<float>(h)}, h, kDim);
  sheet_paint::Fill(target, l.panel, h, kPanelColor);
  const float pw = l.panel.width;
  const int px = std::max(8, static_cast<int>(std::lround(pw * 0.045f)));
  // The text is centred in the band between the panel's top margin and the button. For pw = 500,
  // measured from the panel's bottom, the button ends at 25 + 64 = 89, so the band runs from 114
  // to 375.
  const float textTop = l.panel.yMax() - pw * 0.05f, textBottom = l.button.yMax() + pw * 0.05f;
  sheet_paint::Write(target, texts, text_, {l.panel.center().x, (textTop + textBottom) / 2}, px, pw * 0.88f, h, kInk);
  engine::Color c = kButtonColor;
  if (pressed_) c = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, 1};
  sheet_paint::Fill(target, l.button, h, c);
  sheet_paint::Write(target, texts, kButtonLabel, l.button.center(),
                     std::max(8, static_cast<int>(std::lround(pw * 0.05f))), l.button.width, h, {1, 1, 1, 1});
}

bool MessageSheet::PointerDown(engine::Vector2 p, int w, int h) {
  if (!open_) return false;
  pressed_ = LayoutFor(w, h).button.Contains(p);
  return true;
}

bool MessageSheet::PointerUp(engine::Vector2 p, int w, int h) {
  if (!open_) return false;
  if (pressed_ && LayoutFor(w, h).button.Contains(p)) answered_ = true;
  // Cleared on every release, so sliding off the button cancels the press.
  pressed_ = false;
  return true;
}

bool MessageSheet::Key(SDL_Keycode key) {
  if (!open_) return false;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_AC_BACK) answered_ = true;
  return true;
}

}  // namespace velorim::window
