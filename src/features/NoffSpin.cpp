/*
 * Shows whether a spin is available and waits for the next ad spin when none is. UpdateNoff
 * redraws the badge and then calls CheckTimeLeftTillFree, which replaces the running wait; when
 * WaitForAdsSpin sees a new time segment, it calls UpdateNoff again and the cycle repeats.
 */
#include "features/NoffSpin.h"

#include "engine/tween/Tweens.h"
#include "features/SpinDataFragment.h"
#include "framework/UnbiasedTime.h"

void NoffSpin::Awake() {
  cur = this;
  if (noffRect) noffRootScale = noffRect->localScale();
}

void NoffSpin::UpdateNoffStatic() {
  if (cur) cur->UpdateNoff();
}

void NoffSpin::UpdateNoff() {
  SpinDataFragment* spin = SpinDataFragment::cur.get();
  if (!spin) return;
  const bool full = spin->gameData.levelPassedNum >= spin->GetRequiredPassedLevel();
  const bool show = full || spin->IsAdsAble();
  if (noffObject) noffObject->SetActive(show);
  noffTween.Kill();
  if (show && noffRect) {
    noffRect->SetLocalScale(noffRootScale);
    noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine);
  }
  // A spin earned by passing levels takes priority: the ad icon appears only when that requirement
  // is not met.
  if (noffIconImage) noffIconImage->sprite = full ? normIconSprite : adsIconSprite;
  CheckTimeLeftTillFree();
}

void NoffSpin::CheckTimeLeftTillFree() {
  if (timeCor) StopCoroutine(timeCor);
  // A coroutine cannot be started on an inactive object, so the wait is left off until a refresh
  // finds the badge active.
  if (!gameObject()->activeInHierarchy()) return;
  timeCor = StartCoroutine(WaitForAdsSpin(engine::Ref<NoffSpin>(this)));
}

engine::Routine NoffSpin::WaitForAdsSpin(engine::Ref<NoffSpin> self) {
  // With an ad spin already available there is nothing to wait for.
  if (!SpinDataFragment::cur || SpinDataFragment::cur->IsAdsAble()) co_return;
  engine::WaitUntil validTime([] { return UnbiasedTime::IsValidTime(); });
  co_await validTime;
  engine::WaitForSecondsRealtime second(1.0f);
  while (self && SpinDataFragment::cur) {
    engine::TimeSpan left;
    // The handle is cleared before refreshing because UpdateNoff leads to CheckTimeLeftTillFree,
    // which would otherwise stop this very routine while it is still running.
    if (SpinDataFragment::cur->CheckNewTimeSegment(left)) {
      self->timeCor = engine::Coroutine();  // the refresh starts the next wait; this one ends
      self->UpdateNoff();
      co_return;
    }
    co_await second;
  }
}
