#include "window/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"

namespace velorim::window {

namespace {
constexpr const char* kMainFaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Scripts DejaVu lacks, when their packages are installed.
constexpr const char* kFallbackFaces[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
};

// Decodes UTF-8; a malformed byte reads as U+FFFD and is skipped.
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + static_cast<size_t>(n) >= s.size() + (n == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    uint32_t cp = n == 0 ? c : (c & (0x3F >> n));
    for (int k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n) + 1;
  }
  return out;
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
  for (const char* p : kFallbackFaces)
    if (std::filesystem::exists(p, ec)) faces_.push_back({p, {}});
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

size_t TextCache::FaceFor(const std::string& text) {
  const std::vector<uint32_t> cps = CodePoints(text);
  auto covers = [&](size_t face) {
    TTF_Font* font = FontOf(face, 16);
    if (!font) return false;
    for (uint32_t cp : cps)
      if (cp > 0x7F && cp != '\n' && TTF_GlyphIsProvided32(font, cp) == 0) return false;
    return true;
  };
  if (covers(0)) return 0;
  for (size_t f = 1; f < faces_.size(); ++f)
    if (covers(f)) return f;
  return 0;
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
  if (TTF_Font* font = FontOf(FaceFor(text), pixelSize)) {
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (surface) {
      e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      e.width = surface->w;
      e.height = surface->h;
      SDL_FreeSurface(surface);
      if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto& stored = entries_.emplace(key, e).first->second;
  return stored.texture ? &stored : nullptr;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int pixelSize) {
  if (!ready() || text.empty() || pixelSize < 1) return {0, 0};
  TTF_Font* font = FontOf(FaceFor(text), std::min(pixelSize, 400));
  if (!font) return {0, 0};
  int widest = 0, lines = 0;
  for (size_t start = 0; start <= text.size(); ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    int w = 0, h = 0;
    if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
      widest = std::max(widest, w);
    start = end + 1;
  }
  return {widest, TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font)};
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
