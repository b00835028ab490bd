#pragma once
// SheetPaint: the few drawing steps of the window's own modal sheets (the store's purchase sheet,
// the message sheet), in the engine's screen points (origin bottom-left, y up) of an output that
// is h pixels high. Colours with alpha below 1 are blended, opaque ones replace.
#include <SDL.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace velorim::window {

class TextCache;

namespace sheet_paint {

/// A colour channel (0..1) as a byte.
Uint8 Channel(float v);
/// Fills a screen rect.
void Fill(SDL_Renderer* target, const engine::Rect& r, int h, const engine::Color& c);
/// Text centred on a screen point, wrapped at `maxWidth` pixels (lines centred).
void Write(SDL_Renderer* target, TextCache& texts, const std::string& s, engine::Vector2 centre, int px, float maxWidth,
           int h, const engine::Color& c);

}  // namespace sheet_paint
}  // namespace velorim::window
