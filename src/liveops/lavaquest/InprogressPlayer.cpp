/*
 * Puts pictures on a board figure and animates its jumps. SetVisual feeds the two sprites into the
 * skeleton through UpdateAttachment. The move methods take a target from the pillar and hand it to
 * one of two helpers: DoJumpWithEffects adds a squash, a near-end callback and a punch on landing,
 * while DoJumpWithoutEndEffect ends plainly and serves the fall. Both helpers read their numbers
 * from Tuning, and callers chain their next step through the completion callbacks.
 */
#include "liveops/lavaquest/InprogressPlayer.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "liveops/lavaquest/MilestonePillar.h"

namespace {
const LavaQuestSettings::PlayerSettings kDefaultTuning{};
}  // namespace

// The figure's own settings win over the shared instance, and that wins over the built-in
// defaults, so there is a valid reference to return in each case.
const InprogressPlayer::Settings& InprogressPlayer::Tuning() const {
  if (settings) return settings->playerSettings;
  if (LavaQuestSettings::Ins) return LavaQuestSettings::Ins->playerSettings;
  return kDefaultTuning;
}

void InprogressPlayer::SetVisual(engine::Sprite* iconSprite, engine::Sprite* frameSprite) {
  PlayerBase::SetVisual(iconSprite, frameSprite);
  avatarSprite = iconSprite;
  borderSprite = frameSprite;
  if (skin && avatarSprite) UpdateAttachment(skin.get(), AVATAR_SLOT, avatarSprite.get());
  if (skin && borderSprite) UpdateAttachment(skin.get(), FRAME_SLOT, borderSprite.get());
  if (skin) skin->animationState()->ClearTracks();
}

void InprogressPlayer::UpdateAttachment(engine::SkeletonGraphic* view, const char* slotName, engine::Sprite* sprite) {
  if (!view || !sprite) return;
  engine::Slot* slot = view->skeleton()->FindSlot(slotName);
  if (!slot) {
    engine::Debug::LogErrorFormat("Skeleton on {}: no slot \"{}\"", view->name(), slotName);
    return;
  }
  // The texture is written into the material, so the slot needs a copy; changing the view's own
  // material would affect whatever else draws with it. A view without a material gets a new one
  // named after the slot, such as "avatar_attachment".
  engine::Material* material = view->material ? engine::Material::Instantiate(*view->material)
                                              : engine::Material::Create(std::string(slotName) + "_attachment", "UI");
  material->SetTexture("_MainTex", sprite->texture.get());
  auto region = std::make_shared<engine::RegionAttachment>();
  region->name = sprite->name;
  region->sprite = sprite;
  region->material = material;
  slot->attachment = std::move(region);
  // The attachment brings its own material, and one canvas renderer cannot draw parts with
  // different textures, so the view must be allowed to use several.
  view->allowMultipleCanvasRenderers = true;
  view->SetVerticesDirty();
  view->UpdateMesh();
}

void InprogressPlayer::PlayAnim(const char* animName, bool loop) {
  if (skin) skin->animationState()->SetAnimation(0, animName, loop);
}

void InprogressPlayer::SetSibling(engine::Transform* other) {
  // Sibling indexes can only be compared under the same parent.
  if (!other || other->parent() != transform()->parent()) return;
  const int target = other->GetSiblingIndex();
  const int mine = transform()->GetSiblingIndex();
  // Taking this figure out of a lower place shifts `other` down by one. Moving from 1 to behind 4,
  // `other` slides to 3 and index 4 is right; moving from 5 to behind 2, nothing before it shifts
  // and index 3 is right.
  transform()->SetSiblingIndex(mine < target ? target : target + 1);
}

void InprogressPlayer::LogSiblingIndex() {
  engine::Debug::LogFormat("Sibling Index : {}", transform()->GetSiblingIndex());
}

void InprogressPlayer::MoveToPillar(MilestonePillar* pillar, std::function<void()> onComplete,
                                    std::function<void()> onNearComplete) {
  if (!pillar) return;
  engine::Transform* target = pillar->GetFreeStandPos();
  engine::Ref<InprogressPlayer> self(this);
  DoJumpWithEffects(
      target, nullptr,
      [self, onComplete] {
        // The caller's callback runs first and does not depend on the figure still existing; only
        // the return to Idle does.
        if (onComplete) onComplete();
        if (self) self->PlayAnim(IDLE_ANIM, false);
      },
      std::move(onNearComplete), Tuning().nearCompleteThreshold);
}

void InprogressPlayer::MoveUserToPillar(MilestonePillar* pillar, std::function<void()>,
                                        std::function<void()> onComplete, std::function<void()>) {
  if (!pillar) return;
  // The user jumps to userStandPos instead of a place from GetFreeStandPos, and is added to the
  // pillar's count at take-off, before landing.
  ++pillar->totalPlayerStand;
  DoJumpWithEffects(pillar->userStandPos.get(), nullptr, std::move(onComplete), nullptr, 0.8f);
}

// The "Die" animation starts together with the jump, not on landing; onComplete follows once the
// figure has reached the drop position.
void InprogressPlayer::DropToLava(MilestonePillar* pillar, std::function<void()> onComplete) {
  if (!pillar) return;
  engine::Transform* target = pillar->GetDropPos();
  engine::Ref<InprogressPlayer> self(this);
  DoJumpWithoutEndEffect(
      target,
      [self] {
        if (self) self->PlayAnim(DIE_ANIM, false);
      },
      std::move(onComplete));
}

void InprogressPlayer::DoJumpWithEffects(engine::Transform* target, std::function<void()> onStart,
                                         std::function<void()> onComplete, std::function<void()> onNearComplete,
                                         float fraction) {
  const Settings& s = Tuning();
  engine::Transform* t = transform();
  const engine::Vector3 rest = t->localScale();
  // Narrower and taller by the same share: with scaleMultiply 0.2, a scale of 1 by 1 becomes 0.8
  // by 1.2. The two yoyo loops of half the jump's duration stretch the figure on the way up and
  // bring it back by the landing.
  const engine::Vector3 squash{rest.x * (1 - s.scaleMultiply), rest.y * (1 + s.scaleMultiply), rest.z};
  engine::Tweens::Scale(t, squash, s.jumpDuration / 2)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
  if (onStart) onStart();
  // Without a target the figure jumps on the spot, so the completion callback still has a jump to
  // follow.
  const engine::Vector3 to = target ? target->position() : t->position();
  // Lives on the heap so that copies of the update callback share it, which limits the near-end
  // callback to one call per jump. With a fraction of 0.8 and a duration of 0.5 s it fires on the
  // first update at or after 0.4 s.
  auto nearDone = std::make_shared<bool>(false);
  engine::Tween jump = engine::Tweens::Jump(t, to, s.jumpPower, 1, s.jumpDuration).SetEase(s.jumpEase);
  engine::Ref<InprogressPlayer> self(this);
  const float multiply = s.scaleMultiply;
  jump.OnUpdate([jump, nearDone, onNearComplete, fraction] {
        if (*nearDone || !onNearComplete) return;
        const float d = jump.Duration();
        if (d <= 0 || jump.Elapsed() / d < fraction) return;
        *nearDone = true;
        onNearComplete();
      })
      .OnComplete([self, onComplete, rest, multiply] {
        if (onComplete) onComplete();
        if (!self) return;
        // Sets the exact resting scale before the punch, so that the punch swings around it and
        // not around a leftover of the squash.
        self->transform()->SetLocalScale(rest);
        engine::Tweens::PunchScale(self->transform(), {multiply, -multiply, 0}, 0.3f, 5, 1.0f);
      });
}

void InprogressPlayer::DoJumpWithoutEndEffect(engine::Transform* target, std::function<void()> onStart,
                                              std::function<void()> onComplete) {
  const Settings& s = Tuning();
  engine::Transform* t = transform();
  const engine::Vector3 to = target ? target->position() : t->position();
  engine::Tweens::Jump(t, to, s.jumpToLavaPower, 1, s.jumpDuration)
      .SetEase(s.jumpEase)
      .OnStart([onStart] {
        if (onStart) onStart();
      })
      .OnComplete([onComplete] {
        if (onComplete) onComplete();
      });
}
