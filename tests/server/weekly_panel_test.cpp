// The weekly-contest tab on the booted game against a loopback stand-in of our server: join, a
// week roll, a third place claimed once (the stale cache of the week before never pays), a player
// without a place last week, and the retry after a failed read.
#include <nlohmann/json.hpp>
#include <string>

#include "FakeGameServer.h"
#include "board/LevelDataFragment.h"
#include "platform/device/Device.h"
#include "player/ResourcesDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/UILeaderboardWeeklyPanel.h"
#include "server/ZemboServerApi.h"
#include "shell/ShellGame.h"

namespace {

using engine::GameObject;
using engine::Ref;
using server_test::FakeGameServer;

class WeeklyPanel : public shell_test::ShellGame {
 protected:
  void SetUp() override {
    Boot();
    ZemboServerSettings& s = ZemboServerApi::settings();
    s.serverUrl = fake.Url();
    s.caCertificatePem = fake.server.certificatePem();
    platform::Device::settings().region = std::string("VN");
    platform::Device::settings().uniqueId = "dev-1";
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    LevelDataFragment::cur->gameData.level = 45;
    UnbiasedTime::SetIsValidTime(true);  // the offline test clock never checks itself
    ASSERT_TRUE(h->RunUntil([&] { return PlayerMindControl::cur->IsSaveInThisSession(); }, 60.0));
    auto* root = GameObject::Create("Weekly");
    panel = root->AddComponent<UILeaderboardWeeklyPanel>();
    auto child = [root](const char* name) { return Ref<GameObject>(GameObject::Create(name, root->transform())); };
    panel->showPanelObject = child("Show");
    panel->loadingObject = child("Loading");
    panel->retryObject = child("Retry");
    panel->joinSubPanelObject = child("Join");
    panel->claimSubPanelObject = child("Claim");
    panel->continueSubPanelObject = child("Continue");
    panel->claimPrizePanelObject = child("Prize");
    for (int i = 0; i < 3; ++i) panel->prizeObjects.push_back(child("PrizeItem"));
    for (int i = 0; i < 10; ++i) {
      auto* row = child("Row")->AddComponent<UIWeeklyItem>();
      row->userName = GameObject::Create("Name", row->transform())->AddComponent<engine::Text>();
      panel->weeklyItems.emplace_back(row);
    }
    panel->Setup();
  }
  /// A "jwc" reply: this week's rows, last week's rows with week id `lastWeek`, the player's place.
  void Reply(int lastWeek, int pRk) {
    nlohmann::json arr = nlohmann::json::array(
        {{{"id", "a"}, {"sc", 4}, {"wk", lastWeek + 1}}, {{"id", "p42"}, {"sc", 1}, {"wk", lastWeek + 1}}});
    nlohmann::json pArr = nlohmann::json::array();
    for (int i = 1; i <= 6; ++i)
      pArr.push_back({{"id", i == pRk ? "p42" : "x" + std::to_string(i)}, {"sc", 20 - i}, {"wk", lastWeek}});
    fake.Set("jwc", nlohmann::json{{"stt", 0}, {"d", {{"arr", arr}, {"pArr", pArr}, {"rk", 0}, {"pRk", pRk}}}}.dump());
  }
  size_t Count(const std::string& cmd) {
    size_t n = 0;
    for (const auto& c : fake.Commands()) n += c == cmd;
    return n;
  }
  LeaderboardDataFragment& store() { return *LeaderboardDataFragment::cur; }
  /// Rolls the contest week (the mark is set a week back).
  void NextWeek() {
    store().gameData.weeklyLastResetTimePoint = store().gameData.weeklyLastResetTimePoint.AddDays(-7);
    double left = 0;
    ASSERT_TRUE(store().CheckWeeklyTime(left));
  }
  void Load() {
    const size_t before = Count("jwc");
    panel->LoadJoinWeekly();
    ASSERT_TRUE(h->RunUntil([&] { return panel->isClickable && Count("jwc") >= before; }, 20.0));
    h->RunFrames(3);
  }

  FakeGameServer fake;
  UILeaderboardWeeklyPanel* panel = nullptr;
};

TEST_F(WeeklyPanel, AThirdPlaceIsPaidOnceAndAStaleCacheNeverPays) {
  panel->LoadJoinWeekly();
  EXPECT_TRUE(panel->joinSubPanelObject->activeSelf());
  Reply(7, 0);
  panel->OnClickJoin();
  ASSERT_TRUE(h->RunUntil([&] { return Count("jwc") == 1 && panel->isClickable; }, 20.0));
  h->RunFrames(3);
  EXPECT_TRUE(store().gameData.isClaimWeekly);                  // no place last week: nothing to claim
  EXPECT_EQ(panel->weeklyItems[1]->userName->text, "Userp42");  // the player's row, profile name
  EXPECT_FALSE(store().gameData.isNeedToFireStartWeeklyFirebaseEvent);

  // The week rolls; the cached reply (last week = week 7, no place) is older than the roll.
  Reply(8, 3);
  NextWeek();
  EXPECT_FALSE(store().IsLastWeekResultPending());
  ResourcesDataFragment& w = wallet();
  const int refresh = w.gameData.swapCarNum, sort = w.gameData.swapMinionNum, clear = w.gameData.vipBusNum;
  Load();
  ASSERT_EQ(Count("jwc"), 2u);  // the roll made the board due
  EXPECT_TRUE(panel->claimSubPanelObject->activeSelf());
  const size_t claims = Count("cwc");
  panel->OnClickClaim();
  EXPECT_EQ(w.gameData.swapCarNum, refresh + 1);
  EXPECT_EQ(w.gameData.swapMinionNum, sort + 1);
  EXPECT_EQ(w.gameData.vipBusNum, clear);
  EXPECT_TRUE(panel->prizeObjects[2]->activeSelf());
  EXPECT_EQ(store().gameData.lastPaidWeek, 8);
  ASSERT_TRUE(h->RunUntil([&] { return Count("cwc") == claims + 1 && Count("jwc") == 3; }, 20.0));
  h->RunFrames(5);
  EXPECT_FALSE(panel->claimSubPanelObject->activeSelf());

  // The server still names week 8 and place 3: the claim is sent again, nothing is paid again.
  store().gameData.isClaimWeekly = false;  // as a restored older record would have it
  store().NullifyTimePointWeekly();
  panel->isEverHandle = false;
  Load();
  EXPECT_FALSE(panel->claimSubPanelObject->activeSelf());
  EXPECT_FALSE(panel->continueSubPanelObject->activeSelf());
  EXPECT_EQ(w.gameData.swapCarNum, refresh + 1);
  EXPECT_TRUE(store().gameData.isClaimWeekly);
}

TEST_F(WeeklyPanel, AFailedReadOffersARetry) {
  store().gameData.isJoinWeekly = true;
  fake.SetDown(true);
  panel->LoadJoinWeekly();
  ASSERT_TRUE(h->RunUntil([&] { return panel->isClickable; }, 30.0));
  EXPECT_TRUE(panel->retryObject->activeSelf());
  EXPECT_FALSE(panel->loadingObject->activeSelf());
  fake.SetDown(false);
  Reply(3, 5);
  store().gameData.isClaimWeekly = false;  // a week rolled meanwhile
  panel->OnClickRetry();
  EXPECT_FALSE(panel->retryObject->activeSelf());
  ASSERT_TRUE(h->RunUntil([&] { return panel->isClickable && panel->isEverHandle; }, 30.0));
  h->RunFrames(3);
  // Fifth last week: the continue sub-panel (no prize); continue claims without paying.
  EXPECT_TRUE(panel->continueSubPanelObject->activeSelf());
  const int gold = wallet().gameData.gold;
  panel->OnClickContinue();
  EXPECT_EQ(wallet().gameData.gold, gold);
  EXPECT_FALSE(panel->claimPrizePanelObject->activeSelf());
  EXPECT_TRUE(store().gameData.isClaimWeekly);
}

}  // namespace
