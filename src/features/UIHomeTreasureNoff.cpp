/*
 * Counts unclaimed prizes in the treasure store and turns the result into the badge's visibility
 * and pulse. Without a store the count is 0, which hides the badge.
 */
#include "features/UIHomeTreasureNoff.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "features/TreasureDataFragment.h"

void UIHomeTreasureNoff::CheckNoffStatic() {
  if (cur) cur->CheckNoff();
}

int UIHomeTreasureNoff::CheckNoff() {
  const TreasureDataFragment* store = TreasureDataFragment::cur.get();
  int count = 0;
  if (store) {
    const int limit = store->IsRed() ? TreasureDataFragment::MINION_PRIZE_NUM : TreasureDataFragment::BUS_PRIZE_NUM;
    const int below = std::max(store->gameData.currentLevel, 0);
    // Bounded by both the ladder length and the level reached. At level 3 with VIP active and
    // nothing claimed, indices 0 to 2 add two each and the count is 6.
    for (int i = 0; i < limit && i < below; ++i) {
      if (!store->IsPrizeClaimed(i, false)) ++count;
      if (store->gameData.isVipActivated && !store->IsPrizeClaimed(i, true)) ++count;
    }
  }
  engine::Debug::Log("NOFF COUNT " + std::to_string(count));
  if (count <= 0) {
    if (noffObject) noffObject->SetActive(false);
    noffTween.Kill();
    return count;
  }
  if (noffObject) noffObject->SetActive(true);
  NoffBubble();
  return count;
}

void UIHomeTreasureNoff::NoffBubble() {
  // Each check restarts the pulse from the resting scale, so repeated checks do not stack tweens.
  noffTween.Kill();
  if (!noffRect) return;
  noffRect->SetLocalScale(noffRootScale);
  noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::InOutSine);
}
