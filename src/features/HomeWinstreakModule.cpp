/*
 * Turns the streak store's just-won and just-lost flags into icon changes, granted gifts and a
 * queued pop-up routine. CheckWinStreakPop copies the flags into a Check, lets GrantGift add a
 * claim to it, and passes a copy to ie_WaitForOther, which plays the steps later. The icon's
 * number is set at once by InstantUpdateStreakIcon or with an effect by AnimateIcon, and both
 * write recordedStreak. ie_PopNewSeason runs the check a second time, so repeating it must not
 * grant twice.
 */
#include "features/HomeWinstreakModule.h"

#include <functional>
#include <utility>

#include "engine/tween/Tweens.h"
#include "features/CanvasWinstreak.h"
#include "features/CanvasWinstreakStart.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionTexts.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasBlockage.h"

void HomeWinstreakModule::Awake() { cur = this; }

void HomeWinstreakModule::Start() { ShowUnlockLevel(); }

void HomeWinstreakModule::ShowUnlockLevel() {
  const int32_t level = AdsManager::Ins ? AdsManager::Ins->WinStreakLevel : WinstreakDataFragment::DEFAULT_UNLOCK_LEVEL;
  if (unlockAutoSwitchText) unlockAutoSwitchText->SetContext(level + 1);
}

void HomeWinstreakModule::OnEnable() {
  for (const auto& icon : {swapCarTsi, vipTsi, swapMinionTsi})
    if (icon) icon->SetEnable(false);
}

void HomeWinstreakModule::OnDestroy() { punch_.Kill(); }

void HomeWinstreakModule::InstantUpdateStreakIcon() {
  const WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store) return;
  // Recorded even when the label is left empty, because ie_WaitForOther later compares this value
  // with 0.
  recordedStreak = store->GetSubProgressAndCost(-1).first;
  if (streakNum) streakNum->text = store->IsOutLevel() ? std::string() : std::to_string(recordedStreak);
  // A killed punch can leave the text part-way through its scaling, so the scale is put back to 1
  // afterwards.
  punch_.Kill();
  if (streakTextRect) streakTextRect->SetLocalScale({1, 1, 1});
}

// Needs a live store: CheckWinStreakPop has tested it before calling.
bool HomeWinstreakModule::GrantGift(Check& check) {
  WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store->IsEnoughStreak()) return false;
  const int p = store->GetCurrentCheckPointIndex(-1);
  auto& gifts = store->gameData.giftState;
  // Index 0 is not a rewarded checkpoint, and a flag already set means its gifts were granted, so
  // later home checks stop here.
  if (p <= 0 || static_cast<size_t>(p) >= gifts.size() || gifts[static_cast<size_t>(p)]) return false;
  if (FirebaseManager::Ins) {
    FirebaseManager::Ins->g_winstreak_complete(p);
    // With four entries in giftState, reaching p = 2 logs the start of 3, while p = 3 logs
    // completion only, since 4 is past the end.
    if (static_cast<size_t>(p) + 1 < gifts.size()) FirebaseManager::Ins->g_winstreak_start_checkpoint(p + 1);
  }
  gifts[static_cast<size_t>(p)] = true;
  check.bundles.clear();
  if (static_cast<size_t>(p) < store->rewardBundlesList.size())
    check.bundles = store->rewardBundlesList[static_cast<size_t>(p)].list;
  for (const RewardBundle& b : check.bundles) store->PendingRewardBundle(b);
  check.hasClaim = true;
  check.chestIndex = p - 1;
  IsClaimStuff = true;
  return true;
}

void HomeWinstreakModule::CheckWinStreakPop(std::vector<CanvasHome::ArrivalRoutine>& stuffShowList) {
  WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store) return;
  Check check;
  engine::TimeSpan left;
  check.isNewSeason = store->IsTimeForStreak(left, false) && store->IsNewStreakSession();
  check.isWin = store->IsJustIncreaseStreak;
  check.isLose = store->IsJustLose;
  check.isUpdateIcon = (check.isWin || check.isLose) && !check.isNewSeason && !store->IsOutLevel();
  // The flags are already copied into check, so everything below works from the copy and not from
  // the store.
  store->ResetFlag();
  // Stored here so that the early returns also leave a record, then again once GrantGift has
  // filled in the claim.
  lastCheck_ = check;
  if (!store->IsTimeForStreak(left, true)) {
    if (iconObject) iconObject->SetActive(false);
    CanvasHome::CheckRightIconPosStatic();
    return;
  }
  if (!store->IsStreakUnlock()) {
    if (iconObject) iconObject->SetActive(true);
    if (iconUnlockTextObject) iconUnlockTextObject->SetActive(true);
    if (iconTimeObject) iconTimeObject->SetActive(false);
    ShowUnlockLevel();  // showing the label translates it again: the level goes back in
    return;
  }
  // For a new season the icon's active state is left alone here; ie_PopNewSeason repeats this
  // check after opening the season pop-up.
  if (iconObject && !check.isNewSeason) iconObject->SetActive(true);
  if (iconTimeObject) iconTimeObject->SetActive(true);
  if (iconUnlockTextObject) iconUnlockTextObject->SetActive(false);
  CanvasHome::CheckRightIconPosStatic();
  GrantGift(check);
  lastCheck_ = check;
  // When an animation is due, the old number and recordedStreak stay in place until AnimateIcon
  // changes them along with the effect.
  if (!check.isUpdateIcon) InstantUpdateStreakIcon();
  engine::Ref<HomeWinstreakModule> self(this);
  stuffShowList.emplace_back([self, check] { return ie_WaitForOther(self, check); });
}

void HomeWinstreakModule::AnimateIcon(const Check& check) {
  const WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store) return;
  engine::ParticleSystem* effect = (check.isLose ? decreaseStreakEffect : increaseStreakEffect).get();
  if (effect) effect->Play();
  if (AudioManager::ins) AudioManager::ins->PlaySound(check.isLose ? SoundType::TextDown : SoundType::TextUp);
  recordedStreak = store->GetSubProgressAndCost(-1).first;
  int shown = recordedStreak;
  const int p = store->GetCurrentCheckPointIndex(-1);
  // A just-completed segment shows its full length instead of the progress read above: with
  // checkpoints 0, 3, 8 and p = 2 the icon shows 8 - 3 = 5.
  if (IsClaimStuff && p > 0)
    shown = store->checkPoints[static_cast<size_t>(p)] - store->checkPoints[static_cast<size_t>(p) - 1];
  if (streakNum) streakNum->text = std::to_string(shown);
  punch_.Kill();
  if (streakTextRect) {
    streakTextRect->SetLocalScale({1, 1, 1});
    punch_ = engine::Tweens::PunchScale(streakTextRect.get(), {0.82f, 0.82f, 0.82f}, 0.986f, 1, 1.0f).SetEase(popCurve);
  }
}

// Both parameters are taken by value, so the coroutine frame keeps its own claim data across the
// waits.
engine::Routine HomeWinstreakModule::ie_WaitForOther(engine::Ref<HomeWinstreakModule> self, Check check) {
  UIManager::OpenUI<CanvasBlockage>();
  // A loss that finds the recorded number already at 0 has no drop to show, so the effect and its
  // 1.58 s of waiting are skipped.
  if (check.isUpdateIcon && !(check.isLose && self && self->recordedStreak == 0)) {
    engine::WaitForSeconds before(0.32f);
    co_await before;
    if (!self) co_return;
    self->AnimateIcon(check);
    engine::WaitForSeconds after(1.26f);
    co_await after;
    if (!self) co_return;
  }
  UIManager::CloseUI<CanvasBlockage>();
  if (check.hasClaim)
    if (CanvasWinstreak* board = UIManager::OpenUI<CanvasWinstreak>()) board->PopClaim(check.bundles, check.chestIndex);
  if (check.isNewSeason) {
    if (!self) co_return;
    // Awaited as a nested coroutine, so the season pop-up has been opened before the waits below
    // look at IsOpen.
    engine::Coroutine season = self->StartCoroutine(ie_PopNewSeason(self));
    co_await season;
  }
  engine::NextFrame frame;
  co_await frame;
  engine::WaitWhile startOpen([] { return CanvasWinstreakStart::IsOpen; });
  co_await startOpen;
  engine::NextFrame frame2;
  co_await frame2;
  // The board is waited for last, so one opened while the season pop-up was showing still holds
  // this routine.
  engine::WaitWhile boardOpen([] { return CanvasWinstreak::IsOpen; });
  co_await boardOpen;
}

engine::Routine HomeWinstreakModule::ie_PopNewSeason(engine::Ref<HomeWinstreakModule> self) {
  // The claim may have just opened the board, and the season pop-up must not cover it.
  engine::WaitWhile boardOpen([] { return CanvasWinstreak::IsOpen; });
  co_await boardOpen;
  if (!self) co_return;
  UIManager::OpenUI<CanvasWinstreakStart>();
  // The repeated check is wanted for its effect on the icon and store; the routine it appends is
  // dropped with this list and never started.
  std::vector<CanvasHome::ArrivalRoutine> unplayed;
  self->CheckWinStreakPop(unplayed);
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_winstreak_start_checkpoint(1);
}
