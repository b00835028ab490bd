#pragma once
// PlayerBase: the avatar view of every opponent row or figure of the competitive events: an avatar
// picture in its frame. Init reads the pictures from the profile (ProfileDataFragment); an index
// outside the profile's tables shows picture 0 of that table.
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Image.h"
#include "liveops/PlayerInfo.h"

class PlayerBase : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> frame;

  /// The two pictures into the two images, each sized to its picture.
  virtual void SetVisual(engine::Sprite* iconSprite, engine::Sprite* frameSprite);
  /// The profile's pictures of the opponent (through the overridable SetVisual).
  void Init(const PlayerInfo& info) { Init(info.avatarId, info.frameId); }
  void Init(int avatarId, int frameId);
};
