/*
 * Paints filled rects and centred text for the sheets, flipping y-up points into SDL rows: with h
 * 100, a rect from y 10 to 30 starts at row 70.
 */
#include "window/SheetPaint.h"

#include <algorithm>
#include <cmath>

#include "window/TextCache.h"

namespace velorim::window::sheet_paint {

namespace {

/// A screen rect (y up) as SDL rows of an h-pixel-high output.
SDL_FRect ToRows(const engine::Rect& r, int h) { return {r.x, static_cast<float>(h) - r.yMax(), r.width, r.height}; }

}  // namespace

// Clamping first keeps the rounded value within a byte; 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Fill(SDL_Renderer* target, const engine::Rect& r, int h, const engine::Color& c) {
  SDL_SetRenderDrawBlendMode(target, c.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  const SDL_FRect rows = ToRows(r, h);
  SDL_RenderFillRectF(target, &rows);
}

// The cached texture is tinted on every call because its colour mod persists between draws. Alpha
// is set to full, so c.a has no effect here. The corner is rounded to whole pixels to keep glyphs
// sharp.
void Write(SDL_Renderer* target, TextCache& texts, const std::string& s, engine::Vector2 centre, int px, float maxWidth,
           int h, const engine::Color& c) {
  const auto* e = texts.Get(s, px, static_cast<int>(maxWidth), TextCache::Align::Center);
  if (!e) return;
  SDL_SetTextureColorMod(e->texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(e->texture, 255);
  const auto tw = static_cast<float>(e->width), th = static_cast<float>(e->height);
  const SDL_FRect dst{std::round(centre.x - tw / 2), std::round(static_cast<float>(h) - centre.y - th / 2), tw, th};
  SDL_RenderCopyF(target, e->texture, nullptr, &dst);
}

}  // namespace velorim::window::sheet_paint
