/*
 * Keeps the badge in step with the travel offer's data. Enabling, the one-second Watch loop and
 * UpdateNoffStatic all go through UpdateNoff, which sets visibility and pulse afresh.
 */
#include "monetisation/NoffTravelOffer.h"

#include "engine/tween/Tweens.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "shell/CanvasHome.h"

void NoffTravelOffer::OnEnable() {
  UpdateNoff();
  StartCoroutine(Watch(engine::Ref<NoffTravelOffer>(this)));
}

void NoffTravelOffer::UpdateNoffStatic() {
  if (cur) cur->UpdateNoff();
}

void NoffTravelOffer::UpdateNoff() {
  const bool show = TravelOfferDataFragment::cur && TravelOfferDataFragment::cur->IsAnyClaimablePrize();
  if (noffObject) noffObject->SetActive(show);
  // The pulse loops without end, so the old one is killed before the scale is reset; a root scale
  // of 1 then swings between 1 and 1.12.
  noffTween.Kill();
  if (!show || !noffRect) return;
  noffRect->SetLocalScale(noffRootScale);
  noffTween = engine::Tweens::Scale(noffRect.get(), noffRootScale * 1.12f, 0.72f)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine NoffTravelOffer::Watch(engine::Ref<NoffTravelOffer> self) {
  for (;;) {
    engine::WaitForSeconds second(1.0f);
    co_await second;
    // The badge may have been destroyed during the wait.
    if (!self) co_return;
    self->UpdateNoff();
    TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
    if (!travel || !travel->CheckTime() || travel->IsClaimAllPrize()) {
      CanvasHome::CheckRightIconPosStatic();
      co_return;
    }
  }
}
