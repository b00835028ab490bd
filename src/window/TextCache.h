#pragma once
// TextCache: UI strings rendered with SDL2_ttf into textures of one SDL renderer.
//
// Faces: DejaVu Sans Bold (fonts-dejavu-core) first (VELORIM_FONT names another main face), then
// the installed faces of the scripts DejaVu lacks: Noto Sans CJK (Chinese, Japanese, Korean;
// fonts-noto-cjk), Noto Sans Thai or the TLWG Thai faces (fonts-noto-core, fonts-thai-tlwg).
// The face is chosen per character: each character is drawn with the first face that has its
// glyph (spaces and marks stay with the run around them), so one string may mix scripts; a
// character no face has is drawn with the main face (a box) and Missing() names it.
// A string of one face is rendered and wrapped by SDL2_ttf; a string of several is laid out
// here, one run per face, wrapped at spaces and between CJK characters, runs on one baseline.
// Textures are white with alpha, so one entry serves every colour (the caller sets the colour
// and alpha modulation); entries are keyed by pixel size, wrap width, alignment and
// string, and one not used for kMaxIdleFrames frames is released at EndFrame.
// Arabic: a text arrives in display order (the localisation's right-to-left fix reverses a
// right-to-left language's lines); each Arabic stretch (its letters and the spaces and punctuation
// between them) is put back in reading order and shaped right to left by SDL2_ttf's HarfBuzz, so
// its letters join and it keeps its place on the line. A wrapped line with Arabic is cut from its
// right end (where its reading starts), so its lines read top to bottom in order.
//
// TextCacheMeasurer: the engine texts' measurer in a window (see engine/ui/Text.h), from the faces
// and pixel sizes this cache draws with, so a measured width is the drawn one at canvas scale 1.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"

namespace velorim::window {

class TextCache {
 public:
  static constexpr int kMaxIdleFrames = 120;
  /// Horizontal alignment of wrapped lines.
  enum class Align { Left, Center, Right };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lastUse = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// False when no font could be opened (texts are then not drawn; logged once).
  bool ready() const { return !faces_.empty(); }
  /// The texture of `text` at `pixelSize` pixels, wrapped at `wrapWidth` pixels (0: no wrapping);
  /// nullptr for an empty string or a failure.
  const Entry* Get(const std::string& text, int pixelSize, int wrapWidth, Align align);
  /// Size in pixels of `text` at `pixelSize` on unwrapped lines (split at '\n'): the widest
  /// line's width, and the height the drawn texture has; (0, 0) for "" or without a font.
  std::pair<int, int> Measure(const std::string& text, int pixelSize);
  void EndFrame();
  size_t size() const { return entries_.size(); }

  /// The code points of `text` that no loaded face has a glyph for (spaces and controls aside).
  std::vector<uint32_t> Missing(const std::string& text);
  /// The files of the loaded faces, the main one first.
  std::vector<std::string> facePaths() const;

 private:
  struct Face {
    std::string path;
    std::map<int, TTF_Font*> sizes;
  };
  /// A stretch of one line drawn with one face.
  struct Run {
    size_t face = 0;
    std::string utf8;
    bool rtl = false;  // an Arabic stretch: utf8 in reading order, shaped right to left
  };
  using Line = std::vector<Run>;
  TTF_Font* FontOf(size_t face, int pixelSize);
  /// The first face with a glyph for `cp`, or npos.
  size_t FaceOfGlyph(uint32_t cp);
  /// The text cut into runs of one face, per line ('\n'), wrapped at `wrapWidth` (0: no wrap).
  std::vector<Line> LayOut(const std::string& text, int pixelSize, int wrapWidth);
  int RunsWidth(const Line& line, int pixelSize);
  /// One surface of several faces' runs (white), lines aligned; nullptr on failure.
  SDL_Surface* RenderRuns(const std::vector<Line>& lines, int pixelSize, Align align);
  std::pair<int, int> LineBox(const Line& line, int pixelSize, int& ascent);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  std::vector<Face> faces_;
  std::map<std::tuple<int, int, int, std::string>, Entry> entries_;
  std::map<uint32_t, size_t> glyphFaces_;
  int frame_ = 0;
};

class TextCacheMeasurer final : public engine::TextMeasurer {
 public:
  explicit TextCacheMeasurer(TextCache& cache) : cache_(cache) {}
  /// Measured at the nearest whole pixel size (1..400) and scaled to `fontSize`.
  engine::Vector2 Measure(const std::string& parsed, float fontSize, const std::string& font) const override;

 private:
  TextCache& cache_;
};

}  // namespace velorim::window
