/*
 * Offers one booster, chosen by currentFlag (0 refresh, 1 clear, 2 sort), for gold or for a
 * rewarded advertisement. SetupPanel must run first: it stores the index that the price, the board
 * check, the purchase and the claim all read later. Both buy buttons pass CanUseNow before
 * anything is paid, then meet in ProcessPurchase, which applies the booster and closes the pop-up.
 * In tutorial mode SetupPanel itself grants the boosters.
 */
#include "shell/CanvasEmergencyBooster.h"

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsRewardPossibleForThatCamp.h"
#include "monetisation/CanvasIapShop.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasVictory.h"
#include "shell/GrandManager.h"

namespace {

using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::TransportCenter;

// Indexed by currentFlag, so the order must match the cases in ProcessPurchase.
const char* kAdsNames[3] = {"REFRESH", "CLEAR", "SORT"};

}  // namespace

void CanvasEmergencyBooster::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasEmergencyBooster> self(this);
  // A missing button object or Button component is skipped. The handler tests its reference, so a
  // click after this screen is destroyed does nothing.
  auto wire = [self](engine::GameObject* button, void (CanvasEmergencyBooster::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(exitButtonObject.get(), &CanvasEmergencyBooster::OnClickExit);
  wire(goldButtonObject.get(), &CanvasEmergencyBooster::OnClickBuyGold);
  wire(adsButtonObject.get(), &CanvasEmergencyBooster::OnClickBuysAds);
  wire(claimButtonObject.get(), &CanvasEmergencyBooster::OnClickClaim);
}

void CanvasEmergencyBooster::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  // The money bar is opened with the pop-up, lives hidden, and is taken down again in
  // OnCloseCanvas.
  if (CanvasFloatingStuff* bar = UIManager::OpenUI<CanvasFloatingStuff>()) bar->ShowLiveRect(false);
}

void CanvasEmergencyBooster::OnCloseCanvas() {
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get()) {
    bar->NukePopMoney();
    bar->Close();
  }
}

void CanvasEmergencyBooster::Update() {
  // Polled on each update; a missing GrandManager also counts as a finished level.
  const bool levelOver = !GrandManager::ins || !GrandManager::ins->IsGame ||
                         UIManager::IsUICanvasOpened<CanvasVictory>() || UIManager::IsUICanvasOpened<CanvasLose>();
  if (levelOver) Close();
}

int CanvasEmergencyBooster::GetPrice(int index) {
  const ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return 0;
  switch (index) {
    case 0:
      return wallet->SwapCarPrice();
    case 1:
      return wallet->VipBusPrice();
    case 2:
      return wallet->SwapMinionPrice();
    default:
      // Without a wallet the price is 0 with no message; an unknown index also gives 0 but is
      // logged.
      engine::Debug::LogError("Booster pop-up: no price for booster " + std::to_string(index));
      return 0;
  }
}

void CanvasEmergencyBooster::SetupPanel(int index, bool isTut) {
  currentFlag = index;
  for (size_t i = 0; i < 3; ++i) {
    if (boosterInfoBoards[i]) boosterInfoBoards[i]->SetActive(static_cast<int>(i) == index);
    if (boosterNameTextObjects[i]) boosterNameTextObjects[i]->SetActive(static_cast<int>(i) == index);
  }
  const GrandManager* gm = GrandManager::ins.get();
  // These counters rise in ProcessPurchase only for boosters paid by advertisement, so gold
  // purchases do not use up the allowance. An index other than 0 or 1 reads the sort values.
  const int used = !gm ? 0 : index == 0 ? gm->RefreshUsedNum : index == 1 ? gm->ClearUsedNum : gm->SortUsedNum;
  const int allowance = !gm          ? 2
                        : index == 0 ? gm->adsConfig.numRefreshRw
                        : index == 1 ? gm->adsConfig.numClearRw
                                     : gm->adsConfig.numSortRw;
  // With an allowance of 2, the button shows at 0 or 1 used and disappears at 2, since 2 < 2
  // fails. Without a GrandManager the allowance is 2 and the used count 0.
  const bool ads = used < allowance && AdsRewardPossibleForThatCamp::CheckIfAdsAble() && AdsManager::Ins &&
                   AdsManager::Ins->IsShowAdsRwButton;
  if (adsButtonObject) adsButtonObject->SetActive(ads);
  // Beside the advertisement button the gold button stands at goldButtonRootPos (200, 0 by
  // default); alone it moves to goldButtonTargetPos (0, 0).
  if (goldButtonRect) goldButtonRect->SetAnchoredPosition(ads ? goldButtonRootPos : goldButtonTargetPos);
  if (priceText) priceText->text = std::to_string(GetPrice(index)) + priceSuffix;
  if (normBottomObject) normBottomObject->SetActive(!isTut);
  if (exitButtonObject) exitButtonObject->SetActive(!isTut);
  if (tutBottomObject) tutBottomObject->SetActive(isTut);
  // From here on the call changes player data. Nothing below tests whether the tutorial was
  // already shown, so each call with isTut credits the starting count again; call it once per
  // tutorial.
  if (!isTut) return;
  LevelDataFragment* store = LevelDataFragment::cur.get();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  const StartResourcesConfig start = gm ? gm->resourcesConfig : StartResourcesConfig{};
  if (store) {
    if (index == 0) store->gameData.isSwapCarTutShowed = true;
    if (index == 1) store->gameData.isVipBusTutShowed = true;
    if (index == 2) store->gameData.isSwapMinionTutShowed = true;
    // The flag is saved before the wallet test, so the tutorial is marked as shown even when there
    // is no wallet to credit.
    store->Save();
  }
  if (!wallet) return;
  if (index == 0) wallet->AddRefresh(start.refresh, "TUT", false);
  if (index == 1) wallet->AddClear(start.clear, "TUT", false);
  if (index == 2) wallet->AddSort(start.sort, "TUT", false);
}

bool CanvasEmergencyBooster::CanUseNow() const {
  const TransportCenter* center = TransportCenter::cur.get();
  const BusStation* station = BusStation::cur.get();
  // The centre is tested first because the sort check below uses it. The clear booster needs only
  // this first condition; refresh and sort each have one more.
  if (!center || !center->IsTimeForBooster()) {
    engine::Debug::Log("Its not time for booster");
    CanvasGamePlay::PopCantRefreshNow();
    return false;
  }
  if (currentFlag == 2 && center->IsNoCarOnDuty()) {
    CanvasGamePlay::PopNoCarToSort();
    return false;
  }
  if (currentFlag == 0 && (!station || station->groundBus.empty())) {
    CanvasGamePlay::PopCantRefreshNow();
    return false;
  }
  return true;
}

void CanvasEmergencyBooster::OnClickBuyGold() {
  AudioManager::Click();
  if (!CanUseNow()) return;
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  const int price = GetPrice(currentFlag);
  // Gold equal to the price is enough. When short, the notice appears 96 units above the gold
  // button, the shop opens and nothing is deducted.
  if (wallet->Gold() < price) {
    if (CanvasFloatingStuff::cur && goldButtonRect) {
      engine::Vector2 p = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(
          goldButtonRect->position(), canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr);
      CanvasFloatingStuff::cur->PopMoneyShortage(p.x, p.y + 96.0f);
    }
    UIManager::OpenUI<CanvasIapShop>();
    return;
  }
  const auto& names = wallet->BoosterNames();
  const std::string name = currentFlag < static_cast<int>(names.size()) ? names[static_cast<size_t>(currentFlag)] : "";
  // The gold is taken before the booster is applied; CanUseNow has already passed in this same
  // click. An index beyond the name list leaves the name part of the placement empty.
  wallet->AddGold(-price, "EMERGENCY_BOOSTER_" + name, false);
  ProcessPurchase("BUY_WITH_TICKET", false);
}

void CanvasEmergencyBooster::OnClickBuysAds() {
  AudioManager::Click();
  // The range test protects the kAdsNames lookup below.
  if (!CanUseNow() || !AdsManager::Ins || currentFlag < 0 || currentFlag > 2) return;
  engine::Ref<CanvasEmergencyBooster> self(this);
  AdsManager::Ins->ShowRewardedAd(
      std::string("BOOSTER_ADS_") + kAdsNames[currentFlag],
      [self] {
        // The reward arrives later, when the pop-up may no longer exist. ProcessPurchase then
        // reads currentFlag as it stands at that moment, not as it was at the click.
        if (!self) return;
        self->ProcessPurchase("EMERGENCY_ADS", true);
        AdsRewardPossibleForThatCamp::MarkAdsRewardWatched();
      },
      nullptr);
}

void CanvasEmergencyBooster::ProcessPurchase(const std::string& placement, bool isAds) {
  // Analytics report level 1 when no level data is loaded.
  const int level = LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1;
  GrandManager* gm = GrandManager::ins.get();
  BusStation* station = BusStation::cur.get();
  FirebaseManager* fb = FirebaseManager::Ins.get();
  if (isAds) AppsflyerEventRegister::af_ads_reward_booster();
  switch (currentFlag) {
    case 0:
      if (fb) {
        fb->g_gameplay_earn_booster("REFRESH", placement, 1);
        fb->g_gameplay_booster(level, "REFRESH");
      }
      // Refresh and sort act on the board directly and leave the wallet count alone; only the
      // clear booster passes through the wallet.
      if (station) station->BoosterUltraRandomColor();
      if (isAds && gm) gm->RefreshUsedNum += 1;
      break;
    case 1:
      // The station spends it once the player picks a vehicle; with the VIP slot taken it stays in
      // the wallet.
      if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->AddClear(1, placement, false);
      // The credit above comes first, so the booster is already in the wallet when the station
      // starts the pick.
      if (station && station->IsVipBusAble()) station->BoosterVipBus();
      if (isAds && gm) gm->ClearUsedNum += 1;
      break;
    case 2:
      if (station) station->BoosterMinionsMix();
      if (fb) {
        fb->g_gameplay_earn_booster("SORT", placement, 1);
        fb->g_gameplay_booster(level, "SORT");
      }
      if (isAds && gm) gm->SortUsedNum += 1;
      break;
    default:
      break;
  }
  Close();
}

void CanvasEmergencyBooster::OnClickClaim() {
  AudioManager::Click();
  // Adds nothing to the wallet: SetupPanel credited the boosters when the tutorial panel was set
  // up.
  if (CanvasGamePlay::cur) CanvasGamePlay::cur->UnlockBooster(currentFlag);
  Close();
}

void CanvasEmergencyBooster::OnClickExit() {
  AudioManager::Click();
  Close();
}
