/*
 * Counts the daily rewards still to collect and drives the badge from that number. Other code can
 * refresh it through UpdateNoffStatic, and RefreshRoutine repeats the refresh on a timer; isNoffOn
 * carries the last result between refreshes.
 */
#include "features/NoffDailyReward.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "features/DailyRewardDataFragment.h"

void NoffDailyReward::Awake() {
  cur = this;
  if (noffRect) noffRootScale = noffRect->localScale();
}

void NoffDailyReward::OnEnable() {
  UpdateNoff();
  if (refreshCor_) StopCoroutine(refreshCor_);
  refreshCor_ = StartCoroutine(RefreshRoutine(engine::Ref<NoffDailyReward>(this)));
}

void NoffDailyReward::UpdateNoffStatic() {
  if (cur) cur->UpdateNoff();
}

int NoffDailyReward::ReadyCount() {
  const DailyRewardDataFragment* store = DailyRewardDataFragment::cur.get();
  if (!store) return 0;
  engine::TimeSpan left;
  int n = store->CheckIfItsTimeToFree(left) ? 1 : 0;
  const int chain = static_cast<int>(DailyRewardDataFragment::GetConfig().adsRewardList.size());
  // With the free gift ready and 2 of 5 chain prizes claimed, the count is 1 + 3 = 4.
  for (int i = 0; i < chain; ++i)
    if (!store->IsClaimed(i)) ++n;
  return n;
}

int NoffDailyReward::UpdateNoff() {
  const int n = ReadyCount();
  if (noffObject) noffObject->SetActive(n > 0);
  if (noffText) noffText->text = std::to_string(n);
  // The pulse starts only on the change from nothing to something, so the periodic refresh does
  // not restart it mid-swing.
  if (n > 0 && !isNoffOn && noffRect) {
    noffTween.Kill();
    noffRect->SetLocalScale(noffRootScale);
    noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine);
  }
  if (n == 0) noffTween.Kill();
  // Updated last, because the test above needs the previous refresh's result.
  isNoffOn = n > 0;
  return n;
}

engine::Routine NoffDailyReward::RefreshRoutine(engine::Ref<NoffDailyReward> self) {
  engine::WaitForSecondsRealtime wait(4.0f);
  while (self) {
    co_await wait;
    // The badge can be destroyed during the wait, so the loop's own test is not enough.
    if (self) self->UpdateNoff();
  }
}
