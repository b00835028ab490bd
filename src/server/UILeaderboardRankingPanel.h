#pragma once
// UILeaderboardRankingPanel: the rankings tab of the leaderboard screen: three boards (global,
// country, top month) drawn from LeaderboardDataFragment's cache, one shown at a time.
//
// Opening a board (its button): nothing while a board is being prepared or when it is the one
// shown; else the board's button is lit and a routine on the framework's host (it finishes also
// while the panel is hidden) runs the board's prepare with the loading object, the board's fill
// as the change action and, on failure, the retry button (which opens the board again). Then the
// board is filled from the cache if it never was, and shown. CheckRefresh opens the board shown
// again, so that a due board is read. Rows are pre-made items: the i-th (0-based) from the fourth
// on carries the rank i + 1; items beyond the cached rows are hidden; the player's row (the first
// with the player's id) shows the profile on the highlight background. The top-month board makes
// one month item per earlier month of its first fill; a later reply fills only those.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "server/ResponseReadLeaderboardData.h"
#include "server/UILeaderboardItem.h"
#include "server/UITopMonthItem.h"

class UILeaderboardRankingPanel : public engine::MonoBehaviour {
 public:
  static constexpr float kFadeSeconds = 0.32f;
  enum Flag : int32_t { None = -1, Global = 0, Country = 1, TopMonth = 2 };

  engine::Ref<engine::GameObject> showPanelObject;
  engine::Ref<engine::CanvasGroup> panelCg;
  engine::Ref<engine::GameObject> loadingObject, retryObject;
  std::function<void()> onRetry;

  engine::Ref<engine::GameObject> globalObject;
  engine::Ref<engine::CanvasGroup> globalCg;
  std::vector<engine::Ref<UILeaderboardItem>> globalItems;
  engine::Ref<engine::ScrollRect> globalScrollRect;
  engine::Ref<engine::RectTransform> globalScrollRectRectTransform, globalContentRect;
  float globalMinHeight = 0.0f, globalItemHeight = 0.0f, globalExtraHeight = 0.0f;
  engine::Ref<UILeaderboardItem> currentGlobalPlayerItem;

  engine::Ref<engine::GameObject> countryObject;
  engine::Ref<engine::CanvasGroup> countryCg;
  std::vector<engine::Ref<UILeaderboardItem>> countryItems;
  engine::Ref<engine::ScrollRect> countryScrollRect;
  engine::Ref<engine::RectTransform> countryScrollRectRectTransform, countryContentRect;
  float countryMinHeight = 0.0f, countryItemHeight = 0.0f, countryExtraHeight = 0.0f;
  engine::Ref<UILeaderboardItem> currentCountryPlayerItem;

  engine::Ref<engine::GameObject> topMonthObject;
  engine::Ref<engine::CanvasGroup> topMonthCg;
  engine::Ref<UITopMonthItem> currentMonthItems;
  std::vector<engine::Ref<UITopMonthItem>> lastMonthItems;
  /// Template name of an earlier month's item.
  std::string topMonthPrefab;
  engine::Ref<engine::ScrollRect> topMonthScrollRect;
  engine::Ref<engine::RectTransform> topMonthScrollRectRectTransform, topMonthContentRect;
  float topMonthMinHeight = 0.0f, topMonthItemHeight = 0.0f, topMonthExtraHeight = 0.0f;

  bool isClickable = true;
  bool isTransiting = false;
  engine::Tween transitTween, turnOnOffTween;
  bool isEverLoadGlobalSinceOpen = false, isEverLoadCountrySinceOpen = false, isEverLoadTopMonthSinceOpen = false;
  bool isEverSwitchToRankingPanelSinceOpen = false;
  engine::Ref<engine::Image> globalButtonImage, countryButtonImage, topMonthButtonImage;
  std::string normalSwitchButtonSprite, highlightSwitchButtonSprite;
  int32_t panelFlag = None;

  void Setup();
  void TurnOn();
  void TurnOff();
  void OnClickGlobal() { OpenBoard(Global); }
  void OnClickCountry();
  void OnClickTopMonth() { OpenBoard(TopMonth); }
  void OnClickRetry();
  void CheckRefresh();
  void TryChangeGlobalCountryAvatarAndFrame();
  void SwitchToGlobal() { SwitchTo(Global); }
  void SwitchToCountry() { SwitchTo(Country); }
  void SwitchToTopMonth() { SwitchTo(TopMonth); }
  void ShutAllPanel();
  void SetupButtonHighlight(int32_t buttonIndex);
  void FetchGlobalData();
  void FetchCountryData();
  void FetchTopMonthData();

 private:
  friend struct RankingPanelLoad;
  void OpenBoard(Flag board);
  void SwitchTo(Flag board);
  void FillBoard(Flag board);
  void FillMonths();
  engine::Coroutine load_;
};
