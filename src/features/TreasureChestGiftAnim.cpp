/*
 * Plays the chest's animations on track 0: SetAnimation starts the first one, AddAnimation queues
 * the rest, and a Complete handler either restarts the idle cycle or deactivates the object.
 */
#include "features/TreasureChestGiftAnim.h"

void TreasureChestGiftAnim::PlayAnim(bool isIdle, bool isSpace) {
  engine::AnimationState* state = anim ? anim->animationState() : nullptr;
  if (!state) return;
  if (isIdle && isSpace) {
    state->SetAnimation(0, idle1, false);
    state->AddAnimation(0, idle2, true, 0);
    return;
  }
  if (isIdle) {
    PlayIdleCycle();
    return;
  }
  std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(0, open, false);
  if (!entry) return;
  // The handler keeps a Ref and tests it, since the entry may complete after this component is
  // gone.
  engine::Ref<TreasureChestGiftAnim> self(this);
  entry->Complete += [self](engine::TrackEntry*) {
    if (self) self->gameObject()->SetActive(false);
  };
}

void TreasureChestGiftAnim::PlayIdleCycle() {
  engine::AnimationState* state = anim ? anim->animationState() : nullptr;
  if (!state || !state->SetAnimation(0, idle1, false)) return;
  // One play already started plus three queued ones make four.
  for (int i = 0; i < 3; ++i) state->AddAnimation(0, idle1, false, 0);
  std::shared_ptr<engine::TrackEntry> last = state->AddAnimation(0, idle2, false, 0);
  if (!last) return;
  engine::Ref<TreasureChestGiftAnim> self(this);
  last->Complete += [self](engine::TrackEntry*) {
    if (self) self->PlayIdleCycle();
  };
}

void TreasureChestGiftAnim::SetActive(bool active) { gameObject()->SetActive(active); }
