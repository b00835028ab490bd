/*
 * Runs the ranking screen's three boards: global, country and top month. A click passes through
 * OpenBoard, which locks further clicks and starts a coroutine; that waits for the store to
 * prepare the data, fills the board from the store's cache and shows it. The panelFlag field names
 * the board on show and changes to a new board only at the end of a load. The isEverLoad flags
 * record which boards have been filled, so a finished load does not fill one twice.
 */
#include "server/UILeaderboardRankingPanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/Timer.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"

using engine::Ref;
using engine::Routine;

namespace {

void SetActive(const Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Changes only the height; the content keeps its current width.
void SetContentHeight(engine::RectTransform* content, float height) {
  if (!content) return;
  content->SetSizeDelta({content->sizeDelta().x, height});
}

}  // namespace

// The load behind OpenBoard, written as a coroutine that holds a Ref to the panel and tests it
// again after waiting.
struct RankingPanelLoad {
  static Routine Run(Ref<UILeaderboardRankingPanel> self, UILeaderboardRankingPanel::Flag board) {
    using Panel = UILeaderboardRankingPanel;
    if (!self) co_return;
    if (board == Panel::Country) engine::Debug::Log("COUNTRY 2");
    self->ShutAllPanel();
    LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
    if (store) {
      // Filling through this callback also sets the board's isEverLoad flag, which is tested after
      // the wait.
      auto onChange = [self, board] {
        if (self) self->FillBoard(board);
      };
      auto onFail = [self, board] {
        if (!self) return;
        self->onRetry = [self, board] {
          if (!self) return;
          // Clearing panelFlag lets the retry through, because OpenBoard ignores a request for the
          // board already on show.
          self->panelFlag = Panel::None;
          self->OpenBoard(board);
        };
        SetActive(self->retryObject, true);
      };
      Routine prepare =
          board == Panel::Global    ? store->PrepareGlobalLeaderboardData(self->loadingObject, onChange, onFail)
          : board == Panel::Country ? store->PrepareCountryLeaderboardData(self->loadingObject, onChange, onFail)
                                    : store->PrepareTopMonthLeaderboardData(self->loadingObject, onChange, onFail);
      co_await std::move(prepare);
    }
    // The panel may have been destroyed during the wait, so the reference is tested again before
    // any field is touched.
    if (!self) co_return;
    // Releases the lock taken in OpenBoard; until this line runs, clicks on the board buttons do
    // nothing.
    self->isClickable = true;
    const bool filled = board == Panel::Global    ? self->isEverLoadGlobalSinceOpen
                        : board == Panel::Country ? self->isEverLoadCountrySinceOpen
                                                  : self->isEverLoadTopMonthSinceOpen;
    // A board that has not been filled yet, by the callback or by an earlier load, is filled now
    // from the cache.
    if (!filled) {
      if (board == Panel::Country) engine::Debug::Log("COUNTRY 3");
      self->FillBoard(board);
    }
    self->SwitchTo(board);
  }
};

void UILeaderboardRankingPanel::Setup() {
  // Rows sit at fixed places, so their ranks are written once. The loop starts at index 3, which
  // gets rank 4; the first three rows are not given a number here.
  for (auto* items : {&globalItems, &countryItems})
    for (size_t i = 3; i < items->size(); ++i)
      if ((*items)[i]) (*items)[i]->SetRank(static_cast<int32_t>(i + 1));
  ShutAllPanel();
  SetActive(loadingObject, false);
  SetActive(retryObject, false);
  SetActive(showPanelObject, false);
  // The scroll areas' heights become the lower limits for the content heights worked out when
  // boards are filled.
  if (globalScrollRectRectTransform) globalMinHeight = globalScrollRectRectTransform->rect().height;
  if (countryScrollRectRectTransform) countryMinHeight = countryScrollRectRectTransform->rect().height;
  if (topMonthScrollRectRectTransform) topMonthMinHeight = topMonthScrollRectRectTransform->rect().height;
}

void UILeaderboardRankingPanel::TurnOn() {
  SetActive(showPanelObject, true);
  // Stops a fade still running from an earlier call, so that two do not drive the same group.
  turnOnOffTween.Kill();
  if (panelCg) turnOnOffTween = ExtensionMethodUltimate::Fade(panelCg.get(), true, kFadeSeconds);
  // Only the first turn-on opens the global board; while the flag stays set, later ones leave the
  // current board as it was.
  if (isEverSwitchToRankingPanelSinceOpen) return;
  isEverSwitchToRankingPanelSinceOpen = true;
  OnClickGlobal();
}

void UILeaderboardRankingPanel::TurnOff() { SetActive(showPanelObject, false); }

void UILeaderboardRankingPanel::OnClickCountry() {
  engine::Debug::Log("COUNTRY");
  OpenBoard(Country);
}

// Ignores the request while another load is running or when the board is already on show. The
// highlight moves at once, before the data arrives, while panelFlag waits for SwitchTo.
void UILeaderboardRankingPanel::OpenBoard(Flag board) {
  if (!isClickable || panelFlag == board) return;
  isClickable = false;
  SetupButtonHighlight(board);
  AudioManager::Click();
  load_ = Timer::PlayCoroutine(RankingPanelLoad::Run(Ref<UILeaderboardRankingPanel>(this), board));
}

void UILeaderboardRankingPanel::OnClickRetry() {
  AudioManager::Click();
  SetActive(retryObject, false);
  if (onRetry) onRetry();
}

// Reloads the board on show. panelFlag is cleared first, or OpenBoard would take the request for a
// repeat and ignore it.
void UILeaderboardRankingPanel::CheckRefresh() {
  const int32_t shown = panelFlag;
  panelFlag = None;
  if (shown == Global || shown == Country || shown == TopMonth) OpenBoard(static_cast<Flag>(shown));
}

void UILeaderboardRankingPanel::TryChangeGlobalCountryAvatarAndFrame() {
  if (currentGlobalPlayerItem) currentGlobalPlayerItem->FetchCurrentAvatarAndFrame();
  if (currentCountryPlayerItem) currentCountryPlayerItem->FetchCurrentAvatarAndFrame();
}

// Hides all three boards before showing one, so two are not visible together, and records the new
// board in panelFlag.
void UILeaderboardRankingPanel::SwitchTo(Flag board) {
  ShutAllPanel();
  const Ref<engine::GameObject>& object = board == Global    ? globalObject
                                          : board == Country ? countryObject
                                                             : topMonthObject;
  const Ref<engine::CanvasGroup>& group = board == Global ? globalCg : board == Country ? countryCg : topMonthCg;
  SetActive(object, true);
  transitTween.Kill();
  if (group) transitTween = ExtensionMethodUltimate::Fade(group.get(), true, kFadeSeconds);
  panelFlag = board;
}

void UILeaderboardRankingPanel::ShutAllPanel() {
  SetActive(globalObject, false);
  SetActive(countryObject, false);
  SetActive(topMonthObject, false);
}

void UILeaderboardRankingPanel::SetupButtonHighlight(int32_t buttonIndex) {
  // OpenBoard passes its Flag value as the index, so this order has to match the values of Global,
  // Country and TopMonth.
  const Ref<engine::Image> buttons[] = {globalButtonImage, countryButtonImage, topMonthButtonImage};
  for (int32_t i = 0; i < 3; ++i)
    if (buttons[i]) buttons[i]->sprite = i == buttonIndex ? highlightSwitchButtonSprite : normalSwitchButtonSprite;
}

void UILeaderboardRankingPanel::FillBoard(Flag board) {
  if (board == Global) FetchGlobalData();
  if (board == Country) FetchCountryData();
  if (board == TopMonth) FetchTopMonthData();
}

namespace {

// Fills pre-made rows from cached board rows; returns the item showing the player (none when the
// player is not listed).
UILeaderboardItem* FillRows(const std::vector<Ref<UILeaderboardItem>>& items,
                            const std::vector<ServerLeaderboardProfileData>& rows) {
  const std::string me = PlayerMindControl::cur ? PlayerMindControl::cur->PlayerId() : std::string();
  UILeaderboardItem* player = nullptr;
  for (size_t i = 0; i < items.size(); ++i) {
    UILeaderboardItem* item = items[i].get();
    if (!item) continue;
    // With 50 items and 30 rows, items 0 to 29 are shown and the rest are hidden.
    item->gameObject()->SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    item->Fetch(rows[i]);
    // An empty player id matches nothing, and only the first matching row is marked.
    if (!player && !me.empty() && rows[i].id == me) {
      player = item;
      item->SetPlayer();
      item->FetchCurrentAvatarAndFrame();
    }
  }
  return player;
}

// Returns a reference into the store, or to a static empty record when there is no store, so
// callers can loop over the rows without a null check.
const ResponseReadLeaderboardData& Cached(bool global) {
  static const ResponseReadLeaderboardData empty;
  if (!LeaderboardDataFragment::cur) return empty;
  return global ? LeaderboardDataFragment::cur->gameData.cachedGlobalData
                : LeaderboardDataFragment::cur->gameData.cachedCountryData;
}

}  // namespace

void UILeaderboardRankingPanel::FetchGlobalData() {
  isEverLoadGlobalSinceOpen = true;
  const auto& rows = Cached(true).arr;
  currentGlobalPlayerItem = FillRows(globalItems, rows);
  // With item height 100, 5 rows and 40 extra, the sum is 540; a minimum of 900 would win.
  SetContentHeight(globalContentRect.get(),
                   std::max(globalMinHeight, globalItemHeight * static_cast<float>(rows.size()) + globalExtraHeight));
  // Position 1 is the top, so each fill scrolls back to the first row.
  if (globalScrollRect) globalScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void UILeaderboardRankingPanel::FetchCountryData() {
  engine::Debug::Log("COUNTRY 4");
  isEverLoadCountrySinceOpen = true;
  const auto& rows = Cached(false).arr;
  currentCountryPlayerItem = FillRows(countryItems, rows);
  SetContentHeight(
      countryContentRect.get(),
      std::max(countryMinHeight, countryItemHeight * static_cast<float>(rows.size()) + countryExtraHeight));
  if (countryScrollRect) countryScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void UILeaderboardRankingPanel::FetchTopMonthData() {
  if (!LeaderboardDataFragment::cur) return;
  const auto& months = LeaderboardDataFragment::cur->gameData.cachedTopMonthData.h;
  // Month items are created only while the list is empty; later calls reuse them and leave the
  // scroll position alone.
  if (lastMonthItems.empty()) {
    isEverLoadTopMonthSinceOpen = true;
    for (size_t i = 0; i < months.size(); ++i) {
      auto* item = engine::Instantiate<UITopMonthItem>(topMonthPrefab,
                                                       topMonthContentRect ? topMonthContentRect.get() : nullptr);
      if (!item) continue;
      // Below the current month (the first item height from the content's top edge), one item
      // height each.
      item->transform()->SetLocalPosition({0, -topMonthItemHeight * (static_cast<float>(i) + 1.5f), 0});
      lastMonthItems.emplace_back(item);
    }
    SetContentHeight(
        topMonthContentRect.get(),
        std::max(topMonthMinHeight, topMonthItemHeight * static_cast<float>(months.size() + 1) + topMonthExtraHeight));
    if (topMonthScrollRect) topMonthScrollRect->SetVerticalNormalizedPosition(1.0f);
  }
  // The rows are filled by a scheduled task, so FillMonths looks the store up again instead of
  // relying on the test above.
  Timer::ScheduleFrame(Timer::Task(this, [this] { FillMonths(); }));
}

void UILeaderboardRankingPanel::FillMonths() {
  if (!LeaderboardDataFragment::cur) return;
  const auto& data = LeaderboardDataFragment::cur->gameData.cachedTopMonthData;
  if (currentMonthItems) currentMonthItems->Fetch(data.arr, 0);
  // Stops at the shorter of the two lists. Index 0 is the current month, so earlier months are
  // numbered from 1.
  for (size_t i = 0; i < lastMonthItems.size() && i < data.h.size(); ++i)
    if (lastMonthItems[i]) lastMonthItems[i]->Fetch(data.h[i], static_cast<int32_t>(i + 1));
}
