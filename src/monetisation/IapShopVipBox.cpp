/*
 * Draws a VIP pass box from the flags in VipPassDataFragment and keeps its countdown running. The
 * box holds no pass state of its own: each read switches on vipType to reach the matching flag or
 * method. Check restarts a single coroutine that sets panels and text, while a daily claim redraws
 * the panels directly. A purchase leaves through IAPPrime::Buy, and its grant comes back through
 * CheckStatic, which finds the box by the reference stored in Awake.
 */
#include "monetisation/IapShopVipBox.h"

#include <cctype>

#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionTexts.h"
#include "framework/Timer.h"
#include "framework/Yielders.h"
#include "monetisation/AdsManager.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/VipPassDataFragment.h"

using engine::Ref;
using engine::TimeSpan;

namespace {

void CheckBanner() {
  if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
}

// A missing translation falls back to the term itself, giving "NOT PURCHASED". Only ASCII bytes
// are raised, because changing single bytes of a multi-byte UTF-8 character would corrupt it; an
// accented letter keeps its case.
std::string NotPurchasedText() {
  std::string text = engine::LocalizationManager::GetTranslation(IapShopVipBox::NOT_PURCHASED_TERM)
                         .value_or(IapShopVipBox::NOT_PURCHASED_TERM);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void IapShopVipBox::Awake() {
  switch (vipType) {
    case VipType::Vip_3:
      vip_3 = this;
      break;
    case VipType::Vip_7:
      vip_7 = this;
      break;
    case VipType::Vip_15:
      vip_15 = this;
      break;
  }
}

// The tween is stopped before the bubble is hidden, so no animation left from the last showing
// goes on scaling it.
void IapShopVipBox::OnEnable() {
  Check();
  KillPopTween();
  if (popObject) popObject->SetActive(false);
}

void IapShopVipBox::CheckStatic(VipType type) {
  IapShopVipBox* box = type == VipType::Vip_3 ? vip_3.get() : type == VipType::Vip_7 ? vip_7.get() : vip_15.get();
  if (box) box->Check();
}

// An inactive box is skipped, since OnEnable checks again when it is shown. The old routine is
// stopped first, or two countdowns would write the same text.
void IapShopVipBox::Check() {
  if (!gameObject()->activeInHierarchy()) return;
  if (checkRoutine_) StopCoroutine(checkRoutine_);
  checkRoutine_ = StartCoroutine(CheckRoutine(Ref<IapShopVipBox>(this)));
}

bool IapShopVipBox::IsUnlock() const {
  if (!VipPassDataFragment::cur) return false;
  const auto& d = VipPassDataFragment::cur->gameData;
  switch (vipType) {
    case VipType::Vip_3:
      return d.isVip_3_Active;
    case VipType::Vip_7:
      return d.isVip_7_Active;
    case VipType::Vip_15:
      return d.isVip_15_Active;
  }
  return false;
}

bool IapShopVipBox::IsClaimed() const {
  if (!VipPassDataFragment::cur) return false;
  const auto& d = VipPassDataFragment::cur->gameData;
  switch (vipType) {
    case VipType::Vip_3:
      return d.isVip_3_DailyClaimed;
    case VipType::Vip_7:
      return d.isVip_7_DailyClaimed;
    case VipType::Vip_15:
      return d.isVip_15_DailyClaimed;
  }
  return false;
}

bool IapShopVipBox::CheckPass(TimeSpan& timeLeft) const {
  VipPassDataFragment* vip = VipPassDataFragment::cur.get();
  if (!vip) return false;
  switch (vipType) {
    case VipType::Vip_3:
      return vip->CheckVip_3(timeLeft);
    case VipType::Vip_7:
      return vip->CheckVip_7(timeLeft);
    case VipType::Vip_15:
      return vip->CheckVip_15(timeLeft);
  }
  return false;
}

// CheckNewDay comes before the flags are read, so yesterday's claim isn't shown as today's.
void IapShopVipBox::SetPanelState() {
  if (VipPassDataFragment::cur) VipPassDataFragment::cur->CheckNewDay();
  const bool unlocked = IsUnlock();
  if (lockPanelObject) lockPanelObject->SetActive(!unlocked);
  if (unlockPanelObject) unlockPanelObject->SetActive(unlocked);
  const bool claimed = IsClaimed();
  if (claimDailyButtonObject) claimDailyButtonObject->SetActive(!claimed);
  if (dummyClaimButtonObject) dummyClaimButtonObject->SetActive(claimed);
}

// Static, with the reference held by value in the coroutine, because the box can be destroyed
// while the routine waits.
engine::Routine IapShopVipBox::CheckRoutine(Ref<IapShopVipBox> self) {
  const std::string notPurchased = NotPurchasedText();
  self->SetPanelState();
  if (self->timeLeftText) self->timeLeftText->text = notPurchased;
  CheckBanner();
  for (;;) {
    if (!self->IsUnlock()) {
      self->SetPanelState();
      if (self->timeLeftText) self->timeLeftText->text = notPurchased;
      CheckBanner();
      co_return;
    }
    TimeSpan left;
    // The result isn't used: if the check clears the active flag, the IsUnlock test of the next
    // round, a second later, restores the buy panel and ends the routine.
    self->CheckPass(left);
    if (self->timeLeftText) self->timeLeftText->text = ExtensionTexts::ToTimeFormatLocalizedCountdown(left);
    engine::WaitForSeconds second(1.0f);
    co_await second;
    // Must come before the loop touches self again.
    if (!self) co_return;
  }
}

void IapShopVipBox::OnClickBuyPack(IAPButtonPro* button) {
  AudioManager::Click();
  if (button) IAPPrime::Buy(button->id, PLACEMENT);
}

void IapShopVipBox::OnClaimDaily() {
  AudioManager::Click();
  if (VipPassDataFragment* vip = VipPassDataFragment::cur.get()) {
    switch (vipType) {
      case VipType::Vip_3:
        vip->ClaimDaily_3();
        break;
      case VipType::Vip_7:
        vip->ClaimDaily_7();
        break;
      case VipType::Vip_15:
        vip->ClaimDaily_15();
        break;
    }
  }
  // Swaps the claim button for the inert one at once, without waiting for a new check.
  SetPanelState();
}

void IapShopVipBox::KillPopTween() {
  if (popRect) engine::Tweens::Kill(popRect.get());
}

// Opens the bubble from scale 0 to 1 in 0.24 seconds, then waits for a pointer press to close it.
void IapShopVipBox::OnClickChest() {
  AudioManager::Click();
  KillPopTween();
  if (!popObject || !popRect) return;
  popObject->SetActive(true);
  popRect->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(popRect.get(), 1.0f, 0.24f).SetEase(engine::Ease::OutSine);
  Ref<IapShopVipBox> self(this);
  Timer::ScheduleCondition(
      [] { return engine::Input::GetPrimaryPointerDown(); },
      [self] {
        // The press may come long after the click, when the box or its bubble is already gone.
        if (!self || !self->popRect) return;
        // A press within the opening 0.24 seconds would otherwise leave two tweens pulling the
        // scale in opposite directions.
        self->KillPopTween();
        engine::Tweens::Scale(self->popRect.get(), 0.0f, 0.24f).SetEase(engine::Ease::OutSine).OnComplete([self] {
          if (self && self->popObject) self->popObject->SetActive(false);
        });
      });
}
