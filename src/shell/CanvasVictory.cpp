/*
 * Books a win into the progress and event stores on opening, then waits for one of two buttons to
 * pay the gold and leave. GetReward supplies both the figures displayed and the amount credited
 * later, so the two agree while the hardness and campaign stay the same. CheckNextButton decides
 * whether Next stands alone or follows the advertisement button, which ShowCaseRoutine animates.
 * The canvas group's interactable flag acts as the lock that keeps a second tap from paying again.
 * Both exits end in LeaveLevel, which relies on the level having been advanced during opening.
 */
#include "shell/CanvasVictory.h"

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "features/CarRaceDataFragment.h"
#include "features/PuzzleBreakDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/GrandManager.h"

namespace {

// Seconds between crediting the gold and asking for the interstitial, shared by both exits. The
// gold splash is started at the beginning of this interval.
constexpr float kLeaveDelay = 1.32f;

bool IsIapCamp() { return GrandManager::ins && GrandManager::ins->IsIapCamp(); }

bool IsBabySit() { return LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel(); }

void PopGold() {
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get())
    bar->PopItemStuff(FloatingEffectType::GoldSplash, 0, 0);
}

}  // namespace

void CanvasVictory::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasVictory> self(this);
  // Connects a button to a member function. The click is dropped when the screen is gone or its
  // canvas group is locked; without a group, clicks count as allowed. A missing object or Button
  // component is skipped.
  auto wire = [self](engine::GameObject* button, void (CanvasVictory::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self && (!self->canvasGroup || self->canvasGroup->interactable)) (self.get()->*handler)();
      };
  };
  wire(nextButtonObject.get(), &CanvasVictory::OnClickNext);
  wire(moreRewardButtonObject.get(), &CanvasVictory::OnClickMoreReward);
  // Connected separately because the handler needs the button itself as an argument. This click
  // does not test the canvas group.
  if (auto* b = normalIapButtonPro ? normalIapButtonPro->gameObject()->GetComponent<engine::Button>() : nullptr) {
    b->onClick += [self] {
      if (self) self->OnClickRemoveAds(self->normalIapButtonPro.get());
    };
  }
}

// Computed anew on every call instead of being stored, so it needs the played lot to be still
// present when the gold is credited. With no lot the map counts as Easy. For a hard map outside
// the purchase campaign it gives 20, so the advertisement button reads 40 and MoreRewardRoutine
// credits 40.
int CanvasVictory::GetReward() const {
  using Game::Scripts::Bus::BusMapHardness;
  using Game::Scripts::Bus::ParkingLot;
  const BusMapHardness hardness = ParkingLot::cur ? ParkingLot::cur->MapHardness : BusMapHardness::Easy;
  if (IsIapCamp()) {
    // The default-constructed prize stands in when the remote table has not been loaded.
    ConfigHolder::WinTicketPrizeForIapCampConfigData prize;
    if (ConfigHolder::cur && ConfigHolder::cur->winTicketPrizeForIapCamp.config)
      prize = *ConfigHolder::cur->winTicketPrizeForIapCamp.config;
    switch (hardness) {
      case BusMapHardness::Easy:
        return prize.normalTicket;
      case BusMapHardness::Hard:
        return prize.hardTicket;
      case BusMapHardness::SuperHard:
        return prize.superHardTicket;
    }
  }
  switch (hardness) {
    case BusMapHardness::Easy:
      return Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->goldPerWin : 10;
    case BusMapHardness::Hard:
      return 20;
    case BusMapHardness::SuperHard:
      return 30;
  }
  // Reached only by a hardness value that matches no case. For a campaign player such a value
  // first drops out of the campaign switch, then out of this one.
  engine::Debug::LogError("Victory: unknown map hardness; no reward");
  return 0;
}

// The order matters: the level text is filled before AscendLevel, while the button choice comes
// after it. The stores are optional, and a missing one just skips its step.
void CanvasVictory::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  SetInteractable(true);
  CheckNoAdsOffer(true);
  if (DataManager::ins) DataManager::ins->LogComplete();
  const int reward = GetReward();
  if (levelText && LevelDataFragment::cur)
    levelText->SetAllParam(std::to_string(LevelDataFragment::cur->GetFireBaseLevel()), "");
  if (rewardText) rewardText->text = std::to_string(reward);
  if (adsButtonText) adsButtonText->text = std::to_string(2 * reward);
  if (CanvasFloatingStuff* bar = UIManager::OpenUI<CanvasFloatingStuff>()) bar->SetHighLightGold(true);
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Win);
  if (FirebaseManager::Ins) FirebaseManager::Ins->CheckDayPlayed();
  AppsflyerEventRegister::pass_level();
  // From here on the level store answers for the next level. CheckNextButton subtracts one to get
  // back to the level just won, and LeaveLevel uses the new state to decide where to go.
  if (LevelDataFragment::cur) LevelDataFragment::cur->AscendLevel();
  if (WinstreakDataFragment* streak = WinstreakDataFragment::cur.get()) {
    streak->InCreaseStreak();
    streak->IsJustIncreaseStreak = true;
    streak->IsJustLose = false;
  }
  // A win while the jigsaw event runs earns one puzzle piece.
  if (PuzzleBreakDataFragment* puzzle = PuzzleBreakDataFragment::cur.get()) {
    engine::TimeSpan left;
    if (puzzle->CheckEventAvailable(left)) puzzle->AddPuzzlePiece();
  }
  // A win adds a point to the player in a running car race and space mission.
  if (CarRaceDataFragment* race = CarRaceDataFragment::cur.get(); race && race->AddPlayerPoint()) race->Save();
  if (SpaceMissionDataFragment* space = SpaceMissionDataFragment::cur.get(); space && space->AddPlayerPoint())
    space->Save();
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->OnUserWin();
  if (OceanOdysseyDataFragment::cur) {
    using Game::Scripts::Bus::BusMapHardness;
    using Game::Scripts::Bus::ParkingLot;
    // Hard and super-hard maps both report 2 to the event, an easy map or a missing lot reports 1.
    const bool hard = ParkingLot::cur && ParkingLot::cur->MapHardness != BusMapHardness::Easy;
    OceanOdysseyDataFragment::cur->OnUserWin(hard ? 2 : 1);
  }
  if (EngagementDataFragment::cur) EngagementDataFragment::cur->AddPlayedLevel();
  // These kill-app flags are lowered while the screen opens, not when the player leaves, so they
  // are already down however long the screen stays up. The two event stores have received their
  // OnUserWin by this point.
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->gameData.shouldDefeatOnKillApp = false;
  if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->data().shouldTakeLiveOnKillApp = false;
  if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get())
    wallet->gameData.shouldTakeLiveOnKillApp = false;
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->gameData.shouldClearTreasureOnKillApp = false;
  if (TravelOfferDataFragment::cur) TravelOfferDataFragment::cur->MarkLevelPassed();
  if (normalRewardBoardObject) normalRewardBoardObject->SetActive(true);
  CheckNextButton();
  // A win ends the run of losses that CanvasWarning extends through AddConsecutiveLose.
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->SetConsecutiveLoseNum(0);
  UIManager::CloseUI<CanvasOfferRemoveAdsPack>();
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get()) {
    bar->SetHighLightGold(true);
    bar->ShowLiveRect(false);
    CanvasFloatingStuff::SetPlusIcon(false);
  }
  // Resetting after CheckNextButton is still in time, because ShowCaseRoutine reads the flag only
  // after its one-second wait.
  isGetAdsReward = false;
  if (wellDoneAnim) {
    if (engine::AnimationState* state = wellDoneAnim->animationState()) state->ClearTracks();
    engine::Ref<CanvasVictory> self(this);
    // Killing the earlier delay keeps a quick reopening from starting the animation twice.
    wellDoneDelay_.Kill();
    wellDoneDelay_ = engine::Tweens::DelayedCall(0.1f, [self] {
      engine::AnimationState* state = self && self->wellDoneAnim ? self->wellDoneAnim->animationState() : nullptr;
      if (state) state->SetAnimation(0, self->wellDoneBasic, false);
    });
  }
}

// Stops the work that could still act on a closed screen, namely the delayed animation and the
// button showcase, and gives the shared top bar back its usual look.
void CanvasVictory::OnCloseCanvas() {
  wellDoneDelay_.Kill();
  if (showCase_) StopCoroutine(showCase_);
  showCase_ = {};
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get()) {
    bar->SetHighLightGold(false);
    bar->ShowLiveRect(true);
    CanvasFloatingStuff::SetPlusIconDefault();
  }
}

// Hides or shows the offer from the current state, so it can be called again at any time. The
// argument limits the impression record to the opening; the check after a purchase passes false
// and records nothing. A missing game manager counts as not hiding the offer.
void CanvasVictory::CheckNoAdsOffer(bool isCheckOnOpen) {
  const GrandManager* gm = GrandManager::ins.get();
  // A store that has not priced the product leaves no pack to show: the offer stays closed.
  const bool priced = normalIapButtonPro && IAPPrime::ins && IAPPrime::ins->initialized &&
                      !IAPPrime::ins->GetLocalPrice(normalIapButtonPro->id).empty();
  const bool show = priced && !AdsManager::isNoAds &&
                    !(gm && (gm->IsHideAdsPack() || gm->IsHideAdsOfferInHomeAndVictory())) && !IsBabySit();
  if (noAdsOfferObject) noAdsOfferObject->SetActive(show);
  if (show && isCheckOnOpen && noAdsOfferObject && normalIapButtonPro && IAPPackShowEventHandler::cur)
    IAPPackShowEventHandler::cur->MarkIapShow(noAdsOfferObject.get(), "ingame_victory", "pack", "ingame_victory_popup",
                                              normalIapButtonPro->id);
}

void CanvasVictory::OnClickRemoveAds(IAPButtonPro* button) {
  AudioManager::Click();
  if (!button) return;
  engine::Ref<CanvasVictory> self(this);
  // The purchase may outlast the screen, so the callback tests its reference before checking the
  // offer again.
  IAPPrime::Buy(button->id, "VICTORY_NO_ADS", [self] {
    if (self) self->CheckNoAdsOffer(false);
  });
}

// Chooses between Next alone and the advertisement showcase. A baby-sit level gets Next alone.
// Players outside the purchase campaign get the showcase, as do campaign players when the ads
// switch is on. Other campaign players get it only on levels in the remote watch-ads list.
void CanvasVictory::CheckNextButton() {
  auto nextOnly = [this] {
    if (moreRewardButtonObject) moreRewardButtonObject->SetActive(false);
    if (nextButtonObject) nextButtonObject->SetActive(true);
    if (nextButtonRect) nextButtonRect->SetAnchoredPosition(nextTargetPos);
  };
  if (IsBabySit()) return nextOnly();
  const bool showAds = AdsManager::Ins && AdsManager::Ins->IsShowAdsRwButtonOnVictoryForIapCamp;
  if (!IsIapCamp() || showAds) return ShowCaseButton();
  // The level has already been advanced in OnOpenCanvas, hence the subtraction: when GetLevelIndex
  // returns 8, the list is asked about 7. Without a level store it is asked about -1.
  const int index = LevelDataFragment::cur ? LevelDataFragment::cur->GetLevelIndex() - 1 : -1;
  if (ConfigHolder::cur && ConfigHolder::cur->levelWatchAdsForIapCamp.config &&
      ConfigHolder::cur->levelWatchAdsForIapCamp.config->IsWatchAdsLevel(index))
    return ShowCaseButton();
  nextOnly();
}

// Puts the advertisement button alone at its target position first; Next joins it later in the
// routine. An earlier run is stopped so that two routines cannot move the same buttons.
void CanvasVictory::ShowCaseButton() {
  if (moreRewardButtonObject) moreRewardButtonObject->SetActive(true);
  if (moreRewardButtonRect) moreRewardButtonRect->SetAnchoredPosition(moreTargetPos);
  if (nextButtonObject) nextButtonObject->SetActive(false);
  if (showCase_) StopCoroutine(showCase_);
  showCase_ = StartCoroutine(ShowCaseRoutine());
}

// Waits one second, then slides both buttons apart over 0.32 s. With the default positions they
// start together at x 0, and Next ends at -200 while the advertisement button ends at 200. Input
// is locked during the slide because the buttons overlap at its start.
engine::Routine CanvasVictory::ShowCaseRoutine() {
  engine::Ref<CanvasVictory> self(this);
  engine::WaitForSeconds wait(1.0f);
  co_await wait;
  // Once the advertisement has paid out, MoreRewardRoutine owns the exit. Going on would unlock
  // the buttons at the end of the slide and let Next credit the gold as well.
  if (!self || self->isGetAdsReward) co_return;
  self->SetInteractable(false);
  if (self->nextButtonObject) self->nextButtonObject->SetActive(true);
  if (self->nextButtonRect) self->nextButtonRect->SetAnchoredPosition(self->nextTargetPos);
  if (self->moreRewardButtonRect) engine::Tweens::AnchorPos(self->moreRewardButtonRect.get(), self->moreRootPos, 0.32f);
  engine::Tween slide;
  if (self->nextButtonRect) slide = engine::Tweens::AnchorPos(self->nextButtonRect.get(), self->nextRootPos, 0.32f);
  engine::WaitForSeconds slideTime(0.32f);
  co_await slideTime;
  if (!self) co_return;
  self->SetInteractable(true);
}

void CanvasVictory::SetInteractable(bool on) {
  if (canvasGroup) canvasGroup->interactable = on;
}

// Asks about the level after the win, since AscendLevel ran on opening. Winning the last baby-sit
// level therefore leads home. It uses no screen state, so the interstitial callback can call it
// without a reference to the screen.
void CanvasVictory::LeaveLevel() {
  if (!GrandManager::ins) return;
  if (IsBabySit())
    GrandManager::ins->InToGame();
  else
    GrandManager::ins->IntoHome();
}

// The lock comes before the credit, so a second tap during the leave delay cannot add the gold
// again. It is not lifted here; opening the screen again does that.
void CanvasVictory::OnClickNext() {
  AudioManager::Click();
  SetInteractable(false);
  if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get()) wallet->AddGold(GetReward(), "WIN", false);
  PopGold();
  Timer::Schedule(this, kLeaveDelay, [] {
    if (GrandManager::ins) GrandManager::ins->RequireInter(false, "WIN_NEXT", [] { LeaveLevel(); });
  });
}

// Locks the screen while the advertisement is requested. It is unlocked again when there is no ads
// manager or when the second callback runs; after a payout it stays locked until the level is
// left.
void CanvasVictory::OnClickMoreReward() {
  AudioManager::Click();
  SetInteractable(false);
  if (!AdsManager::Ins) {
    SetInteractable(true);
    return;
  }
  engine::Ref<CanvasVictory> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "VICTORY_BONUS",
      [self] {
        if (!self) return;
        self->StartCoroutine(self->MoreRewardRoutine());
        self->isGetAdsReward = true;
        if (FirebaseManager::Ins) FirebaseManager::Ins->Check_x2_reward_count(false);
      },
      [self] {
        if (self) self->SetInteractable(true);
      });
}

// Fixes the doubled amount before the first suspension, so a later change of lot or campaign
// cannot alter it: a reward of 30 becomes 60. Each resumption tests the screen reference before
// going on.
engine::Routine CanvasVictory::MoreRewardRoutine() {
  engine::Ref<CanvasVictory> self(this);
  const int amount = 2 * GetReward();
  for (int i = 0; i < 4; ++i) {
    co_yield nullptr;
    if (!self) co_return;
  }
  if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get()) wallet->AddGold(amount, "WIN_MORE", false);
  PopGold();
  engine::WaitForSeconds wait(kLeaveDelay);
  co_await wait;
  if (!self) co_return;
  if (GrandManager::ins) GrandManager::ins->RequireInter(false, "WIN_MORE_RW", [] { LeaveLevel(); });
}
