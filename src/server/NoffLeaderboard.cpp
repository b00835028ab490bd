/*
 * Enabling the badge starts a loop that rolls the contest week when it is due and then shows or
 * hides the badge from the saved store. Awake must record the resting scale first, as every pulse
 * starts from it.
 */
#include "server/NoffLeaderboard.h"

#include "engine/tween/Tweens.h"
#include "server/LeaderboardDataFragment.h"

void NoffLeaderboard::Awake() {
  cur = this;
  if (noffRect) noffRootScale = noffRect->localScale();
}

void NoffLeaderboard::OnEnable() { timeCor = StartCoroutine(ie_Check(engine::Ref<NoffLeaderboard>(this))); }

void NoffLeaderboard::UpdateNoff() {
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  if (store) {
    double left = 0.0;
    store->CheckWeeklyTime(left);
  }
  const bool show = LeaderboardDataFragment::IsLeaderboardUnlock() && store && !store->gameData.isJoinWeekly;
  if (!show) {
    noffTween.Kill();
    if (noffObject) noffObject->SetActive(false);
    return;
  }
  NoffBubble();
  if (noffObject) noffObject->SetActive(true);
}

void NoffLeaderboard::NoffBubble() {
  noffTween.Kill();
  if (!noffRect) return;
  // Restores the resting size, since a killed tween may have stopped mid-swing.
  noffRect->SetLocalScale(noffRootScale);
  noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine NoffLeaderboard::ie_Check(engine::Ref<NoffLeaderboard> self) {
  // The reference is tested on each pass, so the loop ends once the badge is gone.
  while (self) {
    self->UpdateNoff();
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
