/*
 * Shows a modal purchase sheet over the window and turns a press and release on one of its buttons
 * into an answer for the local store. Whether a sheet is open is asked of the store through
 * OpenStore on each call, so the only state kept here is the button being pressed. Drawing and hit
 * testing both take their rectangles from LayoutFor, so both need the same w and h to agree.
 */
#include "window/StoreSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/store/Store.h"
#include "window/SheetPaint.h"
#include "window/TextCache.h"

namespace velorim::window {

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.55f};
constexpr engine::Color kPanel{0.96f, 0.96f, 0.97f, 1};
constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1};

using sheet_paint::Fill;
using sheet_paint::Write;

}  // namespace

// On a 2000 x 1000 screen the height limits the panel: min(1760, 500) = 500 wide and 310 high, at
// (750, 345). The gap is 20, so the buttons are (500 - 80) / 3 = 140 wide and start at x = 770,
// 930 and 1090.
StoreSheet::Layout StoreSheet::LayoutFor(int w, int h) {
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float pw = std::min(fw * 0.88f, fh * 0.5f);
  const float ph = pw * 0.62f;
  Layout l;
  l.panel = {(fw - pw) / 2, (fh - ph) / 2, pw, ph};
  const float gap = pw * 0.04f;
  // Four gaps: one at each side of the panel and two between the buttons.
  const float bw = (pw - 4 * gap) / 3, bh = ph * 0.26f;
  for (size_t i = 0; i < kButtons.size(); ++i)
    l.buttons[i] = {l.panel.x + gap + static_cast<float>(i) * (bw + gap), l.panel.y + gap, bw, bh};
  return l;
}

engine::Color StoreSheet::ColorOf(Button b) {
  switch (b) {
    case Button::Buy:
      return {0.2f, 0.62f, 0.32f, 1};
    case Button::Pending:
      return {0.93f, 0.62f, 0.14f, 1};
    case Button::Cancel:
      return {0.5f, 0.53f, 0.58f, 1};
  }
  return kInk;
}

const char* StoreSheet::LabelOf(Button b) {
  switch (b) {
    case Button::Buy:
      return "Buy";
    case Button::Pending:
      return "Pending";
    case Button::Cancel:
      return "Cancel";
  }
  return "";
}

platform::LocalStore::Outcome StoreSheet::OutcomeOf(Button b) {
  switch (b) {
    case Button::Buy:
      return platform::LocalStore::Outcome::Purchased;
    case Button::Pending:
      return platform::LocalStore::Outcome::Pending;
    case Button::Cancel:
      return platform::LocalStore::Outcome::Cancelled;
  }
  // A value outside the enum counts as a cancel, so it cannot buy anything.
  return platform::LocalStore::Outcome::Cancelled;
}

platform::LocalStore* StoreSheet::OpenStore() {
  platform::LocalStore* store = platform::Store::Local();
  return store && store->manualSheet && !store->SheetProduct().empty() ? store : nullptr;
}

void StoreSheet::Draw(SDL_Renderer* target, TextCache& texts, int w, int h) const {
  const platform::LocalStore* store = OpenStore();
  if (!store) return;
  // A clip rectangle left by earlier drawing would cut off the dimming and the panel.
  SDL_RenderSetClipRect(target, nullptr);
  const Layout l = LayoutFor(w, h);
  Fill(target, {0, 0, static_cast<float>(w), static_cast<float>(h)}, h, kDim);
  Fill(target, l.panel, h, kPanel);
  const platform::ProductDetails* p = store->SheetDetails();
  // Without details or a title, the product string that marks the sheet as open stands in.
  const std::string title = p && !p->title.empty() ? p->title : store->SheetProduct();
  const std::string price = p ? p->priceText : std::string();
  const float pw = l.panel.width, ph = l.panel.height;
  const int big = std::max(8, static_cast<int>(std::lround(pw * 0.06f)));
  const int small = std::max(8, static_cast<int>(std::lround(pw * 0.05f)));
  Write(target, texts, title, {l.panel.center().x, l.panel.yMax() - ph * 0.2f}, big, pw * 0.9f, h, kInk);
  Write(target, texts, price, {l.panel.center().x, l.panel.yMax() - ph * 0.45f}, big, pw * 0.9f, h, kInk);
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const Button b = kButtons[i];
    engine::Color c = ColorOf(b);
    // An empty pressed_ equals no button, so nothing is darkened then.
    if (pressed_ == b) c = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, 1};
    Fill(target, l.buttons[i], h, c);
    Write(target, texts, LabelOf(b), l.buttons[i].center(), small, l.buttons[i].width, h, {1, 1, 1, 1});
  }
}

std::optional<StoreSheet::Button> StoreSheet::ButtonAt(engine::Vector2 p, int w, int h) {
  const Layout l = LayoutFor(w, h);
  for (size_t i = 0; i < kButtons.size(); ++i)
    if (l.buttons[i].Contains(p)) return kButtons[i];
  return std::nullopt;
}

bool StoreSheet::PointerDown(engine::Vector2 p, int w, int h) {
  if (!isOpen()) {
    // Drops a press left over from a sheet that closed before its release.
    pressed_.reset();
    return false;
  }
  pressed_ = ButtonAt(p, w, h);
  return true;
}

bool StoreSheet::PointerUp(engine::Vector2 p, int w, int h) {
  platform::LocalStore* store = OpenStore();
  if (!store) {
    pressed_.reset();
    return false;
  }
  const std::optional<Button> b = ButtonAt(p, w, h);
  // Two empty optionals compare equal, so b is tested first; otherwise a press and release both
  // off the buttons would dereference an empty value.
  if (b && b == pressed_) store->Answer(OutcomeOf(*b));
  pressed_.reset();
  return true;
}

bool StoreSheet::Back() {
  platform::LocalStore* store = OpenStore();
  if (!store) return false;
  store->Answer(platform::LocalStore::Outcome::Cancelled);
  // A release that follows the key then finds no press to match.
  pressed_.reset();
  return true;
}

}  // namespace velorim::window
