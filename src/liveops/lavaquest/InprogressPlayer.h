#pragma once
// InprogressPlayer: a figure on the Rovi Zodod board (a competitor's, or the player's own when
// playerInfo is empty): an avatar in its frame on a skeleton whose slot "avatar" shows the avatar
// picture and slot "Boder" the frame picture. It jumps from pillar to pillar with a squash and
// stretch and falls into the lava ("Die"), tuned by the settings asset's playerSettings.
#include <functional>
#include <optional>

#include "engine/media/Skeletal.h"
#include "liveops/PlayerBase.h"
#include "liveops/lavaquest/LavaQuestSettings.h"

class MilestonePillar;

class InprogressPlayer : public PlayerBase {
 public:
  using Settings = LavaQuestSettings::PlayerSettings;
  static constexpr const char* IDLE_ANIM = "Idle";
  static constexpr const char* DIE_ANIM = "Die";
  static constexpr const char* JUMP_ANIM = "Jump";
  static constexpr const char* AVATAR_SLOT = "avatar";
  static constexpr const char* FRAME_SLOT = "Boder";

  engine::Ref<LavaQuestSettings> settings;
  std::optional<PlayerInfo> playerInfo;
  engine::Ref<engine::SkeletonGraphic> skin;
  engine::Ref<engine::Sprite> avatarSprite;
  engine::Ref<engine::Sprite> borderSprite;

  /// The base images, then the skeleton's two slots; every track cleared.
  void SetVisual(engine::Sprite* iconSprite, engine::Sprite* frameSprite) override;
  /// A copy of the view's material showing the sprite's texture, as the slot's region attachment.
  static void UpdateAttachment(engine::SkeletonGraphic* view, const char* slotName, engine::Sprite* sprite);

  void MoveToPillar(MilestonePillar* pillar, std::function<void()> onComplete, std::function<void()> onNearComplete);
  void MoveUserToPillar(MilestonePillar* pillar, std::function<void()> onStart, std::function<void()> onComplete,
                        std::function<void()> onFail);
  void DropToLava(MilestonePillar* pillar, std::function<void()> onComplete);
  void PlayAnim(const char* animName, bool loop);
  /// Right after `other` in the drawing order.
  void SetSibling(engine::Transform* other);
  void SetInfo(const PlayerInfo& info) { playerInfo = info; }
  void LogSiblingIndex();

 private:
  const Settings& Tuning() const;
  void DoJumpWithEffects(engine::Transform* target, std::function<void()> onStart, std::function<void()> onComplete,
                         std::function<void()> onNearComplete, float fraction);
  void DoJumpWithoutEndEffect(engine::Transform* target, std::function<void()> onStart,
                              std::function<void()> onComplete);
};
