/*
 * Drives the ladder screen around two coroutines, one that animates the bars at opening and one
 * that claims rows at closing. Opening sets up the rows first, because the scroll position, the
 * bars and the claims all depend on each row's claimed or claimable state. Taps and the automatic
 * claim share OnClickItem, so both follow the same checks. The input blocker and the
 * autoScrolling_ and autoClaiming_ flags keep these phases apart, and OnCloseCanvas resets the
 * flags for the next opening.
 */
#include "monetisation/CanvasTravelOffer.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/OfferCountdown.h"
#include "monetisation/PopChatBox.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/UITravelOfferItem.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"

using engine::Ref;

namespace {

constexpr float kRowTime = 0.54f;
constexpr float kRowDelay = 0.34f;
constexpr float kClaimGap = 0.32f;

void ShowAll(const std::vector<Ref<engine::GameObject>>& objects, bool on) {
  for (const auto& o : objects)
    if (o) o->SetActive(on);
}

}  // namespace

void CanvasTravelOffer::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

void CanvasTravelOffer::SetBlocker(bool on) {
  if (lockInputPanelObject) lockInputPanelObject->SetActive(on);
}

void CanvasTravelOffer::ShowBoughtObjects() {
  // A missing data fragment counts as not bought, so the before-buying objects show.
  const bool bought = TravelOfferDataFragment::cur && TravelOfferDataFragment::cur->IsPackBought();
  ShowAll(preBoughtObjects, !bought);
  ShowAll(postBoughtObjects, bought);
}

void CanvasTravelOffer::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  autoClaiming_ = false;
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  for (size_t i = 0; i < travelOfferItems.size(); ++i)
    if (travelOfferItems[i]) travelOfferItems[i]->Setup(static_cast<int>(i));
  // AutoClaimRoutine closes the screen with the blocker still on, so it has to be cleared here.
  SetBlocker(false);
  ShowBoughtObjects();
  if (travel) {
    levelIndexCache = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : -1;
    if (iapButton) iapButton->SetNewIdAndRefreshPrice(travel->IAPPackId());
    if (saleOffText) saleOffText->SetAllParam(travel->SalePercent(), "");
    if (unlockText) unlockText->SetAllParam(std::to_string(travel->GetTotalGold()), "");
  }
  if (IsNeedToAutoScroll) {
    AutoScroll();
  } else {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    int claimable = 0;
    for (const auto& row : travelOfferItems) {
      if (!row || row->IsClaimed()) continue;
      row->SetProgressBar(false, 0);
      if (row->IsClaimable()) ++claimable;
    }
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(GetScrollPercentBaseOnIndex(std::max(0, claimable - 1)));
  }
  if (mainPanelRect) {
    engine::Tweens::Kill(mainPanelRect.get());
    mainPanelRect->SetLocalScale({0.9f, 0.9f, 0.9f});
    engine::Tweens::PunchScale(mainPanelRect.get(), {0.04f, 0.04f, 0.04f}, 0.32f, 1, 1.0f);
  }
  CountDown();
  // The blocker must survive when AutoScroll has just started; its routine lifts it at the end.
  if (!autoScrolling_) SetBlocker(false);
}

// Converts a row index to a normalized position by dividing the height above the row before it by
// the scrollable room. With content 2000, board 800 and rows of 200, the room is 1200: index 4
// gives 200 * 3 / 1200 = 0.5, so the result is 0.5. Indexes 0 and 1 give 1 (top), and 7 or more
// are clamped to 0 (bottom). Content no taller than the board stays at the top.
float CanvasTravelOffer::GetScrollPercentBaseOnIndex(int index) const {
  const float contentHeight = contentRect ? contentRect->rect().height : 0.0f;
  const float room = contentHeight - showBoardHeight;
  if (room <= 0) return 1.0f;
  const float r = itemHeight * static_cast<float>(std::max(0, index - 1)) / room;
  if (r < 0) return 1.0f;
  return 1.0f - std::min(1.0f, r);
}

void CanvasTravelOffer::AutoScroll() {
  SetBlocker(true);
  // Consumed at once, so the request serves one opening.
  IsNeedToAutoScroll = false;
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  int claimable = 0;
  for (const auto& row : travelOfferItems) {
    if (!row || row->IsClaimed()) continue;
    row->EmptyProgressBar();
    if (row->IsClaimable()) ++claimable;
  }
  const int lastClaimable = claimable - 1;
  // The duration grows with the rows to pass: 6 claimable rows give lastClaimable 5 and (5 - 2) *
  // 0.34 * 1.12, about 1.14 s. Up to 3 claimable rows give 0.
  const float scrollDuration = std::max(0.0f, static_cast<float>(lastClaimable - 2) * kRowDelay) * 1.12f;
  autoScrolling_ = true;
  StartCoroutine(AutoScrollRoutine(Ref<CanvasTravelOffer>(this), scrollDuration, lastClaimable));
}

// Static with its own reference because the screen may be destroyed during a wait; self is
// therefore tested after every co_await before it is used.
engine::Routine CanvasTravelOffer::AutoScrollRoutine(Ref<CanvasTravelOffer> self, float scrollDuration,
                                                     int lastClaimable) {
  engine::WaitForSeconds first(kRowTime);
  co_await first;
  if (!self) co_return;
  std::vector<Ref<UITravelOfferItem>> rows;
  for (const auto& row : self->travelOfferItems)
    if (row && !row->IsClaimed()) rows.push_back(row);
  int done = 0;
  for (const auto& row : rows) {
    if (row) row->SetProgressBar(true, kRowTime);
    engine::WaitForSeconds gap(kRowDelay);
    co_await gap;
    if (!self) co_return;
    // Reached about 1.22 s after the start (0.54 + 0.34 + 0.34). With fewer than two unclaimed
    // rows the list never moves from the top.
    if (++done == 2 && self->scrollRect) {
      const float target = self->GetScrollPercentBaseOnIndex(lastClaimable);
      Ref<engine::ScrollRect> list = self->scrollRect;
      // Starts from 1.0 because AutoScroll put the list at the top.
      self->scrollTween = engine::Tweens::Float(
                              1.0f, target, scrollDuration,
                              [list](float v) {
                                if (list) list->SetVerticalNormalizedPosition(v);
                              },
                              self->scrollRect.get())
                              .SetEase(engine::Ease::InOutSine);
    }
  }
  self->autoScrolling_ = false;
  self->SetBlocker(false);
}

void CanvasTravelOffer::OnClickItem(UITravelOfferItem* row) {
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  if (!row || !travel || row->IsClaimed()) return;
  AudioManager::Click();
  // Both conditions must hold to claim; otherwise the tap only explains what is lacking.
  if (!travel->IsPackBought() || !row->IsClaimable()) {
    ShowChatBox(row);
    return;
  }
  const int amount = travel->HandleOnClaim(row->ItemIndex);
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(FloatingEffectType::GoldSplash, 0, 0, {}, 0.76f);
  // ItemIndex counts from 0 and the event from 1, so row 0 is reported as "1".
  if (FirebaseManager::Ins) FirebaseManager::Ins->travel_offer_claim(std::to_string(row->ItemIndex + 1), amount);
  row->Disappear();
}

void CanvasTravelOffer::ShowChatBox(UITravelOfferItem* row) {
  // While a bubble is showing, further taps neither move it nor change its text.
  if (!popChatBox || popChatBox->IsShowing()) return;
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  if (popChatBoxRect && canvasRect && row->popRectPoint) {
    // The row's point is in world space, so it is converted to the canvas's local space before
    // placing the bubble.
    const engine::Vector3 p = canvasRect->InverseTransformPoint(row->popRectPoint->position());
    popChatBoxRect->SetAnchoredPosition({p.x, p.y});
  }
  const bool bought = travel && travel->IsPackBought();
  ExtensionMethodUltimate::SetActiveAtIndex(chatBoxTexts, bought ? 1 : 0);
  if (bought && winMoreLevelText) {
    // A target of 30 with 27 levels passed shows 3; the clamp keeps the number from going
    // negative.
    const int more = std::max(0, travel->GetTargetOnMilestone(row->ItemIndex) - travel->LevelPassed());
    winMoreLevelText->SetAllParam(std::to_string(more), "");
  }
  popChatBox->Pop();
}

void CanvasTravelOffer::OnClickBuyPack() {
  AudioManager::Click();
  if (!iapButton) return;
  Ref<CanvasTravelOffer> self(this);
  IAPPrime::Buy(iapButton->id, PLACEMENT, [self] {
    if (self) self->OnPackBought();
  });
}

void CanvasTravelOffer::OnPackBought() {
  // Reads IsPackBought again, so the purchase must already be recorded when this runs.
  ShowBoughtObjects();
  if (confettiEffect) confettiEffect->Play();
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Win);
  for (const auto& row : travelOfferItems)
    if (row && !row->IsClaimed()) row->Unlock();
}

void CanvasTravelOffer::OnCLickExit() {
  AudioManager::Click();
  Close();
}

void CanvasTravelOffer::Close() {
  // Repeated exit taps during the automatic claim must not start a second routine or close the
  // screen early.
  if (autoClaiming_) return;
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  // A flag set beforehand is kept, and otherwise the state is checked now: window over, pack
  // bought and a prize left. A canvas that is not opening closes directly even when the flag is
  // set.
  IsNeedToAutoClaim =
      IsNeedToAutoClaim || (travel && !travel->CheckTime() && travel->IsPackBought() && travel->IsAnyClaimablePrize());
  if (!IsNeedToAutoClaim || !IsOpening()) {
    UICanvasPrime::Close();
    return;
  }
  autoClaiming_ = true;
  StartCoroutine(AutoClaimRoutine(Ref<CanvasTravelOffer>(this)));
}

engine::Routine CanvasTravelOffer::AutoClaimRoutine(Ref<CanvasTravelOffer> self) {
  self->SetBlocker(true);
  std::vector<Ref<UITravelOfferItem>> rows(self->travelOfferItems.rbegin(), self->travelOfferItems.rend());
  for (const auto& row : rows) {
    // Rows that are not claimable cost no wait, so five claimable rows take 5 * 0.32 = 1.6 s.
    if (!row || !row->IsClaimable()) continue;
    self->OnClickItem(row.get());
    engine::WaitForSeconds gap(kClaimGap);
    co_await gap;
    if (!self) co_return;
  }
  self->autoClaiming_ = false;
  // Calls the base close directly: IsNeedToAutoClaim is still set here, so this class's own Close
  // would start the claiming again.
  self->UICanvasPrime::Close();
}

void CanvasTravelOffer::OnCloseCanvas() {
  // A running scroll would otherwise go on moving the list after the close.
  scrollTween.Kill();
  autoScrolling_ = false;
  autoClaiming_ = false;
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->IsShowingTravelOffer = false;
  // Both flags are static and outlive this showing; left set, they would make the next one scroll
  // or claim unasked.
  IsNeedToAutoScroll = false;
  IsNeedToAutoClaim = false;
}

void CanvasTravelOffer::CountDown() {
  if (countDown_) StopCoroutine(countDown_);
  countDown_ = StartCoroutine(OfferCountdown(timeLeftText, [](engine::TimeSpan& left) {
    return TravelOfferDataFragment::cur && TravelOfferDataFragment::cur->CheckTime(left);
  }));
}
