#pragma once
// SpriteAtlasUser: an image that shows the sprite of an atlas picked by name when it is created.
// A name the atlas lacks leaves the image without a sprite.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Image.h"

class SpriteAtlasUser : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::SpriteAtlas> spriteAtlas;
  std::string name;

  void Awake() override {
    if (!image || !spriteAtlas) return;
    engine::Sprite* s = spriteAtlas->GetSprite(name);
    image->sprite = s != nullptr ? s->name : std::string();
  }
  /// Authoring step: `name` becomes the name of the image's current sprite.
  void UpdateName() {
    if (image && !image->sprite.empty()) name = image->sprite;
  }
  /// Authoring step: the image of the same object and its sprite's name.
  void Reset() {
    if (auto* i = GetComponent<engine::Image>()) image = i;
    UpdateName();
  }
};
