/*
 * Recomputes the badge's visibility from the puzzle store on each update and restarts its pulse;
 * without a store the badge is hidden.
 */
#include "features/UIHappyBirthDayNoff.h"

#include "engine/tween/Tweens.h"
#include "features/PuzzleBreakDataFragment.h"

void UIHappyBirthDayNoff::Awake() {
  cur = this;
  // Saved before any pulse runs, so every later pulse is measured from the true resting size.
  if (noffRect) noffRootScale = noffRect->localScale();
}

void UIHappyBirthDayNoff::OnDisable() { noffTween.Kill(); }

void UIHappyBirthDayNoff::OnDestroy() { noffTween.Kill(); }

void UIHappyBirthDayNoff::UpdateNoff() {
  const PuzzleBreakDataFragment* store = PuzzleBreakDataFragment::cur.get();
  const bool show =
      store && ((store->IsAnyPieceLeft() && !store->IsFinishCurrentPuzzle()) || store->IsAnyChestHaventClaimYet());
  // The old pulse may stop anywhere up to 1.12 times the resting scale, so the scale is reset
  // before a new one starts.
  noffTween.Kill();
  if (noffRect) noffRect->SetLocalScale(noffRootScale);
  if (noffObject) noffObject->SetActive(show);
  if (!show || !noffRect) return;
  noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIHappyBirthDayNoff::UpdateNoffStatic() {
  if (cur) cur->UpdateNoff();
}
