/*
 * Shows and hides the two passenger count bubbles by scaling them. Pop takes the count and colour
 * from MiniBusStation, and the public methods pick the line. Each line has one tween, killed
 * before the next starts, so a pop and a shrink never pull at the same bubble together.
 */
#include "minigame/PoppingMinionNumNoti.h"

#include <string>

#include "minigame/MiniBusStation.h"

void PoppingMinionNumNoti::Pop(bool isSub) {
  MiniBusStation* station = MiniBusStation::cur.get();
  if (!station) return;
  const auto [count, color] = isSub ? station->GetNumAndColorOfMinionForSub() : station->GetNumAndColorOfMinion();
  // An empty line has no head colour to show, so its bubble shrinks away instead.
  if (count == 0) {
    ShrinkLine(isSub);
    return;
  }
  engine::Transform* t = (isSub ? subTransform : mainTransform).get();
  engine::Text* text = (isSub ? subNumText : numText).get();
  engine::SpriteRenderer* rend = (isSub ? subRenderer : renderer).get();
  engine::Tween& tween = isSub ? subPopTween : popTween;
  if (text) text->text = std::to_string(count);
  const auto ci = static_cast<size_t>(color);
  // A colour without an entry in the list leaves the previous tint.
  if (rend && ci < colorList.size()) rend->color = colorList[ci];
  tween.Kill();
  if (!t) return;
  // Starts from zero, so a bubble already on show pops in again when its number changes.
  t->SetLocalScale(engine::Vector3::zero());
  tween = engine::Tweens::Scale(t, 0.42f, 0.32f).SetEase(engine::Ease::OutBounce);
}

void PoppingMinionNumNoti::ShrinkLine(bool isSub) {
  engine::Tween& tween = isSub ? subPopTween : popTween;
  tween.Kill();
  if (engine::Transform* t = (isSub ? subTransform : mainTransform).get())
    tween = engine::Tweens::Scale(t, 0.0f, 0.24f).SetEase(engine::Ease::OutSine);
}

void PoppingMinionNumNoti::PopNumAndColor() { Pop(false); }
void PoppingMinionNumNoti::Shrink() { ShrinkLine(false); }
void PoppingMinionNumNoti::PopNumAndColorForSub() { Pop(true); }
void PoppingMinionNumNoti::ShrinkForSub() { ShrinkLine(true); }

void PoppingMinionNumNoti::Nuke() {
  // Killed first, since a running tween would overwrite the zero scale.
  popTween.Kill();
  subPopTween.Kill();
  if (mainTransform) mainTransform->SetLocalScale(engine::Vector3::zero());
  if (subTransform) subTransform->SetLocalScale(engine::Vector3::zero());
}

void PoppingMinionNumNoti::TestColor() {
  // A negative index turns into a huge unsigned value and fails the bounds test.
  const auto i = static_cast<size_t>(testColorIndex);
  if (renderer && i < colorList.size()) renderer->color = colorList[i];
}
