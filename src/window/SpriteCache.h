#pragma once
// SpriteCache: the game's sprites as textures of one SDL renderer.
//
// A sprite name is the picture <assets>/sprites/<name>.svg, rasterised by SDL2_image's SVG loader
// at the pixel size it is drawn at (each side rounded up to a step of kStep pixels, at most
// kMaxSide), so pictures stay sharp at every window scale. Textures are cached per name and size;
// one not used for kMaxIdleFrames frames is released at EndFrame. A name is looked up only when
// it is made of letters, digits, '_' and '-' (names can come from saved data); a name without a
// readable file is remembered as missing, logged once, and Get returns nullptr for it (the
// renderer then draws the image's plain colour, never the name).
//
// Nine-slice borders: an SVG whose root element carries data-border="N" keeps N units of its
// viewBox at each edge unstretched when an image of type Sliced draws it (border()).
#include <SDL.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace velorim::window {

class SpriteCache {
 public:
  static constexpr int kStep = 8;
  static constexpr int kMaxSide = 2048;
  static constexpr int kMaxIdleFrames = 240;
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lastUse = 0;
  };
  /// What the SVG says of itself: its viewBox size and nine-slice border, in viewBox units.
  struct Info {
    bool found = false;
    float width = 0, height = 0;
    float border = 0;
  };

  /// Pictures from `folder` (the asset folder's sprites/), drawn into `renderer` (not owned).
  SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// The texture of `name` rasterised for `width` x `height` pixels; nullptr when it has no picture.
  const Entry* Get(const std::string& name, int width, int height);
  /// The picture's own size and border; found false when it has none.
  const Info& InfoOf(const std::string& name);
  /// True for a name that may be looked up as a file.
  static bool IsPictureName(const std::string& name);
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::map<std::string, Info> infos_;
  std::map<std::string, std::string> files_;  // the SVG text of each found name
  std::map<std::tuple<std::string, int, int>, Entry> entries_;
  int frame_ = 0;
};

}  // namespace velorim::window
