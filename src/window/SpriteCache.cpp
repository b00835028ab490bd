/*
 * Loads SVG pictures by sprite name and rasterises them into textures, one per name and rounded
 * size. Get asks InfoOf first, which reads the file once and keeps its text in files_ for later
 * sizes. EndFrame advances the frame counter that Get stamps on entries and drops those left idle
 * too long.
 */
#include "window/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Debug.h"

namespace velorim::window {

namespace {
int RoundUp(int v) {
  const int s = SpriteCache::kStep;
  // Rounds up to a multiple of the step so nearby sizes share a texture; with a step of 32, 33
  // would become 64. Zero and negative sizes become one step.
  return std::clamp((std::max(1, v) + s - 1) / s * s, s, SpriteCache::kMaxSide);
}

/// A number attribute of the SVG's root element; `fallback` when it has none.
float RootAttribute(const std::string& svg, const std::string& name, float fallback) {
  const size_t open = svg.find("<svg");
  if (open == std::string::npos) return fallback;
  const std::string root = svg.substr(open, svg.find('>', open) - open);
  std::smatch m;
  // The leading whitespace keeps "width" from matching inside a name such as "data-width".
  if (!std::regex_search(root, m, std::regex("\\s" + name + "=\"([^\"]*)\""))) return fallback;
  return std::strtof(m[1].str().c_str(), nullptr);
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteCache::~SpriteCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

bool SpriteCache::IsPictureName(const std::string& name) {
  // Without dots or slashes, the name can only point to a file directly in the folder.
  if (name.empty() || name.size() > 100) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

const SpriteCache::Info& SpriteCache::InfoOf(const std::string& name) {
  auto it = infos_.find(name);
  if (it != infos_.end()) return it->second;
  Info info;
  if (IsPictureName(name)) {
    std::ifstream in(folder_ / (name + ".svg"), std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    const std::string svg = text.str();
    if (svg.find("<svg") != std::string::npos) {
      // The viewBox's size ("min-x min-y width height"), else the width and height attributes.
      std::smatch m;
      // Only the first 400 characters from the root tag are searched; a viewBox further on falls
      // back to width and height.
      const std::string head = svg.substr(svg.find("<svg"), 400);
      if (std::regex_search(head, m, std::regex("viewBox=\"\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)"))) {
        info.width = std::strtof(m[1].str().c_str(), nullptr);
        info.height = std::strtof(m[2].str().c_str(), nullptr);
      } else {
        info.width = RootAttribute(svg, "width", 0);
        info.height = RootAttribute(svg, "height", 0);
      }
      info.border = std::max(0.0f, RootAttribute(svg, "data-border", 0));
      info.found = info.width > 0 && info.height > 0;
      if (info.found) files_[name] = svg;
    }
  }
  if (!info.found && IsPictureName(name))
    engine::Debug::LogWarningFormat("No picture for the sprite {} (sprites/{}.svg)", name, name);
  // Misses are stored too, so a missing picture is read and logged once, not on every draw.
  return infos_.emplace(name, info).first->second;
}

const SpriteCache::Entry* SpriteCache::Get(const std::string& name, int width, int height) {
  if (!InfoOf(name).found) return nullptr;
  const auto key = std::make_tuple(name, RoundUp(width), RoundUp(height));
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUse = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Entry e;
  e.lastUse = frame_;
  const std::string& svg = files_[name];
  // This stream reads the string in place without copying it, so svg has to stay unchanged until
  // the stream is closed. The SVG loader leaves closing to the caller.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, std::get<1>(key), std::get<2>(key)) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (surface) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  } else {
    engine::Debug::LogWarningFormat("The picture of the sprite {} cannot be drawn: {}", name, IMG_GetError());
  }
  // A failed picture is stored with a null texture, so later calls return null without trying
  // again until EndFrame drops the entry.
  auto& stored = entries_.emplace(key, e).first->second;
  return stored.texture ? &stored : nullptr;
}

void SpriteCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry used again within kMaxIdleFrames stays. Dropping one destroys its texture, so a
    // pointer from Get should not be kept across frames.
    if (frame_ - it->second.lastUse > kMaxIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace velorim::window
