// The leaderboard screen on the booted game, opened from the home's leaderboard button against a
// loopback stand-in of our server: the locked screen reads nothing; the rankings draw the cached
// rows with the player's own row lit and guard their buttons; the weekly tab joins, follows a won
// level and a week roll, and a third place is claimed by the exit button once; the home's badge
// and countdown follow the contest; the view time is reported on closing.
#include <nlohmann/json.hpp>
#include <string>

#include "FakeGameServer.h"
#include "board/LevelDataFragment.h"
#include "platform/device/Device.h"
#include "server/CanvasLeaderBoard.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/ZemboServerApi.h"
#include "shell/CameraCon.h"
#include "shell/CanvasHome.h"
#include "shell/ShellGame.h"

namespace {

using engine::GameObject;
using server_test::FakeGameServer;

class LeaderboardScreen : public shell_test::ShellGame {
 protected:
  void TearDown() override { UnbiasedTime::SetIsCheatableTime(false); }
  /// The game at 0-based level `level`, with a server session, at home.
  void StartHomeAt(int level) {
    Boot();
    ZemboServerSettings& s = ZemboServerApi::settings();
    s.serverUrl = fake.Url();
    s.caCertificatePem = fake.server.certificatePem();
    platform::Device::settings().region = std::string("VN");
    platform::Device::settings().uniqueId = "dev-1";
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    LevelDataFragment::cur->gameData.level = level;
    UnbiasedTime::SetIsValidTime(true);  // the offline test clock never checks itself
    ASSERT_TRUE(h->RunUntil([&] { return PlayerMindControl::cur->IsSaveInThisSession(); }, 60.0));
    gm().IntoHomeHandle();
    ASSERT_TRUE(h->RunUntil([] { return CanvasHome::cur && CanvasHome::cur->IsOpening(); }, 10.0));
    h->RunFrames(2);
    // The offline clock's own checks fail; in test mode a failed check keeps the clock valid.
    UnbiasedTime::SetIsCheatableTime(true);
    UnbiasedTime::SetIsValidTime(true);
  }
  CanvasHome& home() { return *CanvasHome::cur; }
  LeaderboardDataFragment& store() { return *LeaderboardDataFragment::cur; }
  CanvasLeaderBoard& screen() { return *CanvasLeaderBoard::cur; }
  static void Press(const engine::Ref<GameObject>& button) {
    ASSERT_TRUE(button);
    auto* b = button->GetComponent<engine::Button>();
    ASSERT_TRUE(b);
    b->Press();
  }
  /// A button of the screen by its object's name.
  static GameObject* Named(const char* name) {
    GameObject* g = GameObject::Find(name);
    EXPECT_TRUE(g) << name;
    return g;
  }
  void PressNamed(const char* name) { Press(engine::Ref<GameObject>(Named(name))); }
  void OpenFromHome() {
    Press(home().leaderboardButtonObject);
    h->RunFrames(3);
    ASSERT_TRUE(CanvasLeaderBoard::cur && screen().IsOpening());
  }
  size_t Count(const std::string& cmd) {
    size_t n = 0;
    for (const auto& c : fake.Commands()) n += c == cmd;
    return n;
  }
  size_t Reads() { return Count("readLdb") + Count("rtm") + Count("jwc"); }
  static ServerLeaderboardProfileData Row(const std::string& id, const std::string& name, int sc) {
    ServerLeaderboardProfileData row;
    row.id = id;
    row.name = name;
    row.sc = sc;
    return row;
  }
  /// A "jwc" reply: this week's rows; last week's six rows (week `lastWeek`) with the player at
  /// place `pRk` (0: not there).
  void WeeklyReply(int lastWeek, int pRk) {
    nlohmann::json arr = nlohmann::json::array(
        {{{"id", "a"}, {"sc", 4}, {"wk", lastWeek + 1}}, {{"id", "p42"}, {"sc", 1}, {"wk", lastWeek + 1}}});
    nlohmann::json pArr = nlohmann::json::array();
    for (int i = 1; i <= 6; ++i)
      pArr.push_back({{"id", i == pRk ? "p42" : "x" + std::to_string(i)}, {"sc", 20 - i}, {"wk", lastWeek}});
    fake.Set("jwc", nlohmann::json{{"stt", 0}, {"d", {{"arr", arr}, {"pArr", pArr}, {"rk", 0}, {"pRk", pRk}}}}.dump());
  }
  int ShownRows(const std::vector<engine::Ref<UILeaderboardItem>>& items) {
    int shown = 0;
    for (const auto& item : items) shown += item && item->gameObject()->activeSelf();
    return shown;
  }

  FakeGameServer fake;
};

TEST_F(LeaderboardScreen, BelowTheUnlockLevelOnlyTheLockedPanelShowsAndNothingIsRead) {
  StartHomeAt(38);
  ASSERT_TRUE(CameraCon::ins && CameraCon::ins->cam);
  EXPECT_FALSE(home().noffLeaderboard->noffObject->activeSelf());  // no invitation
  EXPECT_FALSE(home().weeklyCountdown->showObject->activeSelf());  // no countdown
  const size_t before = Reads();
  OpenFromHome();
  h->RunFor(2.0);
  EXPECT_TRUE(screen().unlockAtLevelPAnelObject->activeSelf());
  EXPECT_FALSE(screen().mainShowPanelObject->activeSelf());
  EXPECT_EQ(Reads(), before);
  EXPECT_FALSE(CameraCon::ins->cam->enabled());
  EXPECT_EQ(analytics().EventsNamed("button_click").empty(), false);
  EXPECT_EQ(LastParam("button_click", "button_name"), "BUTTON_LEADERBOARD");
  Press(screen().exitButton);
  h->RunFrames(2);
  EXPECT_FALSE(screen().IsOpening());
  EXPECT_TRUE(CameraCon::ins->cam->enabled());
}

TEST_F(LeaderboardScreen, TheRankingsDrawTheCacheLightThePlayerAndGuardTheirButtons) {
  StartHomeAt(45);
  store().gameData.cachedGlobalData.arr = {Row("a", "Ann", 50), Row("b", "", 40), Row("p42", "old", 30),
                                           Row("c", "Cy", 20), Row("d", "Di", 10)};
  store().gameData.globalTimePoint = UnbiasedTime::TrueDateTime();  // fresh: drawn from the cache
  OpenFromHome();
  PressNamed("TabRanking");
  h->RunFrames(3);
  UILeaderboardRankingPanel& ranking = *screen().rankingPanel;
  EXPECT_EQ(ranking.panelFlag, UILeaderboardRankingPanel::Global);
  EXPECT_EQ(screen().rankingImage->sprite, screen().rankingHighlightSprite);
  EXPECT_EQ(screen().weeklyImage->sprite, screen().weeklyNormalSprite);
  EXPECT_EQ(Count("readLdb"), 0u);
  ASSERT_EQ(ranking.globalItems.size(), 100u);
  EXPECT_EQ(ShownRows(ranking.globalItems), 5);
  EXPECT_EQ(ranking.globalItems[1]->userName->text, "Player");
  EXPECT_EQ(ranking.globalItems[2]->userName->text, "Userp42");  // the profile's own name
  EXPECT_EQ(ranking.globalItems[2]->bgImage->sprite, screen().highLightItemBg);
  EXPECT_EQ(ranking.globalItems[0]->bgImage->sprite, screen().normalItemBg);
  EXPECT_FLOAT_EQ(ranking.globalContentRect->sizeDelta().y,
                  std::max(ranking.globalMinHeight, 5 * ranking.globalItemHeight + ranking.globalExtraHeight));

  // The board shown: its button does nothing, even when its copy is due.
  store().NullifyTimePointGlobal();
  PressNamed("BoardGlobal");
  h->RunFor(1.0);
  EXPECT_EQ(Count("readLdb"), 0u);

  // A reply of 200 rows fills the 100 items; while it loads no other board opens.
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 200; ++i) rows.push_back({{"id", "r" + std::to_string(i)}, {"sc", 500 - i}, {"name", "R"}});
  fake.Set("readLdb", nlohmann::json{{"status", 0}, {"data", {{"arr", rows}, {"rk", 0}}}}.dump());
  PressNamed("BoardCountry");
  EXPECT_FALSE(ranking.isClickable);
  PressNamed("BoardTopMonth");
  ASSERT_TRUE(h->RunUntil([&] { return ranking.isClickable; }, 20.0));
  h->RunFrames(2);
  EXPECT_EQ(Count("rtm"), 0u);
  EXPECT_EQ(ranking.panelFlag, UILeaderboardRankingPanel::Country);
  EXPECT_EQ(ShownRows(ranking.countryItems), 100);
  EXPECT_EQ(ranking.countryItems[99]->rankText->text, "100");

  // Top month: one item per earlier month of the first reply; a later reply of 4 fills those 3.
  auto months = [](int n) {
    nlohmann::json h = nlohmann::json::array();
    for (int i = 0; i < n; ++i) h.push_back(nlohmann::json::array({{{"n", "M" + std::to_string(i)}, {"sc", 9}}}));
    return nlohmann::json{{"stt", 0}, {"d", {{"arr", nlohmann::json::array({{{"n", ""}, {"sc", 70}}})}, {"h", h}}}}
        .dump();
  };
  fake.Set("rtm", months(3));
  PressNamed("BoardTopMonth");
  ASSERT_TRUE(h->RunUntil([&] { return ranking.isClickable && Count("rtm") == 1; }, 20.0));
  h->RunFrames(3);
  ASSERT_EQ(ranking.lastMonthItems.size(), 3u);
  EXPECT_EQ(ranking.currentMonthItems->playerNames[0]->text, "Player");
  EXPECT_EQ(ranking.lastMonthItems[2]->playerNames[0]->text, "M2");
  EXPECT_EQ(ranking.lastMonthItems[2]->curMinus, 3);
  fake.Set("rtm", months(4));
  store().NullifyTimePointTopMonth();
  ranking.CheckRefresh();
  ASSERT_TRUE(h->RunUntil([&] { return ranking.isClickable && Count("rtm") == 2; }, 20.0));
  h->RunFrames(3);
  EXPECT_EQ(ranking.lastMonthItems.size(), 3u);
}

TEST_F(LeaderboardScreen, AContestWeekFromJoinToAThirdPlaceClaimedByTheExitButton) {
  StartHomeAt(45);
  h->RunFor(1.5);
  EXPECT_TRUE(home().noffLeaderboard->noffObject->activeSelf());  // unlocked, not joined
  EXPECT_EQ(home().weeklyCountdown->timeText->text, "JOIN EVENT");

  WeeklyReply(7, 0);
  OpenFromHome();
  UILeaderboardWeeklyPanel& weekly = *screen().weeklyPanel;
  EXPECT_TRUE(weekly.IsOpened());
  EXPECT_TRUE(weekly.joinSubPanelObject->activeSelf());
  EXPECT_EQ(Count("jwc"), 0u);
  Press(engine::Ref<GameObject>(Named("WeeklyJoinButton")));
  ASSERT_TRUE(h->RunUntil([&] { return Count("jwc") == 1 && weekly.isClickable; }, 20.0));
  h->RunFrames(3);
  EXPECT_EQ(analytics().EventsNamed("weekly_contest_start").size(), 1u);
  EXPECT_EQ(weekly.weeklyItems[1]->userName->text, "Userp42");  // this week's group, the player second
  h->RunFor(4.0);
  Press(screen().exitButton);
  h->RunFrames(2);
  ASSERT_EQ(analytics().EventsNamed("weekly_contest_view_leaderboard").size(), 1u);
  const int firstView = std::stoi(LastParam("weekly_contest_view_leaderboard", "view_time"));
  EXPECT_NEAR(firstView, 4, 1);
  EXPECT_FALSE(home().noffLeaderboard->noffObject->activeSelf());  // joined: the badge has gone

  // A won level reaches the server and the cached row.
  store().OnLevelWon(LevelDataFragment::cur->gameData.level);
  ASSERT_TRUE(h->RunUntil([&] { return Count("swc") == 1; }, 10.0));

  // The week rolls; the server names last week (week 8) with the player third.
  WeeklyReply(8, 3);
  store().gameData.weeklyLastResetTimePoint = store().gameData.weeklyLastResetTimePoint.AddDays(-7);
  h->RunFor(1.5);
  EXPECT_EQ(home().weeklyCountdown->timeText->text, "CLAIM REWARDS!");
  ResourcesDataFragment& w = wallet();
  const int refresh = w.gameData.swapCarNum, sort = w.gameData.swapMinionNum, clear = w.gameData.vipBusNum;
  const int gold = w.gameData.gold;
  h->RunFor(6.0);
  OpenFromHome();  // the second opening refreshes the tab: the roll made the board due
  ASSERT_TRUE(h->RunUntil([&] { return Count("jwc") == 2 && weekly.isClickable; }, 20.0));
  h->RunFrames(3);
  ASSERT_TRUE(weekly.claimSubPanelObject->activeSelf());
  const size_t claims = Count("cwc");
  Press(screen().exitButton);  // with the claim open, exit takes it and the screen stays
  EXPECT_TRUE(screen().IsOpening());
  EXPECT_EQ(w.gameData.swapCarNum, refresh + 1);
  EXPECT_EQ(w.gameData.swapMinionNum, sort + 1);
  EXPECT_EQ(w.gameData.vipBusNum, clear);
  EXPECT_EQ(w.gameData.gold, gold);
  EXPECT_TRUE(weekly.prizeObjects[2]->activeSelf());
  EXPECT_EQ(analytics().EventsNamed("weekly_contest_reward_claim").size(), 2u);
  EXPECT_EQ(LastParam("weekly_contest_reward_claim", "reward_type"), "SORT");
  EXPECT_EQ(LastParam("g_gameplay_earn_booster", "source"), "WEEKLY_CONTEST");
  ASSERT_TRUE(h->RunUntil([&] { return Count("cwc") == claims + 1 && Count("jwc") == 3; }, 20.0));
  h->RunFrames(3);
  EXPECT_FALSE(weekly.claimSubPanelObject->activeSelf());

  // Closed and opened again later: no second pay from the same week; the view time counts from
  // the last turning on of the tab, the closed time included.
  Press(screen().exitButton);
  h->RunFrames(2);
  h->RunFor(3.0);
  OpenFromHome();
  h->RunFor(2.0);
  Press(screen().exitButton);
  h->RunFrames(2);
  EXPECT_EQ(w.gameData.swapCarNum, refresh + 1);
  EXPECT_GT(std::stoi(LastParam("weekly_contest_view_leaderboard", "view_time")), firstView + 10);
  EXPECT_NE(home().weeklyCountdown->timeText->text, "CLAIM REWARDS!");
}

}  // namespace
