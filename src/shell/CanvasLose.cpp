/*
 * Runs the screen that follows a lost level. Awake binds the buttons, OnOpenCanvas lays out the
 * offers for this loss, and the click handlers lead either to Revive or, through the queued
 * warnings, to PopSecond. Gold revives finish at once; ads, purchases and RequireInter carry on in
 * callbacks that look the singletons up again or test a Ref to the screen. The price and the ad
 * offer depend on ReviveWithTicketNum and LoseNumInOneGo in GrandManager, so the point where each
 * is raised matters. hasShownWarning and isLossRecorded stop the giving-up steps from repeating.
 */
#include "shell/CanvasLose.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/HoldButtonSupreme.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/UIManager.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsRewardPossibleForThatCamp.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "passengers/TransportCenter.h"
#include "player/CanvasMoreLiveIngame.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/GrandManager.h"

namespace {

std::string LevelText() {
  return std::to_string(LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1);
}

// Shared end of the gold and ad paths. The screen closes even when there is no TransportCenter to
// revive.
void Revive(CanvasLose* screen) {
  if (Game::Scripts::Bus::TransportCenter::cur) Game::Scripts::Bus::TransportCenter::cur->ReviveTransport();
  screen->Close();
}

}  // namespace

void CanvasLose::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasLose> self(this);
  // Binds a handler without arguments. An absent object or one without a Button is skipped, so a
  // scene may leave buttons out. The stored click handler outlives this call, so it keeps a Ref
  // and tests it instead of holding a bare this.
  auto wire = [self](engine::GameObject* button, void (CanvasLose::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(goldReviveButtonObject.get(), &CanvasLose::OnClickReviveGold);
  wire(adsReviveButtonObject.get(), &CanvasLose::OnClickRevive);
  // The pack handlers take the button as an argument, so wire cannot bind them. The button is read
  // from the screen at click time, which means the id bought is that of the button assigned then.
  if (auto* b = normalPackIapButton ? normalPackIapButton->gameObject()->GetComponent<engine::Button>() : nullptr) {
    b->onClick += [self] {
      if (self) self->OnClickRevivePack(self->normalPackIapButton.get());
    };
  }
  if (auto* b = extraPackIapButton ? extraPackIapButton->gameObject()->GetComponent<engine::Button>() : nullptr) {
    b->onClick += [self] {
      if (self) self->OnClickExtraRevivePack(self->extraPackIapButton.get());
    };
  }
  wire(exitButtonObject.get(), &CanvasLose::OnClickExit);
  wire(homeButtonObject.get(), &CanvasLose::OnClickBack);
  wire(retryButtonObject.get(), &CanvasLose::OnClickRetry);
  if (auto* look = lookBoardObject ? lookBoardObject->GetComponent<HoldButtonSupreme>() : nullptr) {
    look->onPointerDown += [self] {
      if (self) self->OnHandTouchPanel();
    };
    look->onPointerUp += [self] {
      if (self) self->OnHAndReleasePanel();
    };
  }
}

void CanvasLose::OnHandTouchPanel() {
  // Stops the earlier fade first; a quick press and release would otherwise leave two tweens
  // driving the same alpha, one towards 0 and one towards 1.
  lookTween.Kill();
  if (grandCg) lookTween = engine::Tweens::GroupFade(grandCg.get(), 0.0f, 0.32f);
}

void CanvasLose::OnHAndReleasePanel() {
  lookTween.Kill();
  if (grandCg) lookTween = engine::Tweens::GroupFade(grandCg.get(), 1.0f, 0.32f);
}

// Starts from default tax values and a base of 150, each replaced when its config exists. For
// example, base 150, increaseNum 50 and two gold revives give 250, and a maxNum of 200 lowers that
// to 200. The sum is built in long long so that large config values cannot overflow int before the
// clamp to 0..kMaxGold.
int CanvasLose::GetReviveTicketNum() {
  ConfigHolder::ReviveTicketTax tax;
  if (ConfigHolder::cur && ConfigHolder::cur->reviveTicketTax.config) tax = *ConfigHolder::cur->reviveTicketTax.config;
  const int base = Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->goldPerRevive : 150;
  const int bought = GrandManager::ins ? GrandManager::ins->ReviveWithTicketNum : 0;
  const long long price = static_cast<long long>(base) + static_cast<long long>(tax.increaseNum) * bought;
  return static_cast<int>(std::clamp<long long>(std::min<long long>(tax.maxNum, price), 0, ConfigHolder::kMaxGold));
}

void CanvasLose::OnOpenCanvas() {
  // Both are reset on each opening, so that OnClickExit builds a fresh warning queue instead of
  // going on with an old one.
  pendingResourceWarnings.clear();
  hasShownWarning = false;
  UICanvasPrime::OnOpenCanvas();
  if (CanvasFloatingStuff* bar = UIManager::OpenUI<CanvasFloatingStuff>()) bar->ShowLiveRect(false);
  GrandManager* gm = GrandManager::ins.get();
  isNeedToNoffLoseStreak = WinstreakDataFragment::cur && WinstreakDataFragment::cur->IsNeedToNoffLoseStreak();
  if (!isReturning_) {
    isLossRecorded = false;
    // Must come before the ad check below, which compares this count with numReviveRw. With an
    // allowance of 1, the first loss gives 1 >= 1 and offers the ad; the second gives 1 >= 2 and
    // hides it.
    if (gm) gm->LoseNumInOneGo += 1;
  }
  if (firstPanelObject) firstPanelObject->SetActive(true);
  if (normalLoseBoard) normalLoseBoard->SetActive(true);
  if (secondPanelObject) secondPanelObject->SetActive(false);
  for (auto& w : warningResources)
    if (w) w->SetActive(false);
  if (go_AddSlotOnRevive) go_AddSlotOnRevive->SetActive(AdsManager::Ins && AdsManager::Ins->addSlotOnRevive);
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Lose);
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(true);
  if (reviveGoldText) reviveGoldText->text = "<sprite=0> " + std::to_string(GetReviveTicketNum());

  const int allowance = gm ? gm->adsConfig.numReviveRw : 1;
  const int losses = gm ? gm->LoseNumInOneGo : 1;
  const bool ads = allowance >= losses && AdsManager::Ins && AdsManager::Ins->IsShowAdsRwButton &&
                   AdsRewardPossibleForThatCamp::CheckIfAdsAble();
  if (adsReviveButtonObject) adsReviveButtonObject->SetActive(ads);
  // Without the ad button beside it, the gold button moves to its other position; the retry button
  // does the same below when Home is hidden.
  if (moneyButtonRect) moneyButtonRect->SetAnchoredPosition(ads ? moneyButtonRootPos : moneyButtonTargetPos);
  const bool babySit = LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel();
  if (homeButtonObject) homeButtonObject->SetActive(!babySit);
  if (retryButtonRect) retryButtonRect->SetAnchoredPosition(babySit ? retryTargetPos : retryRootPos);
  // The revive-pack offer: hidden below the last baby-sit level; shown, it records an impression.
  const int babySitLevel = AdsManager::Ins ? AdsManager::Ins->Babysit_Level : 4;
  // The comparison is strict: with the fallback of 4, level 3 hides the pack and level 4 shows it.
  // Without level data the pack is shown.
  const bool pack = !(LevelDataFragment::cur && LevelDataFragment::cur->gameData.level < babySitLevel);
  if (packObject) packObject->SetActive(pack);
  if (pack) SetOfferRoute(false);
  // A fade still running from an earlier press would overwrite the alpha set on the next line.
  lookTween.Kill();
  if (grandCg) grandCg->alpha = 1.0f;
  if (txt_Level) txt_Level->SetAllParam(LevelText(), "");
}

void CanvasLose::SetOfferRoute(bool isActive) {
  if (basePackRect) basePackRect->SetAnchoredPosition(isActive ? offerStartPos : offerShowPos);
  if (isActive) {
    if (offerCanvasGroup) offerCanvasGroup->interactable = true;
    return;
  }
  if (packObject && normalPackIapButton && IAPPackShowEventHandler::cur)
    IAPPackShowEventHandler::cur->MarkIapShow(gameObject(), "ingame_lose", "pack", "ingame_lose_popup",
                                              normalPackIapButton->id);
}

void CanvasLose::OnClickRevivePack(IAPButtonPro* button) {
  AudioManager::Click();
  if (button)
    IAPPrime::Buy(button->id, "LOSE_CANVAS", [] {
      if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->TriggerExtraRevivePack();
    });
}

void CanvasLose::OnClickExtraRevivePack(IAPButtonPro* button) {
  AudioManager::Click();
  if (button)
    IAPPrime::Buy(button->id, "LOSE_CANVAS", [] {
      if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->OnBuyExtraRevivePack();
    });
}

void CanvasLose::OnCloseCanvas() {
  lookTween.Kill();
  isExtraPackGroupActive = false;
  // Undoes what OnOpenCanvas did to the top bar. The bar is a separate canvas that other screens
  // open too, so a highlight or hidden lives left here would show up there.
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get()) {
    bar->SetHighLightGold(false);
    bar->NukePopMoney();
    bar->ShowLiveRect(true);
    bar->Close();
  }
}

void CanvasLose::ReturnToFinalPanel() {
  // OnOpenCanvas reads this flag during the OpenUI call, so it has to be set before and cleared
  // right after. While it is set, isLossRecorded keeps its value, and PopSecond then only switches
  // the panels.
  isReturning_ = true;
  CanvasLose* screen = UIManager::OpenUI<CanvasLose>();
  isReturning_ = false;
  if (screen) screen->PopSecond();
}

void CanvasLose::OnClickReviveGold() {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  // Read before ReviveWithTicketNum is raised, so the charge equals the price on the button. With
  // base 150 and increaseNum 50, the first revive costs 150 and the next one 200, unless maxNum is
  // lower.
  const int price = GetReviveTicketNum();
  if (wallet->Gold() < price) {
    if (CanvasFloatingStuff::cur && moneyButtonRect) {
      engine::Vector2 p = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(
          moneyButtonRect->position(), canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr);
      CanvasFloatingStuff::cur->PopMoneyShortage(p.x, p.y + 96.0f);
    }
    return;
  }
  if (GrandManager::ins) GrandManager::ins->ReviveWithTicketNum += 1;
  wallet->AddGold(-price, "LOSE_REVIVE", false);
  Revive(this);
  if (FirebaseManager::Ins) FirebaseManager::Ins->REVIVE_offer_popup(LevelText(), "REVIVE_OFFER", "ticket_spend");
}

void CanvasLose::OnClickRevive() {
  AudioManager::Click();
  if (!AdsManager::Ins) return;
  engine::Ref<CanvasLose> self(this);
  // Nothing is changed before the reward callback runs, so the last argument, the other callback,
  // can be null: there is no state to restore.
  AdsManager::Ins->ShowRewardedAd(
      "REVIVE",
      [self] {
        if (!self) return;
        Revive(self.get());
        AdsRewardPossibleForThatCamp::MarkAdsRewardWatched();
        if (FirebaseManager::Ins) FirebaseManager::Ins->REVIVE_offer_popup(LevelText(), "REVIVE_OFFER", "ads_reward");
        AppsflyerEventRegister::af_ads_reward_revive();
      },
      nullptr);
}

// Lives goes in unconditionally, so the queue is never empty when OnClickExit calls
// ShowNextWarning right afterwards. Warnings appear in the order they are pushed.
void CanvasLose::BuildPendingResourceWarnings() {
  pendingResourceWarnings.push_back(WarningResourceType::Lives);
  // The Rovi Zodod run that giving up ends.
  if (LavaQuestDataFragment::cur && LavaQuestDataFragment::cur->IsUserInprogress())
    pendingResourceWarnings.push_back(WarningResourceType::LavaQuest);
  // The Doduz Orezuva streak that giving up breaks.
  if (OceanOdysseyDataFragment::cur && OceanOdysseyDataFragment::cur->IsEventInprogress() &&
      OceanOdysseyDataFragment::cur->IsInStreak())
    pendingResourceWarnings.push_back(WarningResourceType::OceanOdyssey);
}

// Needs a non-empty queue, because front() on an empty deque is undefined; OnClickExit ensures
// this. The enum value is the index into warningResources, so the list must keep a place for
// UnlimitedLives (1) although it is never queued. An index past the end shows no board but still
// uses up a tap.
void CanvasLose::ShowNextWarning() {
  const WarningResourceType next = pendingResourceWarnings.front();
  pendingResourceWarnings.pop_front();
  for (auto& w : warningResources)
    if (w) w->SetActive(false);
  const auto index = static_cast<size_t>(next);
  if (index < warningResources.size() && warningResources[index]) warningResources[index]->SetActive(true);
}

void CanvasLose::OnClickExit() {
  AudioManager::Click();
  const bool unlimited = ResourcesDataFragment::cur && ResourcesDataFragment::cur->IsUnlimitedLivesActive();
  if (!unlimited) {
    // The flag tells a queue not yet built from one already used up. With LavaQuest in progress
    // and no OceanOdyssey streak, the first tap shows Lives, the second LavaQuest, and the third
    // reaches PopSecond.
    if (!hasShownWarning) {
      hasShownWarning = true;
      if (normalLoseBoard) normalLoseBoard->SetActive(false);
      BuildPendingResourceWarnings();
      ShowNextWarning();
      return;
    }
    if (!pendingResourceWarnings.empty()) {
      ShowNextWarning();
      return;
    }
  }
  PopSecond();
  if (FirebaseManager::Ins) FirebaseManager::Ins->REVIVE_offer_popup(LevelText(), "REVIVE_OFFER", "lose");
}

void CanvasLose::PopSecond() {
  if (firstPanelObject) firstPanelObject->SetActive(false);
  if (secondPanelObject) secondPanelObject->SetActive(true);
  // Checked after the panels are switched, so a repeated call still shows the final panel without
  // logging the failure or reporting the defeats again.
  if (isLossRecorded) return;
  isLossRecorded = true;
  if (DataManager::ins) DataManager::ins->LogFail(LoseType);
  LavaQuestDefeat();
  OceanOdysseyDefeat();
  StreakBackToCheckPoint();
  BuyingPackDataFragment::AddConsecutiveLose();
}

void CanvasLose::OnClickBack() {
  AudioManager::Click();
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
  if (!GrandManager::ins) return;
  // The callback captures nothing from the screen and tests each singleton again, because it may
  // run after this handler has returned. The life is taken there, not at the tap.
  GrandManager::ins->RequireInter(true, "LOSE_BACK", [] {
    if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->AddLives(-1, "LOSE_BACK", false);
    if (GrandManager::ins) GrandManager::ins->IntoHome();
  });
}

void CanvasLose::OnClickRetry() {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  auto toLivesDialog = [this] {
    Close();
    UIManager::OpenUI<CanvasMoreLiveIngame>();
  };
  if (!wallet->IsLivesExits()) return toLivesDialog();
  wallet->AddLives(-1, "RETRY", false);
  if (!wallet->IsLivesExits()) return toLivesDialog();
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
  if (!GrandManager::ins) return;
  GrandManager::ins->RequireInter(true, "SETTING_REPLAY", [] {
    if (Game::Scripts::Bus::LineupArea::cur) Game::Scripts::Bus::LineupArea::cur->RecallAll(false);
    if (Game::Scripts::Bus::Conveyor::cur) Game::Scripts::Bus::Conveyor::cur->RecallAll(false);
    BuyingPackDataFragment::AddConsecutiveLose();
    LavaQuestDefeat();
    if (GrandManager::ins) GrandManager::ins->InToGame();
  });
}
