// The rankings tab on a small scene: a board filled from the cache into pre-made rows (only the
// cached rows show, the player's row lit, the content sized), the click guards, the retry of a
// board that cannot be read, and the month items of the top-month board.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerFixture.h"
#include "player/ProfileDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/UILeaderboardRankingPanel.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Text;

// Builds a row in code in place of a prefab. The background name "light" is what the tests look
// for to tell that the row is lit.
UILeaderboardItem* MakeRow(engine::Transform* parent) {
  auto* go = GameObject::Create("Row", parent);
  auto* item = go->AddComponent<UILeaderboardItem>();
  item->userName = GameObject::Create("Name", go->transform())->AddComponent<Text>();
  item->scoreText = GameObject::Create("Score", go->transform())->AddComponent<Text>();
  item->rankText = GameObject::Create("Rank", go->transform())->AddComponent<Text>();
  item->bgImage = GameObject::Create("Bg", go->transform())->AddComponent<engine::Image>();
  item->highLightItemBg = "light";
  return item;
}

// A name and a score with the same index belong together. The same builder serves the current
// month, placed in the scene, and the template from which the earlier months are made.
UITopMonthItem* MakeMonth(GameObject& go) {
  auto* month = go.AddComponent<UITopMonthItem>();
  for (int i = 0; i < 3; ++i) {
    month->playerNames.emplace_back(GameObject::Create("N", go.transform())->AddComponent<Text>());
    month->scoreTexts.emplace_back(GameObject::Create("S", go.transform())->AddComponent<Text>());
  }
  month->dateText = GameObject::Create("Date", go.transform())->AddComponent<Text>();
  return month;
}

// The store and the panel are plain pointers that the fixture does not delete. The harness is
// declared first, so it is built before the other members and destroyed after them.
struct RankingPanel : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  LeaderboardDataFragment* store = nullptr;
  UILeaderboardRankingPanel* panel = nullptr;

  void SetUp() override {
    // Comes before the data objects are loaded, so that they work on the test's own folder.
    engine::PlayerPrefs::SetDataFolder(folder.path());
    UnbiasedTime::SetIsValidTime(true);
    // A fixed date keeps the freshness of the boards and the month items independent of the day
    // the test runs.
    h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
    store = engine::Resources::Keep(std::make_unique<LeaderboardDataFragment>());
    store->key = "Leaderboard";
    store->OnLoaded();
    // Starts from the defaults, in which a board's time point is the base time and the board is
    // therefore due.
    store->ResetData();
    auto* profile = engine::Resources::Keep(std::make_unique<ProfileDataFragment>());
    profile->OnLoaded();
    profile->gameData.userName = "Rider";
    // The id matches the cached row "me", which makes that row the player's own. No session is
    // started, so a due board cannot be read.
    GameObject::Create("Session")->AddComponent<PlayerMindControl>()->playerId = "me";
    // The name has to equal the panel's month prefab set below, through which the items are made.
    engine::Templates::Register("Test/Month", [](GameObject& root) { MakeMonth(root); });

    auto* root = GameObject::Create("Panel");
    panel = root->AddComponent<UILeaderboardRankingPanel>();
    auto child = [root](const char* name) { return Ref<GameObject>(GameObject::Create(name, root->transform())); };
    panel->showPanelObject = child("Show");
    panel->loadingObject = child("Loading");
    panel->retryObject = child("Retry");
    // Created with a RectTransform because the content rectangle is fetched from this same object
    // a few lines down.
    panel->globalObject = GameObject::CreateWith<engine::RectTransform>("Global", root->transform());
    panel->countryObject = child("Country");
    panel->topMonthObject = GameObject::CreateWith<engine::RectTransform>("TopMonth", root->transform());
    panel->globalContentRect = panel->globalObject->GetComponent<engine::RectTransform>();
    panel->topMonthContentRect = panel->topMonthObject->GetComponent<engine::RectTransform>();
    // As many rows as the board can show; a shorter board hides the rest instead of removing them.
    for (int i = 0; i < 100; ++i) panel->globalItems.emplace_back(MakeRow(panel->globalObject->transform()));
    panel->currentMonthItems = MakeMonth(*child("Current"));
    panel->topMonthPrefab = "Test/Month";
    panel->globalItemHeight = 10.0f;
    panel->globalExtraHeight = 4.0f;
    panel->topMonthItemHeight = 20.0f;
    // Called once the references and sizes are in place, as Setup already works on the rows.
    panel->Setup();
    // Set last, so the lower bound the size check counts on is 30 whatever Setup did before.
    panel->globalMinHeight = 30.0f;
  }
  static ServerLeaderboardProfileData Row(const char* id, const char* name, int sc) {
    ServerLeaderboardProfileData row;
    row.id = id;
    row.name = name;
    row.sc = sc;
    return row;
  }
};

TEST_F(RankingPanel, AFreshBoardFillsOnlyItsCachedRowsAndLightsThePlayer) {
  // The second row has no name and the third is the player under an outdated one, so two name
  // rules are tested along with the filling.
  store->gameData.cachedGlobalData.arr = {Row("a", "Ann", 50), Row("b", "", 40), Row("me", "old", 30),
                                          Row("c", "Cy", 20), Row("d", "Di", 10)};
  store->gameData.globalTimePoint = UnbiasedTime::TrueDateTime();  // fresh: no read
  // Checked before the board is opened: the rank texts come from Setup. Index 3 shows "4", while
  // the third row has no number.
  EXPECT_EQ(panel->globalItems[3]->rankText->text, "4");
  EXPECT_EQ(panel->globalItems[2]->rankText->text, "");
  panel->TurnOn();  // the first showing opens the global board
  h.RunFrames(3);
  EXPECT_EQ(panel->panelFlag, UILeaderboardRankingPanel::Global);
  EXPECT_TRUE(panel->isClickable);
  int shown = 0;
  for (auto& item : panel->globalItems) shown += item->gameObject()->activeSelf();
  EXPECT_EQ(shown, 5);
  // An empty name is shown as "Player".
  EXPECT_EQ(panel->globalItems[1]->userName->text, "Player");
  // The player's own row takes the name from the local profile, not the cached "old".
  EXPECT_EQ(panel->globalItems[2]->userName->text, "Rider");
  EXPECT_EQ(panel->globalItems[2]->bgImage->sprite, "light");
  EXPECT_EQ(panel->currentGlobalPlayerItem.get(), panel->globalItems[2].get());
  EXPECT_FLOAT_EQ(panel->globalContentRect->sizeDelta().y, 54.0f);  // max(30, 5 x 10 + 4)
  EXPECT_TRUE(panel->globalObject->activeSelf());
  EXPECT_FALSE(panel->countryObject->activeSelf());
}

TEST_F(RankingPanel, ADueBoardWithoutASessionOffersARetryOverItsCachedRows) {
  // The time point is left at the base time, so the board is due although it has a cached row.
  store->gameData.cachedGlobalData.arr = {Row("a", "Ann", 50)};
  panel->OnClickGlobal();  // no session: the read fails at once
  h.RunFrames(2);
  EXPECT_EQ(panel->panelFlag, UILeaderboardRankingPanel::Global);
  EXPECT_TRUE(panel->isClickable);
  EXPECT_TRUE(panel->retryObject->activeSelf());
  EXPECT_FALSE(panel->loadingObject->activeSelf());
  EXPECT_TRUE(panel->globalItems[0]->gameObject()->activeSelf());  // the cached rows still show
  EXPECT_EQ(store->gameData.globalTimePoint, LeaderboardDataFragment::BaseTime());
  // A second row goes into the cache, so a refill would show it. That it stays hidden proves the
  // next click did no work.
  store->gameData.cachedGlobalData.arr.push_back(Row("b", "Bo", 40));
  panel->OnClickGlobal();  // the board shown: nothing
  EXPECT_FALSE(panel->globalItems[1]->gameObject()->activeSelf());
  panel->OnClickRetry();  // opens the board shown again, and fails again
  h.RunFrames(2);
  EXPECT_TRUE(panel->retryObject->activeSelf());
  EXPECT_EQ(panel->panelFlag, UILeaderboardRankingPanel::Global);
  panel->isClickable = false;  // a board being prepared refuses every board button
  panel->OnClickCountry();
  EXPECT_EQ(panel->panelFlag, UILeaderboardRankingPanel::Global);
}

TEST_F(RankingPanel, TheMonthItemsAreMadeOnceFromTheFirstFill) {
  // Marked as just read, so the cached months are used and no session is needed.
  store->gameData.topMonthTimePoint = UnbiasedTime::TrueDateTime();
  ServerTopMonthItem first;
  first.n = "Top";
  first.sc = 9;
  store->gameData.cachedTopMonthData.arr = {first};
  store->gameData.cachedTopMonthData.h = {{first}, {first}, {first}};
  panel->OnClickTopMonth();
  h.RunFrames(3);
  ASSERT_EQ(panel->lastMonthItems.size(), 3u);
  // Counted from 1: the item at index 2 stands for three months back.
  EXPECT_EQ(panel->lastMonthItems[2]->curMinus, 3);
  EXPECT_EQ(panel->currentMonthItems->playerNames[0]->text, "Top");
  EXPECT_FLOAT_EQ(panel->topMonthContentRect->sizeDelta().y, 80.0f);  // 4 months x 20
  // The cache now holds a fourth earlier month, but filling again reuses the three items made
  // before and adds none.
  store->gameData.cachedTopMonthData.h.push_back({first});
  panel->FetchTopMonthData();
  h.RunFrames(2);
  EXPECT_EQ(panel->lastMonthItems.size(), 3u);
}

}  // namespace
