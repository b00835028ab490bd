/*
 * Drives the login calendar from the data in DailyLoginDataFragment, which holds the day step and
 * the claim flags. Opening the screen plays the pop animation, redraws when a redraw is pending or
 * the day has changed, and starts a coroutine that keeps checking for a new day. A claim marks the
 * day, credits the gift, saves and redraws; the exit button goes through the same claim if today's
 * is still open. The drawing methods read the store afresh, so they must run after the data has
 * changed.
 */
#include "features/CanvasDailyLogin.h"

#include "engine/tween/Tweens.h"
#include "features/DailyLoginDataFragment.h"
#include "features/NoffDailyLogin.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "player/DataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"

void CanvasDailyLogin::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  IsOpen = true;
  // Ends a pop left over from an earlier opening, which would otherwise go on driving the same
  // scale.
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0, 0, 0});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  engine::TimeSpan left;
  // Evaluated on its own line, so the day check runs even when isNeedUpdate is already set; inside
  // the condition below it could be skipped.
  const bool newDay = DailyLoginDataFragment::cur && DailyLoginDataFragment::cur->CheckNewDay(left);
  if (isNeedUpdate || newDay) {
    isNeedUpdate = false;
    SetClaimButton();
    RefreshItem();
  }
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(true);
  CanvasFloatingStuff::SetPlusIcon(false);
  // Leaves one day check running however often the screen is opened.
  if (dayCor_) StopCoroutine(dayCor_);
  dayCor_ = StartCoroutine(DayRoutine(engine::Ref<CanvasDailyLogin>(this)));
}

void CanvasDailyLogin::OnCloseCanvas() {
  IsOpen = false;
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(false);
  CanvasFloatingStuff::SetPlusIconDefault();
}

// Does no day check until the clock reports a valid time. The screen is held by reference and
// tested on each pass, so the loop ends once it is destroyed.
engine::Routine CanvasDailyLogin::DayRoutine(engine::Ref<CanvasDailyLogin> self) {
  engine::WaitUntil validTime([] { return UnbiasedTime::IsValidTime(); });
  co_await validTime;
  engine::WaitForSecondsRealtime second(1.0f);
  while (self) {
    engine::TimeSpan left;
    if (DailyLoginDataFragment::cur && DailyLoginDataFragment::cur->CheckNewDay(left)) {
      self->SetClaimButton();
      self->RefreshItem();
    }
    co_await second;
  }
}

void CanvasDailyLogin::SetClaimButton() {
  if (claimButtonObject && DailyLoginDataFragment::cur)
    claimButtonObject->SetActive(!DailyLoginDataFragment::cur->gameData.isClaimedToday);
}

// Derives each tile from its distance to the current step. With step 2 not yet done, tiles 0 and 1
// show ticks, tile 2 shows its prize and is the only one that can be pressed, and tiles 3 to 6
// show prizes.
void CanvasDailyLogin::RefreshItem() {
  const DailyLoginDataFragment* login = DailyLoginDataFragment::cur.get();
  if (!login) return;
  const int day = login->gameData.trackingDayIndex;
  const bool done = login->gameData.isClaimedToday && login->gameData.isClaimMoreToday;
  // Gives null for a list shorter than seven, so a layout with missing entries is skipped, not
  // read out of range.
  auto at = [](const auto& list, int i) { return i < static_cast<int>(list.size()) ? list[i] : nullptr; };
  for (int i = 0; i < kDays; ++i) {
    const bool wide = i == kDays - 1;
    const bool tick = i < day || (i == day && done);
    if (auto g = at(tickObjects, i)) g->SetActive(tick);
    // The exact opposite of the tick condition, so a tile shows either its tick or its prize. A
    // change to one needs the same change to the other.
    if (auto g = at(prizeObject, i)) g->SetActive(i > day || (i == day && !done));
    if (auto img = at(bgImages, i))
      img->sprite = i < day    ? (wide ? wideClaimedSprite : claimedSprite)
                    : i == day ? (wide ? wideCurrentSprite : currentSprite)
                               : (wide ? wideNeutralSprite : neutralSprite);
    if (auto b = at(rewardButtons, i)) b->interactable = i == day && !done;
  }
}

namespace {

struct LoginGift {
  const char* id;
  FloatingEffectType particle;
};
// Indexed by day, in the same order as the cases of Grant. The rows only feed the report and the
// particle effect, while Grant credits the amounts: "GOLD_35" in row 2 goes with AddGold(35) in
// case 2, so both must be edited together.
constexpr LoginGift kGifts[CanvasDailyLogin::kDays] = {
    {"UNLIMITED_LIVE_30M", FloatingEffectType::LivesSplash},
    {"REFRESH", FloatingEffectType::RefreshSplash},
    {"GOLD_35", FloatingEffectType::GoldSplash},
    {"CLEAR", FloatingEffectType::ClearSplash},
    {"GOLD_50", FloatingEffectType::GoldSplash},
    {"SORT", FloatingEffectType::SortSplash},
    {"GOLD_100", FloatingEffectType::GoldSplash},
};

// The caller admits only days 0 to 6, so the default case is day 6. The 1800 seconds of day 0 are
// the 30 minutes named in its id.
void Grant(ResourcesDataFragment& wallet, int day) {
  switch (day) {
    case 0:
      wallet.ActivateUnlimitedLivesForSeconds(1800, false, false);
      break;
    case 1:
      wallet.AddRefresh(1, "DAILY_LOGIN", false);
      break;
    case 2:
      wallet.AddGold(35, "DAILY_LOGIN", false);
      break;
    case 3:
      wallet.AddClear(1, "DAILY_LOGIN", false);
      break;
    case 4:
      wallet.AddGold(50, "DAILY_LOGIN", false);
      break;
    case 5:
      wallet.AddSort(1, "DAILY_LOGIN", false);
      break;
    default:
      wallet.AddGold(100, "DAILY_LOGIN", false);
      break;
  }
}

}  // namespace

void CanvasDailyLogin::OnClickClaim() {
  AudioManager::Click();
  DailyLoginDataFragment* login = DailyLoginDataFragment::cur.get();
  if (!login) return;
  login->gameData.isClaimedToday = true;
  const int day = login->GetCurrentDayIndex();
  // Protects the gift table from a bad index. Outside the range nothing is granted or saved here,
  // and only the tiles are redrawn.
  if (day >= 0 && day < kDays) {
    // Lives to the end of the block, so both Save calls fall within its lifetime.
    SavePoint point;
    if (ResourcesDataFragment::cur) {
      Grant(*ResourcesDataFragment::cur, day);
      ResourcesDataFragment::cur->Save();
    }
    login->Save();
    if (FirebaseManager::Ins) FirebaseManager::Ins->reward_claim("DAILY_LOGIN", kGifts[day].id);
    if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(kGifts[day].particle, 0, 0);
    SetClaimButton();
    NoffDailyLogin::UpdateNoffStatic();
  }
  RefreshItem();
}

// The click sound is played here only when no claim follows, because OnClickClaim plays its own.
void CanvasDailyLogin::OnCLickExit() {
  if (DailyLoginDataFragment::cur && DailyLoginDataFragment::cur->gameData.isClaimedToday)
    AudioManager::Click();
  else
    OnClickClaim();
  Close();
}
