/*
 * Keeps the daily login badge in step with today's claim: UpdateNoff redraws it from the store,
 * and DayRoutine calls that again when a new day is found.
 */
#include "features/NoffDailyLogin.h"

#include "engine/tween/Tweens.h"
#include "features/DailyLoginDataFragment.h"
#include "framework/UnbiasedTime.h"

void NoffDailyLogin::Awake() {
  cur = this;
  // The resting scale is read before any pulse starts, since every later pulse is measured from
  // it.
  if (noffRect) noffRootScale = noffRect->localScale();
}

void NoffDailyLogin::OnEnable() {
  UpdateNoff();
  if (dayCor_) StopCoroutine(dayCor_);
  dayCor_ = StartCoroutine(DayRoutine(engine::Ref<NoffDailyLogin>(this)));
}

void NoffDailyLogin::UpdateNoffStatic() {
  if (cur) cur->UpdateNoff();
}

void NoffDailyLogin::UpdateNoff() {
  const bool show = DailyLoginDataFragment::cur && !DailyLoginDataFragment::cur->gameData.isClaimedToday;
  if (noffObject) noffObject->SetActive(show);
  noffTween.Kill();
  if (!show || !noffRect) return;
  // The yoyo swings between its starting scale and the target, so a scale left over from a killed
  // tween would shrink the pulse.
  noffRect->SetLocalScale(noffRootScale);
  noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::InOutSine);
}

engine::Routine NoffDailyLogin::DayRoutine(engine::Ref<NoffDailyLogin> self) {
  engine::WaitUntil validTime([] { return UnbiasedTime::IsValidTime(); });
  co_await validTime;
  // Realtime waiting keeps the day check running even when game time is paused.
  engine::WaitForSecondsRealtime second(1.0f);
  while (self) {
    engine::TimeSpan left;
    if (DailyLoginDataFragment::cur && DailyLoginDataFragment::cur->CheckNewDay(left)) self->UpdateNoff();
    co_await second;
  }
}
