/*
 * Runs the daily reward screen on top of DailyRewardDataFragment, which holds the time of the last
 * free gift and a claimed flag for each ad prize. The button handlers check the store, change it,
 * credit the wallet, save, and call RefreshAll, which rebuilds the visible state from the store.
 * While the screen is open a coroutine repeats the cheaper refresh each second and calls
 * RefreshAll when the prize window has run out. Ad prizes are credited in the ad's success
 * callback, which may run after the screen is gone.
 */
#include "features/CanvasDailyReward.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "features/DailyRewardDataFragment.h"
#include "features/NoffDailyReward.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "player/DataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"

namespace {

// Accepts an index past the end and empty entries, so the object lists may be shorter than the
// number of prizes.
void Show(const CanvasDailyReward::Objects& list, size_t i, bool on) {
  if (i < list.size() && list[i]) list[i]->SetActive(on);
}

// Saves wallet and claim state together within the lifetime of one SavePoint. Call it after both
// have been changed.
void SaveStores() {
  SavePoint point;
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->Save();
  if (DailyRewardDataFragment::cur) DailyRewardDataFragment::cur->Save();
}

}  // namespace

void CanvasDailyReward::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0, 0, 0});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  RefreshAll();
  // Stops the earlier poll first, so reopening doesn't leave two of them updating the same labels.
  if (screenCor_) StopCoroutine(screenCor_);
  screenCor_ = StartCoroutine(ScreenRoutine(engine::Ref<CanvasDailyReward>(this)));
}

void CanvasDailyReward::OnCloseCanvas() {
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(false);
  CanvasFloatingStuff::SetPlusIconDefault();
}

void CanvasDailyReward::OnCLickExit() {
  AudioManager::Click();
  Close();
}

void CanvasDailyReward::OnClickFirstButton() {
  AudioManager::Click();
  DailyRewardDataFragment* store = DailyRewardDataFragment::cur.get();
  engine::TimeSpan left;
  // The time is checked again on the click itself, so a press while the countdown still runs gives
  // nothing.
  if (!store || !store->CheckIfItsTimeToFree(left)) return;
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(FloatingEffectType::GoldSplash, 0, 0);
  if (ResourcesDataFragment::cur)
    ResourcesDataFragment::cur->AddGold(DailyRewardDataFragment::GetConfig().freeReward, "DAILY_REWARD", false);
  if (FirebaseManager::Ins) FirebaseManager::Ins->reward_claim("DAILY_REWARD", "NORMAL_GOLD_5");
  // Must come before the save and the refresh: the refresh reads this time to swap the button for
  // the countdown.
  store->gameData.lastFreeTime = DailyRewardDataFragment::NowSeconds();
  SaveStores();
  RefreshAll();
}

void CanvasDailyReward::OnClickReward(int index) {
  AudioManager::Click();
  DailyRewardDataFragment* store = DailyRewardDataFragment::cur.get();
  if (!store || index < 0 || index >= DailyRewardDataFragment::kItemCount || !store->CheckValid(index)) return;
  if (!AdsManager::Ins) return;
  // The ad can outlast the screen, so the callback holds a reference, not a bare this. Only the
  // redraw depends on it; GrantChain is static, and the prize is credited even if the screen has
  // been destroyed.
  engine::Ref<CanvasDailyReward> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "DAILY_" + std::to_string(index + 1),
      [self, index] {
        // Fetched again, because the store pointer taken before the ad may no longer be valid when
        // the callback runs.
        DailyRewardDataFragment* s = DailyRewardDataFragment::cur.get();
        if (!s) return;
        s->gameData.itemFlags[index] = true;
        // Only the first prize starts the window; the later ones are claimed within it.
        if (index == 0) s->PrepareCountDown();
        if (self) self->RefreshAll();
        GrantChain(index);
        // Comes last, so that the claimed flag, the countdown and the credited prize are all in
        // what is saved.
        SaveStores();
      },
      [] {});
}

// The index picks from the two arrays unchecked, so it must be 0 to 3; OnClickReward tests it
// before showing the ad. Prizes 0 and 2 take their gold from the config, while 1 and 3 are fixed
// at 900 seconds (15 minutes) of lives and one sort. The reported ids don't follow the config, so
// a changed gold amount is still reported under the same id.
void CanvasDailyReward::GrantChain(int index) {
  static constexpr const char* kIds[] = {"ADS_GOLD_15", "ADS_LIVES_15M", "ADS_GOLD_25", "ADS_SORT_1"};
  static constexpr FloatingEffectType kParticles[] = {FloatingEffectType::GoldSplash, FloatingEffectType::LivesSplash,
                                                      FloatingEffectType::GoldSplash, FloatingEffectType::SortSplash};
  const auto config = DailyRewardDataFragment::GetConfig();
  if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get()) {
    switch (index) {
      case 0:
        wallet->AddGold(config.adsRewardList[0], "DAILY_REWARD", false);
        break;
      case 1:
        wallet->ActivateUnlimitedLivesForSeconds(900, false, false);
        break;
      case 2:
        wallet->AddGold(config.adsRewardList[2], "DAILY_REWARD", false);
        break;
      default:
        wallet->AddSort(1, "DAILY_REWARD", false);
        break;
    }
  }
  if (FirebaseManager::Ins) FirebaseManager::Ins->reward_claim("DAILY_REWARD", kIds[index]);
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(kParticles[index], 0, 0);
}

void CanvasDailyReward::RefreshFreeButton() {
  const DailyRewardDataFragment* store = DailyRewardDataFragment::cur.get();
  if (!store) return;
  engine::TimeSpan left;
  const bool ready = store->CheckIfItsTimeToFree(left);
  if (oneButton) oneButton->SetActive(ready);
  // The label is written only while waiting; once the gift is ready it keeps its last text.
  if (!ready && oneCountDownText) oneCountDownText->text = ExtensionMethodUltimate::ToTimeFormat_H_M_S(left);
}

// Puts each prize in one of three states: claimed, offered or waiting. With prize 0 claimed and
// prize 1 offered, 0 shows a tick, 1 its button, and 2 and 3 the waiting text; dots 0 and 1 use
// the "empty" objects, 2 and 3 the "base" ones, and the bar stands at 0.33.
void CanvasDailyReward::RefreshAll() {
  const DailyRewardDataFragment* store = DailyRewardDataFragment::cur.get();
  if (!store) return;
  RefreshFreeButton();
  // Starts past the last prize, so with nothing on offer the bar is drawn full. An offer at index
  // 3 also fills it.
  int position = DailyRewardDataFragment::kItemCount;
  for (int i = 0; i < DailyRewardDataFragment::kItemCount; ++i) {
    const bool claimed = store->IsClaimed(i);
    const bool offered = !claimed && store->CheckValid(i);
    Show(buttonObjectList, i, offered);
    Show(tickObjects, i, claimed);
    Show(freeTextObjects, i, !claimed && !offered);
    Show(emptyDotObjects, i, claimed || offered);
    Show(baseDotObjects, i, !claimed && !offered);
    if (offered) position = i;
  }
  static constexpr float kFill[] = {0.0f, 0.33f, 0.66f};
  if (progressBarImage) progressBarImage->SetFillAmount(position < 3 ? kFill[position] : 1.0f);
  NoffDailyReward::UpdateNoffStatic();
  const auto config = DailyRewardDataFragment::GetConfig();
  if (freeText) freeText->text = "x" + std::to_string(config.freeReward);
  // Hides everything first, because the loop below stops at the end of the config list and would
  // leave later entries as they were.
  for (const auto& g : rewardObjects)
    if (g) g->SetActive(false);
  int positive = 0;
  for (size_t i = 0; i < config.adsRewardList.size() && i < rewardObjects.size(); ++i) {
    const bool shown = config.adsRewardList[i] > 0;
    Show(rewardObjects, i, shown);
    positive += shown ? 1 : 0;
    // Set again on each pass with the running count, so the last pass decides. The lines show only
    // when exactly four amounts are above zero; amounts 15, 0, 25, 0 count two and keep them
    // hidden.
    for (const auto& line : lineObjects)
      if (line) line->SetActive(positive == 4);
  }
}

// The first pass runs without a wait, so the labels are right as soon as the screen opens. The
// loop ends when the screen or the store is gone.
engine::Routine CanvasDailyReward::ScreenRoutine(engine::Ref<CanvasDailyReward> self) {
  engine::WaitForSecondsRealtime second(1.0f);
  while (self && DailyRewardDataFragment::cur) {
    self->RefreshFreeButton();
    DailyRewardDataFragment* store = DailyRewardDataFragment::cur.get();
    engine::TimeSpan left;
    // The window starts with the first claim, so until then there is no time to show and the
    // expiry check isn't made.
    if (!store->IsClaimed(0)) {
      if (self->timeLeftObject) self->timeLeftObject->SetActive(false);
    } else if (store->CheckNewDailyDay(left)) {
      if (self->timeLeftObject) self->timeLeftObject->SetActive(false);
      self->RefreshAll();
    } else {
      if (self->textLocalizeAutoSwitchContent)
        self->textLocalizeAutoSwitchContent->SetContext(ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(left));
      if (self->timeLeftObject) self->timeLeftObject->SetActive(true);
    }
    co_await second;
  }
}
