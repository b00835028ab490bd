/*
 * Drives the weekly contest tab as a cycle: LoadJoinWeekly starts the load routine, the routine
 * leads to HandleThings, and HandleThings picks the group and the sub-panel from the store's
 * cached reply. The join, claim and continue handlers change the store first, clear isEverHandle
 * and then load again, directly or once the claim command completes. isClickable lets one load run
 * at a time, and isEverHandle tells the routine whether the tab still has to be filled after the
 * prepare. Callbacks that can outlive the panel hold a Ref and test it before use.
 */
#include "server/UILeaderboardWeeklyPanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/Timer.h"
#include "player/ResourcesDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "services/FirebaseManager.h"

using engine::Ref;
using engine::Routine;

namespace {

void SetActive(const Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void Sound(SoundType type) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(type);
}

}  // namespace

struct WeeklyPanelLoad {
  static Routine Run(Ref<UILeaderboardWeeklyPanel> self) {
    if (!self) co_return;
    // HandleThings switches a sub-panel on but hides none, so all of them are cleared before each
    // load.
    self->ShutAllPanel();
    if (LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get()) {
      Routine prepare = store->PrepareWeeklyLeaderboardData(
          self->loadingObject,
          [self] {
            if (self) self->HandleThings();
          },
          [self] {
            if (self) SetActive(self->retryObject, true);
          });
      co_await std::move(prepare);
    }
    // The panel can be destroyed while the prepare is awaited, so the Ref is tested again before
    // its fields are touched.
    if (!self) co_return;
    self->isClickable = true;
    // Covers a load in which the change action did not run: the tab is then filled from the cached
    // reply. This also happens after a failed read, so the retry button can stand beside cached
    // rows.
    if (!self->isEverHandle) self->HandleThings();
  }
};

void UILeaderboardWeeklyPanel::Setup() {
  isClickable = true;
  SetActive(showPanelObject, false);
  SetActive(tutObject, false);
  SetActive(claimPrizePanelObject, false);
  ShutAllPanel();
  // Measured before NullifyAllItems, which uses it as the floor of the content height.
  if (weeklyScrollRectRectTransform) weeklyMinHeight = weeklyScrollRectRectTransform->rect().height;
  NullifyAllItems();
}

void UILeaderboardWeeklyPanel::ShutAllPanel() {
  SetActive(loadingObject, false);
  SetActive(retryObject, false);
  SetActive(continueSubPanelObject, false);
  SetActive(claimSubPanelObject, false);
  SetActive(joinSubPanelObject, false);
}

void UILeaderboardWeeklyPanel::NullifyAllItems() {
  for (size_t i = 0; i < weeklyItems.size(); ++i)
    if (weeklyItems[i]) weeklyItems[i]->SetNull(i < 3);
  // Counted as int because an unsigned size minus 3 would wrap for fewer than three items. Ten
  // items leave 7 lower rows; with an item height of 100, a base of 300 and an extra of 20 the
  // content becomes 7 * 100 + 320 = 1020, or weeklyMinHeight if that is larger.
  const float lower = static_cast<float>(std::max<int>(0, static_cast<int>(weeklyItems.size()) - 3));
  if (weeklyContentRect)
    weeklyContentRect->SetSizeDelta(
        {weeklyContentRect->sizeDelta().x,
         std::max(weeklyMinHeight, weeklyItemHeight * lower + weeklyBaseHeight + extraHeight)});
  if (weeklyScrollRect) weeklyScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void UILeaderboardWeeklyPanel::LoadJoinWeekly() {
  engine::Debug::Log("LOAD");
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  // A missing store is handled like a player who has not joined. This branch comes before the
  // isClickable test, so the join view appears even while a load is running.
  if (!store || !store->gameData.isJoinWeekly) {
    engine::Debug::Log("NULL");
    NullifyAllItems();
    SetActive(joinSubPanelObject, true);
    return;
  }
  // A call during a running load is dropped, not queued; the routine sets the flag again at its
  // end.
  if (!isClickable) return;
  isClickable = false;
  load_ = Timer::PlayCoroutine(WeeklyPanelLoad::Run(Ref<UILeaderboardWeeklyPanel>(this)));
}

void UILeaderboardWeeklyPanel::HandleThings() {
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  if (!store) return;
  isEverHandle = true;
  double left = 0.0;
  // Called for its effect, as the time left is not used here: it may roll the week, so the flags
  // below are read after it.
  store->CheckWeeklyTime(left);
  auto& data = store->gameData;
  const bool offer = !data.isClaimWeekly && store->IsLastWeekResultPending();
  // A reply from before the roll matches neither branch while isClaimWeekly is false. The flag
  // then stays false, so a later reply can still bring the offer.
  if (!offer && !data.isClaimWeekly && !data.isWeeklyReplyBeforeRoll) {
    // Nothing to offer from a reply read after the roll: no place, or a week already paid.
    if (data.cachedJoinWeeklyRace.pRk != 0) SendClaim(false);
    data.isClaimWeekly = true;
    store->Save();
  } else if (data.isClaimWeekly && data.cachedJoinWeeklyRace.pRk != 0) {
    // No reload is requested: it would lead back to HandleThings and send the claim again for as
    // long as pRk is not 0.
    SendClaim(false);
  }
  if (offer) {
    FetchLastWeekly();
    // Places 1 to 3 become indexes 0 to 2 and get the claim panel. Place 4 becomes 3 and a missing
    // place becomes kNoPlace, and both get the continue panel.
    const int32_t index = ConvertPlayerRankToIndex();
    SetActive(index <= 2 ? claimSubPanelObject : continueSubPanelObject, true);
  } else {
    FetchCurrentWeekly();
  }
  TryChangeGlobalCountryAvatarAndFrame();
  // Set by OnClickJoin and cleared here, so the start event is sent once per join, when the
  // contest is first handled rather than at the click.
  if (data.isNeedToFireStartWeeklyFirebaseEvent) {
    data.isNeedToFireStartWeeklyFirebaseEvent = false;
    if (FirebaseManager::Ins) FirebaseManager::Ins->weekly_contest_start();
  }
}

// Last week's group (pArr) and this week's (arr) come in the same cached reply, so choosing
// between them needs no further read.
void UILeaderboardWeeklyPanel::FetchLastWeekly() {
  if (LeaderboardDataFragment::cur) FillGroup(LeaderboardDataFragment::cur->gameData.cachedJoinWeeklyRace.pArr);
}

void UILeaderboardWeeklyPanel::FetchCurrentWeekly() {
  if (LeaderboardDataFragment::cur) FillGroup(LeaderboardDataFragment::cur->gameData.cachedJoinWeeklyRace.arr);
}

void UILeaderboardWeeklyPanel::FillGroup(const std::vector<ServerJoinWeeklyRaceItem>& rows) {
  // Cleared first, so a group without the player leaves no old row for
  // TryChangeGlobalCountryAvatarAndFrame to overwrite.
  currentPlayerItem = nullptr;
  const std::string me = PlayerMindControl::cur ? PlayerMindControl::cur->PlayerId() : std::string();
  if (rows.size() > weeklyItems.size())
    engine::Debug::LogWarningFormat("Weekly group: {} rows, {} shown", rows.size(), weeklyItems.size());
  for (size_t i = 0; i < weeklyItems.size(); ++i) {
    UIWeeklyItem* item = weeklyItems[i].get();
    if (!item) continue;
    const bool podium = i < 3;
    item->gameObject()->SetActive(podium || i < rows.size());
    if (i >= rows.size()) {
      if (podium) item->SetNull(true);
      continue;
    }
    // Fetch also restores the ordinary look, so the player's marking has to follow it. The profile
    // comes last and replaces "You" with the player's own name when there is a profile.
    item->Fetch(rows[i], podium);
    if (currentPlayerItem || me.empty() || rows[i].id != me) continue;
    podium ? item->SetPLayerOnTop() : item->SetPlayer();
    item->FetchCurrentAvatarAndFrame();
    currentPlayerItem = item;
  }
  const float lower = static_cast<float>(std::max<int>(0, static_cast<int>(rows.size()) - 3));
  if (weeklyContentRect)
    weeklyContentRect->SetSizeDelta(
        {weeklyContentRect->sizeDelta().x,
         std::max(weeklyMinHeight, weeklyItemHeight * lower + weeklyBaseHeight + extraHeight)});
  if (weeklyScrollRect) weeklyScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void UILeaderboardWeeklyPanel::PayThePrice(int32_t rankingIndex) {
  SetActive(claimPrizePanelObject, true);
  turnOnTween.Kill();
  if (prizePanelCg) turnOnTween = ExtensionMethodUltimate::Fade(prizePanelCg.get(), true, kFadeSeconds);
  for (auto& prize : prizeObjects) SetActive(prize, false);
  // Any other index, kNoPlace included, leaves the prize panel open with no prize object shown.
  if (rankingIndex < 0 || rankingIndex > 2) return;
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  const char* placement = "WEEKLY_CONTEST";
  auto report = [analytics](const char* type, int value) {
    if (analytics) analytics->weekly_contest_reward_claim(type, value);
  };
  if (wallet) {
    // Index 0 pays 200 gold and one each of refresh, clear and sort; index 1 pays the three items
    // without gold; index 2 pays refresh and sort. The reports below follow the same conditions.
    if (rankingIndex == 0) wallet->AddGold(200, placement, false);
    wallet->AddRefresh(1, placement, false);
    if (rankingIndex <= 1) wallet->AddClear(1, placement, false);
    wallet->AddSort(1, placement, false);
  }
  if (rankingIndex == 0) report("TICKET", 200);
  report("REFRESH", 1);
  if (rankingIndex <= 1) report("CLEAR", 1);
  report("SORT", 1);
  if (static_cast<size_t>(rankingIndex) < prizeObjects.size()) SetActive(prizeObjects[rankingIndex], true);
}

int32_t UILeaderboardWeeklyPanel::ConvertPlayerRankToIndex() const {
  const int32_t place =
      LeaderboardDataFragment::cur ? LeaderboardDataFragment::cur->gameData.cachedJoinWeeklyRace.pRk : 0;
  // kNoPlace lies far above the paid indexes 0 to 2, so a pRk of 0 never counts as a prize place.
  return place == 0 ? kNoPlace : place - 1;
}

void UILeaderboardWeeklyPanel::TryChangeGlobalCountryAvatarAndFrame() {
  if (currentPlayerItem) currentPlayerItem->FetchCurrentAvatarAndFrame();
}

void UILeaderboardWeeklyPanel::SendClaim(bool reloadAfter) {
  if (!PlayerMindControl::cur) return;
  Ref<UILeaderboardWeeklyPanel> self(this);
  // The command completes later, so the callback keeps a Ref and reloads only if the panel still
  // exists.
  PlayerMindControl::cur->TryClaimWeeklyRace(reloadAfter
                                                 ? PlayerMindControl::Done<ResponseClaimWeeklyRace>([self](auto) {
                                                     if (self) self->LoadJoinWeekly();
                                                   })
                                                 : nullptr);
}

void UILeaderboardWeeklyPanel::OnClickJoin() {
  AudioManager::Click();
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  if (!store) return;
  // Set before LoadJoinWeekly, which would otherwise show the join sub-panel again. The event flag
  // is set before Save so that it is stored too.
  store->gameData.isJoinWeekly = true;
  store->NullifyTimePointWeekly();
  store->gameData.isNeedToFireStartWeeklyFirebaseEvent = true;
  store->Save();
  SetActive(joinSubPanelObject, false);
  isEverHandle = false;
  LoadJoinWeekly();
}

void UILeaderboardWeeklyPanel::OnClickClaim() {
  AudioManager::Click();
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  if (!store) return;
  // Both values are read before the week is recorded as paid, so the recording cannot change what
  // is paid. When nothing is due, the click still records the week, tells the server and reloads,
  // but gives no prize.
  const bool due = store->IsLastWeekResultPending();
  const int32_t index = ConvertPlayerRankToIndex();
  store->MarkLastWeekPaid();
  store->NullifyTimePointWeekly();
  SetActive(claimSubPanelObject, false);
  if (due) {
    PayThePrice(index);
    Sound(SoundType::Win);
  }
  isEverHandle = false;
  SendClaim(true);
}

void UILeaderboardWeeklyPanel::OnClickContinue() {
  AudioManager::Click();
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  if (!store) return;
  store->MarkLastWeekPaid();
  store->NullifyTimePointWeekly();
  SetActive(continueSubPanelObject, false);
  isEverHandle = false;
  SendClaim(true);
}

void UILeaderboardWeeklyPanel::OnClickRetry() {
  AudioManager::Click();
  // Makes the routine fill the tab at its end even if the change action does not run.
  isEverHandle = false;
  LoadJoinWeekly();
  SetActive(retryObject, false);
}

void UILeaderboardWeeklyPanel::OnClickInfo() {
  AudioManager::Click();
  SetActive(tutObject, true);
}

void UILeaderboardWeeklyPanel::OnClickCloseInfo() {
  AudioManager::Click();
  SetActive(tutObject, false);
}

void UILeaderboardWeeklyPanel::OnClickClaimPrizeNoff() {
  AudioManager::Click();
  SetActive(claimPrizePanelObject, false);
}

void UILeaderboardWeeklyPanel::TurnOn() {
  SetActive(showPanelObject, true);
  // The prize panel's fade uses the same tween field, so this stops whichever of the two is still
  // running.
  turnOnTween.Kill();
  if (panelCg) turnOnTween = ExtensionMethodUltimate::Fade(panelCg.get(), true, kFadeSeconds);
  if (LeaderboardDataFragment::cur) LeaderboardDataFragment::cur->MarkOpenWeeklyTimePoint();
}

// A load in progress is not stopped here. The view event is reported on leaving the tab, not on
// opening it.
void UILeaderboardWeeklyPanel::TurnOff() {
  SetActive(showPanelObject, false);
  if (FirebaseManager::Ins) FirebaseManager::Ins->weekly_contest_view_leaderboard();
}

// The tab's own state: the screen closing (its object hidden first) still reads the tab it showed.
bool UILeaderboardWeeklyPanel::IsOpened() const { return showPanelObject && showPanelObject->activeSelf(); }

// Shows the tab at full opacity without the fade and without marking the opening time, unlike
// TurnOn.
void UILeaderboardWeeklyPanel::JustShow() {
  if (panelCg) panelCg->alpha = 1.0f;
  SetActive(showPanelObject, true);
}
