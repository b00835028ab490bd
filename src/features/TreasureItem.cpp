/*
 * Drives one prize view in two modes, a picture with a tag or one chest view, and animates its
 * moves between places on the home screen. The setup methods switch modes by hiding the other
 * mode's objects, and the pop methods then animate whatever is showing. The pops share four tween
 * handles and mostly kill them first, so a new pop takes over from a running one. Work left for
 * the end of a tween sits in completion callbacks, while the returned wait is a separate constant
 * that need not equal the tween's length.
 */
#include "features/TreasureItem.h"

#include <cmath>

#include "board/level/Config.h"
#include "engine/tween/Tweens.h"
#include "features/HomeTreasureModule.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"

using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using R = TreasureDataFragment::RewardType;

namespace {
/// Canvas units of one unit of jump height.
constexpr float kJumpUnit = 100.0f;

// Without an audio manager both the sound and the vibration are skipped, so the pops can call this
// unconditionally.
void SoundAndHaptic(SoundType sound) {
  if (!AudioManager::ins) return;
  AudioManager::ins->PlaySound(sound);
  AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
}

// Takes a pointer to member so that callers can name a curve without first checking that the asset
// holder exists; null means there is no holder.
const engine::AnimationCurve* Curve(engine::AnimationCurve AssetHolder::*curve) {
  return AssetHolder::ins ? &(AssetHolder::ins.get()->*curve) : nullptr;
}

// Changes the tween passed in and returns the same reference. Without an asset holder the tween
// keeps the ease it already had.
engine::Tween& Eased(engine::Tween& t, engine::AnimationCurve AssetHolder::*curve) {
  if (const engine::AnimationCurve* c = Curve(curve)) t.SetEase(*c);
  return t;
}

// Returns a reference into the live module, so use it at once and do not keep it beyond the
// module's life. The static empty vector gives the no-module case something valid to refer to.
template <class T>
const std::vector<T>& ModuleArray(std::vector<T> HomeTreasureModule::*field) {
  static const std::vector<T> empty;
  return HomeTreasureModule::cur ? HomeTreasureModule::cur.get()->*field : empty;
}
}  // namespace

const std::vector<std::string>& TreasureItem::ItemSprites() { return ModuleArray(&HomeTreasureModule::itemSprites); }
const std::vector<Vector2>& TreasureItem::ImageSize() { return ModuleArray(&HomeTreasureModule::imageSize); }
const std::vector<Vector2>& TreasureItem::ImagePos() { return ModuleArray(&HomeTreasureModule::imagePos); }

// Goes through world space: the target's world position is converted into the local space of
// self's parent, or used as it is when self has no parent. A null argument yields (0, 0), which a
// caller cannot tell from a real position at the origin.
Vector2 TreasureItem::PositionIn(const engine::RectTransform* self, const engine::RectTransform* target) {
  if (!self || !target) return {};
  const engine::Transform* parent = self->parent();
  const Vector3 p = parent ? parent->InverseTransformPoint(target->position()) : target->position();
  return {p.x, p.y};
}

// Without a loaded config the show size falls back to 1.4 and the display size to 1.
Vector3 TreasureItem::SizeOf(ShowPosition position) {
  using Game::Scripts::Bus::Config;
  if (!Config::cur) return position == ShowPosition::HomeShow ? Vector3{1.4f, 1.4f, 1.4f} : Vector3{1, 1, 1};
  return position == ShowPosition::HomeShow ? Config::cur->treasureHomeShowSize : Config::cur->treasureHomeDisplaySize;
}

void TreasureItem::SetAnchorPos(const engine::RectTransform* target) {
  if (rect && target) rect->SetAnchoredPosition(PositionIn(rect.get(), target));
}

// Switches the view to picture mode. The reward flag indexes three separate arrays, each with its
// own bounds check, so an array that is too short leaves that one property as the previous prize
// set it. The amount text is rewritten only for resources, the same condition that makes its tag
// visible.
void TreasureItem::SetupItemIcon(const RewardBundle& bundle) {
  if (normalItemObject) normalItemObject->SetActive(true);
  curIndex = bundle.rewardFlag();
  const auto at = [this](const auto& list) { return curIndex >= 0 && static_cast<size_t>(curIndex) < list.size(); };
  if (itemImage && at(ItemSprites())) itemImage->sprite = ItemSprites()[static_cast<size_t>(curIndex)];
  if (itemImageRect && at(ImageSize())) itemImageRect->SetSizeDelta(ImageSize()[static_cast<size_t>(curIndex)]);
  if (itemImageRect && at(ImagePos())) itemImageRect->SetAnchoredPosition(ImagePos()[static_cast<size_t>(curIndex)]);
  if (tagObject) tagObject->SetActive(bundle.IsResources());
  if (itemText && bundle.IsResources()) itemText->text = TreasureDataFragment::AmountLabel(bundle);
  NukeChestAnim();
}

// Restores full text opacity and unit scale because PopBackToDisPlayForObject ends with the text
// faded to 0 and the view at half size. It does not reactivate the game object, which that pop
// also switches off.
void TreasureItem::SetupForObject(int amount, TreasureDataFragment::TreasureType type) {
  if (objectText) {
    objectText->color.a = 1.0f;
    objectText->text = std::to_string(amount);
  }
  const size_t index = static_cast<size_t>(type);
  if (objectiveImage && index < objectiveSprites.size()) {
    objectiveImage->sprite = objectiveSprites[index];
    objectiveImage->SetNativeSize();
  }
  if (rect) rect->SetLocalScale({1, 1, 1});
}

void TreasureItem::SetEffect(bool on) {
  if (!bgEffect) return;
  if (on) {
    // Clearing first removes particles left from an earlier run, and the object is activated
    // before Play so that the system starts on an active object.
    bgEffect->Clear();
    bgEffect->gameObject()->SetActive(true);
    bgEffect->Play();
  } else {
    bgEffect->Stop();
    bgEffect->gameObject()->SetActive(false);
  }
}

void TreasureItem::SetExploreEffect(bool on) {
  if (!popExplodeEffect) return;
  popExplodeEffect->gameObject()->SetActive(on);
  if (on)
    popExplodeEffect->Play();
  else
    popExplodeEffect->Stop();
}

// Both setup paths call this, so a chest view from an earlier setup never stays visible beside the
// new content. It changes visibility only and leaves currentTreasureChestGiftAnim alone.
void TreasureItem::NukeChestAnim() {
  for (auto& view : treasureChestGiftAnims)
    if (view) view->gameObject()->SetActive(false);
}

void TreasureItem::SetSize(ShowPosition position, bool isPop) {
  if (!rect) return;
  // A scale tween still running would overwrite the size set below on its next step.
  scale_.Kill();
  const Vector3 size = SizeOf(position);
  if (!isPop) {
    rect->SetLocalScale(size);
    return;
  }
  rect->SetLocalScale({0, 0, 0});
  scale_ = Tweens::Scale(rect.get(), size, 0.32f).SetEase(engine::Ease::OutSine);
}

void TreasureItem::SetupChestWithAnim(const RewardBundle& bundle) {
  // Other reward types return before anything is hidden, so the view keeps what it was showing.
  if (bundle.rewardType < R::Chest_1 || bundle.rewardType > R::Gift_3) return;
  SetupChestWithAnim(bundle.rewardFlag() - static_cast<int>(R::Chest_1), false);
}

// Switches the view to chest mode. The picture and all chest views are hidden before the index is
// checked, so an index outside the list leaves the view blank instead of showing the old prize.
void TreasureItem::SetupChestWithAnim(int index, bool isSpace) {
  if (normalItemObject) normalItemObject->SetActive(false);
  if (tagObject) tagObject->SetActive(false);
  NukeChestAnim();
  if (index < 0 || static_cast<size_t>(index) >= treasureChestGiftAnims.size()) return;
  currentTreasureChestGiftAnim = treasureChestGiftAnims[static_cast<size_t>(index)];
  if (!currentTreasureChestGiftAnim) return;
  currentTreasureChestGiftAnim->gameObject()->SetActive(true);
  currentTreasureChestGiftAnim->PlayAnim(true, isSpace);
}

void TreasureItem::PlayAnim(bool isIdle, bool isSpace) {
  if (currentTreasureChestGiftAnim) currentTreasureChestGiftAnim->PlayAnim(isIdle, isSpace);
}

void TreasureItem::KillTweens() {
  move_.Kill();
  scale_.Kill();
  fade_.Kill();
  punch_.Kill();
}

// Samples start and target once, so a target that moves during the jump is not followed. It does
// not stop an earlier move itself; callers run KillTweens first.
void TreasureItem::JumpTo(const engine::RectTransform* target, float height, float duration) {
  if (!rect || !target) return;
  const Vector2 from = rect->anchoredPosition();
  const Vector2 to = PositionIn(rect.get(), target);
  engine::Ref<engine::RectTransform> r = rect;
  move_ = Tweens::Float(0.0f, 1.0f, duration, [r, from, to, height](float t) {
            if (!r) return;
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the arc starts and lands
            // exactly on the straight path. With height 0.28 the peak is 28 units at t = 0.5, and
            // at t = 0.25 the lift is 0.75 x 28 = 21.
            const float lift = 4.0f * t * (1.0f - t) * height * kJumpUnit;
            r->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + lift});
          }).SetEase(engine::Ease::Linear);
}

// The picture is swapped in the completion callback, when the scale has reached 0 and the change
// cannot be seen. Shrinking takes 0.42 s and growing 0.24 s, but the returned 0.48 s lets the
// caller continue 0.06 s after the swap, while the new prize is still growing. The bundle is
// captured by value because the callback runs after this call has returned.
float TreasureItem::PopMorphing(const RewardBundle& next) {
  if (!rect) return 0.48f;
  KillTweens();
  engine::Ref<TreasureItem> self(this);
  scale_ = Tweens::Scale(rect.get(), 0.0f, 0.42f).OnComplete([self, next] {
    if (!self) return;
    if (self->popExplodeEffect) self->popExplodeEffect->Play();
    SoundAndHaptic(SoundType::ClaimStuff);
    self->SetupItemIcon(next);
    self->scale_ = Tweens::Scale(self->rect.get(), SizeOf(ShowPosition::HomeDisplay), 0.24f);
    Eased(self->scale_, &AssetHolder::treasurePopShowOnDisplayCurve);
  });
  Eased(scale_, &AssetHolder::treasurePopDisplayCurve);
  return 0.48f;
}

// Second half of PopMorphing on its own: with no shrink to wait for, the new picture is set at
// once and grows from 0. The wait outlasts the 0.24 s growth by 0.14 s.
float TreasureItem::PopOutOnlyMorphing(const RewardBundle& next) {
  if (!rect) return 0.38f;
  KillTweens();
  if (popExplodeEffect) popExplodeEffect->Play();
  SetupItemIcon(next);
  rect->SetLocalScale({0, 0, 0});
  scale_ = Tweens::Scale(rect.get(), SizeOf(ShowPosition::HomeDisplay), 0.24f);
  Eased(scale_, &AssetHolder::treasurePopShowOnDisplayCurve);
  return 0.38f;
}

float TreasureItem::PopBackToDisPlayForObject() {
  const HomeTreasureModule* module = HomeTreasureModule::cur.get();
  // Returning the usual wait even when nothing can move keeps the caller's sequence on the same
  // timing.
  if (!rect || !module) return 0.72f;
  KillTweens();
  move_ = Tweens::AnchorPos(rect.get(), PositionIn(rect.get(), module->objectiveIconRect.get()), 0.68f)
              .SetEase(engine::Ease::InSine);
  engine::Ref<TreasureItem> self(this);
  move_.OnComplete([self] {
    if (!self) return;
    // The module is looked up again because it may have gone away during the 0.68 s flight.
    if (HomeTreasureModule::cur && HomeTreasureModule::cur->objectiveEffect)
      HomeTreasureModule::cur->objectiveEffect->Play();
    self->gameObject()->SetActive(false);
    SoundAndHaptic(SoundType::SpinEnd);
  });
  scale_ = Tweens::Scale(rect.get(), 0.5f, 0.62f).SetEase(engine::Ease::InSine);
  if (objectText) fade_ = Tweens::ImageFade(objectText.get(), 0.0f, 0.38f).SetEase(engine::Ease::Linear);
  return 0.72f;
}

float TreasureItem::PopOnShow() {
  if (!rect) return 0.36f;
  // Only the scale tween is stopped, so a move already in progress carries on.
  scale_.Kill();
  rect->SetLocalScale({0, 0, 0});
  scale_ = Tweens::Scale(rect.get(), SizeOf(ShowPosition::HomeShow), 0.36f);
  Eased(scale_, &AssetHolder::treasurePopShowOnDisplayCurve);
  return 0.36f;
}

float TreasureItem::PopDisappear() {
  if (!rect) return 0.32f;
  scale_.Kill();
  scale_ = Tweens::Scale(rect.get(), 0.0f, 0.36f).SetEase(engine::Ease::Linear);
  // The wait is 0.04 s shorter than the tween, so the caller resumes while the view is still at
  // about a ninth of its starting size.
  return 0.32f;
}

float TreasureItem::PopBackToDisPlayForItem() {
  const HomeTreasureModule* module = HomeTreasureModule::cur.get();
  // Runs ahead of the guard so the background effect goes off even when the view cannot move.
  SetEffect(false);
  if (!rect || !module) return 0.58f;
  KillTweens();
  JumpTo(module->itemRestRect.get(), 0.28f, 0.56f);
  engine::Ref<TreasureItem> self(this);
  move_.OnComplete([self] {
    if (!self) return;
    // The squash starts on landing at 0.56 s and lasts 0.18 s, so it is still playing when the
    // caller resumes at 0.58 s.
    self->punch_ = Tweens::PunchScale(self->rect.get(), {0.12f, -0.18f, 0}, 0.18f);
    SoundAndHaptic(SoundType::PopItem);
  });
  scale_ = Tweens::Scale(rect.get(), SizeOf(ShowPosition::HomeDisplay), 0.56f).SetEase(engine::Ease::InSine);
  return 0.58f;
}

float TreasureItem::PopFromDisplayToShowMain() {
  const HomeTreasureModule* module = HomeTreasureModule::cur.get();
  // Played before the guard, so the sound is heard even if there is no module to move within.
  SoundAndHaptic(SoundType::ClaimStuff);
  if (!rect || !module) return 0.58f;
  KillTweens();
  JumpTo(module->singleItemShowRect.get(), 0.16f, 0.56f);
  scale_ = Tweens::Scale(rect.get(), SizeOf(ShowPosition::HomeShow), 0.52f).SetEase(engine::Ease::Linear);
  return 0.58f;
}

// Same pattern as PopFromDisplayToShowMain with the chest's own target and a slightly longer
// flight; the scale finishes 0.06 s before the landing.
float TreasureItem::PopFromDisplayToShowMainChest() {
  const HomeTreasureModule* module = HomeTreasureModule::cur.get();
  SoundAndHaptic(SoundType::PopMoney);
  if (!rect || !module) return 0.64f;
  KillTweens();
  JumpTo(module->chestShowRect.get(), 0.16f, 0.62f);
  scale_ = Tweens::Scale(rect.get(), SizeOf(ShowPosition::HomeShow), 0.56f).SetEase(engine::Ease::Linear);
  return 0.64f;
}

float TreasureItem::PopFromShowToPlay() {
  SetEffect(false);
  const CanvasHome* home = CanvasHome::cur.get();
  if (!rect) return 0.62f;
  KillTweens();
  const engine::RectTransform* play = home ? home->playButtonRect.get() : nullptr;
  // Without a play button the target is the current position. The tween then moves nothing but
  // still runs its 0.56 s, so the callback hides the view and plays the splash as usual.
  move_ = Tweens::AnchorPos(rect.get(), play ? PositionIn(rect.get(), play) : rect->anchoredPosition(), 0.56f);
  Eased(move_, &AssetHolder::treasurePopToPlayCurve);
  engine::Ref<TreasureItem> self(this);
  move_.OnComplete([self] {
    if (!self) return;
    SoundAndHaptic(SoundType::PopItem);
    self->gameObject()->SetActive(false);
    if (HomeTreasureModule::cur && HomeTreasureModule::cur->splashEffect) HomeTreasureModule::cur->splashEffect->Play();
    self->SetEffect(false);
  });
  scale_ = Tweens::Scale(rect.get(), 0.72f, 0.48f).SetEase(engine::Ease::InSine);
  return 0.62f;
}
