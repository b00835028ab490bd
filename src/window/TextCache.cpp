#include "window/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Debug.h"

namespace velorim::window {

namespace {
constexpr const char* kMainFaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Scripts DejaVu lacks, when their packages are installed: the first of each group found.
constexpr const char* kCjkFaces[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};
constexpr const char* kThaiFaces[] = {
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf",
    "/usr/share/fonts/truetype/tlwg/Loma.ttf",
};
constexpr const char* kOtherFaces[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
};

struct CodePoint {
  uint32_t cp;
  size_t begin, end;  // its bytes in the string
};

// Decodes UTF-8; a malformed byte reads as U+FFFD.
std::vector<CodePoint> Decode(const std::string& s) {
  std::vector<CodePoint> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    bool ok = n >= 0 && i + static_cast<size_t>(n) < s.size();
    for (int k = 1; ok && k <= n; ++k) ok = (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) >> 6) == 2;
    if (!ok) {
      out.push_back({0xFFFD, i, i + 1});
      ++i;
      continue;
    }
    uint32_t cp = n == 0 ? c : (c & (0x3F >> n));
    for (int k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back({cp, i, i + static_cast<size_t>(n) + 1});
    i += static_cast<size_t>(n) + 1;
  }
  return out;
}

/// Characters that need no glyph: controls, zero-width marks, variation selectors.
bool Invisible(uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
}

/// True when every run of the lines has one face (`face`; the main face for no run).
template <class Lines>
bool OneFace(const Lines& lines, size_t& face) {
  bool seen = false;
  face = 0;
  for (const auto& line : lines)
    for (const auto& r : line) {
      if (seen && r.face != face) return false;
      face = r.face;
      seen = true;
    }
  return true;
}

/// Arabic letters and marks, with their presentation forms.
bool IsArabic(uint32_t cp) {
  return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
         (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC);
}

/// A letter or digit of another script: ends an Arabic stretch (spaces and punctuation do not).
bool StrongOther(uint32_t cp) {
  if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
  return !IsArabic(cp) && !Invisible(cp) && !(cp >= 0x2000 && cp <= 0x206F) && !(cp >= 0x3000 && cp <= 0x303F);
}

/// Per character: inside an Arabic stretch (Arabic characters, and the spaces and punctuation
/// between two of them).
std::vector<bool> ArabicStretches(const std::vector<CodePoint>& cps) {
  std::vector<bool> rtl(cps.size(), false);
  size_t last = std::string::npos;  // the last Arabic character of the current stretch
  for (size_t i = 0; i < cps.size(); ++i) {
    const uint32_t cp = cps[i].cp;
    if (cp == '\n' || StrongOther(cp)) {
      last = std::string::npos;
    } else if (IsArabic(cp)) {
      if (last != std::string::npos)
        for (size_t k = last + 1; k < i; ++k) rtl[k] = true;
      rtl[i] = true;
      last = i;
    }
  }
  return rtl;
}

/// The font's shaping for a run: right to left in the Arabic script, or left to right with the
/// script found from the text. A library without shaping refuses both (letters then stand apart).
void Shape(TTF_Font* font, bool rtl) {
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, rtl ? "Arab" : "Zzzz");
}

/// Wraps the display-order line [from, to) of a right-to-left text from its right end, where its
/// reading starts: each line takes the most that fits of what is left on the right, cut after a
/// space where one fits, and the lines go top to bottom in reading order.
template <class Lines, class LineOf, class Width>
void WrapFromRight(Lines& lines, const LineOf& lineOf, const Width& width, const std::vector<CodePoint>& cps,
                   size_t from, size_t to, int wrapWidth) {
  while (wrapWidth > 0 && from < to && width(lineOf(from, to)) > wrapWidth) {
    size_t cut = to - 1, best = std::string::npos;
    for (size_t k = to - 1; k > from; --k) {
      if (width(lineOf(k, to)) > wrapWidth) break;
      cut = k;
      if (cps[k - 1].cp == ' ') best = k;
    }
    if (best != std::string::npos) cut = best;
    lines.push_back(lineOf(cut, to));
    to = cut;
    while (to > from && cps[to - 1].cp == ' ') --to;
  }
  lines.push_back(lineOf(from, to));
}

/// Ideographs, kana, Hangul and their punctuation: a line may break before or after each.
bool BreaksAround(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // Each cache holds one count of the library's init, so one cache closing leaves another's fonts valid.
  if (TTF_Init() != 0) {
    engine::Debug::LogErrorFormat("Texts cannot be drawn: {}", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  std::error_code ec;
  if (const char* custom = std::getenv("VELORIM_FONT"); custom && std::filesystem::exists(custom, ec))
    faces_.push_back({custom, {}});
  for (const char* p : kMainFaces)
    if (faces_.empty() && std::filesystem::exists(p, ec)) faces_.push_back({p, {}});
  if (faces_.empty()) {
    engine::Debug::LogError("Texts cannot be drawn: no DejaVu font (install fonts-dejavu-core)");
    return;
  }
  auto firstOf = [&](const auto& group, const char* package) {
    for (const char* p : group)
      if (std::filesystem::exists(p, ec)) {
        faces_.push_back({p, {}});
        return;
      }
    if (package) engine::Debug::LogWarningFormat("Some texts will show boxes: no face of {} is installed", package);
  };
  firstOf(kCjkFaces, "fonts-noto-cjk");
  firstOf(kThaiFaces, "fonts-noto-core or fonts-thai-tlwg");
  firstOf(kOtherFaces, nullptr);
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (auto& f : faces_)
    for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::FontOf(size_t face, int pixelSize) {
  Face& f = faces_[face];
  auto it = f.sizes.find(pixelSize);
  if (it != f.sizes.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(f.path.c_str(), pixelSize);
  if (!font) engine::Debug::LogErrorFormat("Cannot open the font {}: {}", f.path, TTF_GetError());
  f.sizes.emplace(pixelSize, font);
  return font;
}

size_t TextCache::FaceOfGlyph(uint32_t cp) {
  auto it = glyphFaces_.find(cp);
  if (it != glyphFaces_.end()) return it->second;
  size_t found = std::string::npos;
  for (size_t f = 0; f < faces_.size() && found == std::string::npos; ++f)
    if (TTF_Font* font = FontOf(f, 16); font && TTF_GlyphIsProvided32(font, cp) != 0) found = f;
  return glyphFaces_[cp] = found;
}

std::vector<uint32_t> TextCache::Missing(const std::string& text) {
  std::vector<uint32_t> out;
  if (!ready()) return out;
  for (const CodePoint& c : Decode(text))
    if (!Invisible(c.cp) && c.cp != ' ' && FaceOfGlyph(c.cp) == std::string::npos &&
        std::find(out.begin(), out.end(), c.cp) == out.end())
      out.push_back(c.cp);
  return out;
}

std::vector<std::string> TextCache::facePaths() const {
  std::vector<std::string> out;
  for (const Face& f : faces_) out.push_back(f.path);
  return out;
}

int TextCache::RunsWidth(const Line& line, int pixelSize) {
  int total = 0;
  for (const Run& r : line) {
    int w = 0, h = 0;
    TTF_Font* font = FontOf(r.face, pixelSize);
    if (!font || r.utf8.empty()) continue;
    Shape(font, r.rtl);
    if (TTF_SizeUTF8(font, r.utf8.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

std::vector<TextCache::Line> TextCache::LayOut(const std::string& text, int pixelSize, int wrapWidth) {
  const std::vector<CodePoint> cps = Decode(text);
  // Faces: a character stays with the run it follows while that run's face has it.
  std::vector<size_t> faces(cps.size(), 0);
  size_t cur = std::string::npos;
  for (size_t i = 0; i < cps.size(); ++i) {
    const uint32_t cp = cps[i].cp;
    if (cp == '\n') continue;
    TTF_Font* font = cur == std::string::npos ? nullptr : FontOf(cur, 16);
    if (!font || (!Invisible(cp) && TTF_GlyphIsProvided32(font, cp) == 0)) {
      const size_t f = FaceOfGlyph(cp);
      cur = f == std::string::npos ? (cur == std::string::npos ? 0 : cur) : f;
    }
    faces[i] = cur;
  }
  // An Arabic stretch comes in display order (left to right, as the localisation's right-to-left
  // fix leaves it): its run keeps the characters in reading order, shaped right to left, so its
  // letters join and it is drawn where it stood.
  const std::vector<bool> rtl = ArabicStretches(cps);
  auto lineOf = [&](size_t from, size_t to) {
    Line line;
    for (size_t i = from; i < to; ++i) {
      if (line.empty() || line.back().face != faces[i] || line.back().rtl != rtl[i])
        line.push_back({faces[i], {}, rtl[i]});
      const std::string_view bytes(text.data() + cps[i].begin, cps[i].end - cps[i].begin);
      if (rtl[i])
        line.back().utf8.insert(0, bytes);
      else
        line.back().utf8.append(bytes);
    }
    return line;
  };
  std::vector<Line> lines;
  size_t start = 0;
  for (size_t i = 0; i <= cps.size(); ++i) {
    if (i < cps.size() && cps[i].cp != '\n') continue;
    // A right-to-left line arrives reversed for display: its reading starts at its right end, so
    // it wraps from there, each cut taking the most that fits of what is left on the right.
    bool rightToLeft = false;
    for (size_t k = start; k < i && !rightToLeft; ++k) rightToLeft = IsArabic(cps[k].cp);
    if (rightToLeft) {
      WrapFromRight(
          lines, lineOf, [&](const Line& l) { return RunsWidth(l, pixelSize); }, cps, start, i, wrapWidth);
      start = i + 1;
      continue;
    }
    // One hard line [start, i): greedy wrap at spaces and around CJK characters.
    size_t from = start;
    while (wrapWidth > 0 && from < i && RunsWidth(lineOf(from, i), pixelSize) > wrapWidth) {
      size_t cut = from + 1, best = std::string::npos;
      for (size_t k = from + 1; k < i; ++k) {
        if (RunsWidth(lineOf(from, k), pixelSize) > wrapWidth) break;
        cut = k;
        if (cps[k].cp == ' ' || BreaksAround(cps[k].cp) || BreaksAround(cps[k - 1].cp)) best = k;
      }
      if (best != std::string::npos) cut = best;
      lines.push_back(lineOf(from, cut));
      from = cut;
      while (from < i && cps[from].cp == ' ') ++from;
    }
    lines.push_back(lineOf(from, i));
    start = i + 1;
  }
  return lines;
}

std::pair<int, int> TextCache::LineBox(const Line& line, int pixelSize, int& ascent) {
  int descent = 0;
  ascent = 0;
  for (const Run& r : line)
    if (TTF_Font* font = FontOf(r.face, pixelSize)) {
      ascent = std::max(ascent, TTF_FontAscent(font));
      descent = std::max(descent, -TTF_FontDescent(font));
    }
  if (line.empty())
    if (TTF_Font* font = FontOf(0, pixelSize)) {
      ascent = TTF_FontAscent(font);
      descent = -TTF_FontDescent(font);
    }
  return {RunsWidth(line, pixelSize), ascent + descent};
}

SDL_Surface* TextCache::RenderRuns(const std::vector<Line>& lines, int pixelSize, Align align) {
  std::vector<std::pair<int, int>> boxes;
  std::vector<int> ascents;
  int width = 1, height = 0;
  for (const Line& line : lines) {
    int ascent = 0;
    boxes.push_back(LineBox(line, pixelSize, ascent));
    ascents.push_back(ascent);
    width = std::max(width, boxes.back().first);
    height += boxes.back().second;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  const SDL_Color white{255, 255, 255, 255};
  int top = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    const int slack = width - boxes[l].first;
    int x = align == Align::Left ? 0 : align == Align::Right ? slack : slack / 2;
    for (const Run& r : lines[l]) {
      TTF_Font* font = FontOf(r.face, pixelSize);
      if (!font || r.utf8.empty()) continue;
      Shape(font, r.rtl);
      SDL_Surface* piece = TTF_RenderUTF8_Blended(font, r.utf8.c_str(), white);
      if (!piece) continue;
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);  // runs do not overlap: copy the alpha
      SDL_Rect dst{x, top + ascents[l] - TTF_FontAscent(font), piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &dst);
      x += RunsWidth({r}, pixelSize);
      SDL_FreeSurface(piece);
    }
    top += boxes[l].second;
  }
  return out;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
  if (!ready() || text.empty() || pixelSize < 1) return nullptr;
  if (pixelSize > 400) pixelSize = 400;
  auto key = std::make_tuple(pixelSize, wrapWidth, static_cast<int>(align), text);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUse = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Entry e;
  e.lastUse = frame_;
  SDL_Surface* surface = nullptr;
  const std::vector<Line> lines = LayOut(text, pixelSize, 0);
  size_t face = 0;
  const bool oneFace = OneFace(lines, face);
  bool cjk = false, arabic = false;
  for (const CodePoint& c : Decode(text)) cjk = cjk || BreaksAround(c.cp), arabic = arabic || IsArabic(c.cp);
  if (oneFace && !(cjk && wrapWidth > 0) && !arabic) {
    if (TTF_Font* font = FontOf(face, pixelSize)) {
      Shape(font, false);
      TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                    : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
      const SDL_Color white{255, 255, 255, 255};
      surface =
          TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    }
  } else {
    surface = RenderRuns(LayOut(text, pixelSize, wrapWidth), pixelSize, align);
  }
  if (surface) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  auto& stored = entries_.emplace(key, e).first->second;
  return stored.texture ? &stored : nullptr;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int pixelSize) {
  if (!ready() || text.empty() || pixelSize < 1) return {0, 0};
  pixelSize = std::min(pixelSize, 400);
  const std::vector<Line> lines = LayOut(text, pixelSize, 0);
  size_t face = 0;
  bool arabic = false;
  for (const CodePoint& c : Decode(text)) arabic = arabic || IsArabic(c.cp);
  if (!OneFace(lines, face) || arabic) {
    int widest = 0, height = 0, ascent = 0;
    for (const Line& line : lines) {
      const auto [w, h] = LineBox(line, pixelSize, ascent);
      widest = std::max(widest, w);
      height += h;
    }
    return {widest, height};
  }
  TTF_Font* font = FontOf(face, pixelSize);
  if (!font) return {0, 0};
  Shape(font, false);
  int widest = 0, count = 0;
  for (size_t start = 0; start <= text.size(); ++count) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    int w = 0, h = 0;
    if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
      widest = std::max(widest, w);
    start = end + 1;
  }
  return {widest, TTF_FontHeight(font) + (count - 1) * TTF_FontLineSkip(font)};
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUse > kMaxIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

engine::Vector2 TextCacheMeasurer::Measure(const std::string& parsed, float fontSize, const std::string&) const {
  if (parsed.empty() || !(fontSize > 0.0f)) return {0, 0};
  const int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 400);
  const auto [w, h] = cache_.Measure(parsed, px);
  const float k = fontSize / static_cast<float>(px);
  return {static_cast<float>(w) * k, static_cast<float>(h) * k};
}

}  // namespace velorim::window
