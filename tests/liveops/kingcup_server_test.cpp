// King Cup on the booted game against a loopback stand-in of our game server: the join and its
// top-up, the callback contracts of the four commands, the reply guard, the previous contest's
// claim and continue (a claim lost in transport credits nothing), the home button's looks and
// tokens, and the two cheats.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "framework/Timer.h"
#include "liveops/kingcup/ButtonKingCup.h"
#include "liveops/kingcup/CanvasKingCup.h"
#include "liveops/kingcup/InprogressSection.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/kingcup/RewardObject.h"
#include "liveops/kingcup/VictorySection.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "platform/device/Device.h"
#include "player/ProfileDataFragment.h"
#include "server/FakeGameServer.h"
#include "server/PlayerMindControl.h"
#include "server/ZemboServerApi.h"
#include "shell/CanvasHome.h"
#include "shell/MKTCheatCanvas.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"

namespace {

using server_test::FakeGameServer;
using Table = KingCupDataFragment::Table;
namespace KC = LiveOps::KingCup;

// Builds one row under the server's short field names. The id doubles as the name, and rank is
// sent as 0 because the game works ranks out from the order of the scores.
nlohmann::json Row(const std::string& id, int64_t sc, int64_t ti = 1) {
  return {{"cc", "VN"}, {"sc", sc}, {"a", 2003}, {"ck", 0}, {"ti", ti},  {"cl", false},
          {"id", id},   {"lg", 0},  {"gr", 1},   {"n", id}, {"rank", 0}, {"priority", 0}};
}

/// `count` server rows; the player ("p42") at `playerRank` (0: absent).
nlohmann::json Rows(int count, int playerRank = 0) {
  // Scores fall by 10 a row, and the player's row gets 5 more, which keeps it strictly between its
  // neighbours. At rank 11 it has 905, between 910 and 890, so no tie rule can move it.
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < count; ++i)
    rows.push_back(i + 1 == playerRank ? Row("p42", 1000 - 10 * i + 5) : Row("s" + std::to_string(i), 1000 - 10 * i));
  return rows;
}

// Wraps two tables in a good reply, status 0: arr holds today's rows and pArr the previous
// contest's. The join and the request for yesterday's result both take this shape.
std::string Reply(const nlohmann::json& arr, const nlohmann::json& pArr) {
  return nlohmann::json{{"stt", 0}, {"d", {{"arr", arr}, {"pArr", pArr}, {"pRk", 0}, {"rk", 0}}}}.dump();
}

// Runs the booted game against a local server whose replies each test sets by command name. A test
// first brings the player home, then sets the reply, then opens a table or calls the store, and
// lets frames run until the answer has arrived.
class KingCupServer : public shell_test::ShellGame {
 protected:
  // Points the game at the local server, with its address and certificate, and waits for loading
  // to end. An ASSERT in a helper like this leaves the helper only, not the test that called it.
  void BootWithServer() {
    Boot();
    h->SetUtcOffsetMinutes(0);
    // The contest is open on Mondays, and the countdown test reckons with this 10:00 start.
    h->SetDeviceUtc(2026, 3, 9, 10, 0, 0);  // a Monday
    ZemboServerSettings& s = ZemboServerApi::settings();
    s.serverUrl = fake.Url();
    s.caCertificatePem = fake.server.certificatePem();
    platform::Device::settings().region = std::string("VN");
    platform::Device::settings().uniqueId = "dev-1";
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    ASSERT_TRUE(KingCupDataFragment::cur);
  }
  /// A returning player at level index 45, home, with the server session established.
  void StartHome() {
    // The game boots twice: the first run prepares the player's state, and the second starts from
    // it as a returning player would.
    BootWithServer();
    // Index 45 is the first level at which the contest opens.
    LevelDataFragment::cur->gameData.level = 45;
    // The other event's start page, which the home opens once per cycle, is already seen.
    OceanOdysseyDataFragment::cur->data().HasShowPopupOnNewSession = true;
    OceanOdysseyDataFragment::cur->Save();
    GrandManager::ins->IntoHomeHandle();
    BootWithServer();
    // The session has to stand before a test sends or counts commands of its own.
    ASSERT_TRUE(h->RunUntil([] { return PlayerMindControl::cur->IsSaveInThisSession(); }, 120.0));
    ASSERT_TRUE(CanvasHome::cur);
    h->RunFrames(3);
  }
  KingCupDataFragment& store() { return *KingCupDataFragment::cur; }
  // Counts over everything the server has received since the test began, so a caller interested in
  // one request compares the number before and after it.
  size_t Count(const std::string& cmd) {
    size_t n = 0;
    for (const auto& c : fake.Commands()) n += c == cmd;
    return n;
  }
  nlohmann::json Sent(const std::string& cmd) { return nlohmann::ordered_json::parse(fake.Last(cmd).body); }
  /// One look at the table as the event page takes it: which callback ran, with the table.
  struct Look {
    std::optional<Table> fetched, cached;
    bool failed = false;
  };
  Look LookAtTable(int rows) {
    // The callbacks share ownership of the result. If the wait below runs out, a late callback
    // still writes to a living object and not to a stack frame that has gone.
    auto look = std::make_shared<Look>();
    Timer::PlayCoroutine(store().PrepareKingCupData(
        rows, nullptr, [look](const Table& d) { look->fetched = d; }, [look](const Table& d) { look->cached = d; },
        [look] { look->failed = true; }));
    // ASSERT cannot be used in a function that returns a value. After a time-out the result comes
    // back with nothing set, and the caller's own check on it fails.
    EXPECT_TRUE(h->RunUntil([look] { return look->fetched || look->cached || look->failed; }, 20.0));
    return *look;
  }
  // Opens the screen and goes straight to the table's section. The reply to the join must be set
  // before this call, since showing the table is what asks for it. Returns null when the screen
  // did not open.
  CanvasKingCup* OpenTable() {
    CanvasKingCup* screen = UIManager::OpenUI<CanvasKingCup>();
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    screen->ChangeSection(CanvasKingCup::SectionState::InProgress);
    return screen;
  }
  KC::InprogressSection& table(CanvasKingCup* s) { return *s->GetSection<KC::InprogressSection>(); }
  KC::VictorySection& victory(CanvasKingCup* s) { return *s->GetSection<KC::VictorySection>(); }

  FakeGameServer fake;
};

// The server gives 12 rows and simulated opponents fill the other 38 seats.
TEST_F(KingCupServer, TheJoinAsksByEngagementAndTopsTheTableUpTo50) {
  StartHome();
  fake.Set("jdc", Reply(Rows(12), nlohmann::json::array()));
  Look first = LookAtTable(KC::InprogressSection::GetExpectedPlayerCount());
  ASSERT_TRUE(first.fetched);
  // The ordered parser keeps the order of the sent fields, so the list below fixes their order
  // too.
  const nlohmann::ordered_json sent = nlohmann::ordered_json::parse(fake.Last("jdc").body);
  std::vector<std::string> keys;
  for (const auto& item : sent.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"cmd", "id", "n", "a", "cc", "lg", "info", "s", "ti"}));
  EXPECT_EQ(sent["s"], 10) << "engagement level 0 asks for 10 rows";
  EXPECT_EQ(sent["id"], "p42");
  EXPECT_EQ(sent["ti"], 0) << "the trusted clock is not in its cheat mode";
  EXPECT_EQ(first.fetched->arr.size(), 50u);
  EXPECT_EQ(store().gameData.cachedResponseJoinKingCup.arr.size(), 50u);

  // Within 600 s a look takes the cached table without asking the server.
  Look second = LookAtTable(10);
  // The second look asks for 10 rows and still gets all 50, since the cached table is handed over
  // as it is. The join count stays at 1.
  ASSERT_TRUE(second.cached);
  EXPECT_EQ(second.cached->arr.size(), 50u);
  EXPECT_EQ(Count("jdc"), 1u);

  // A previous contest of 30 rows is topped up without score steps, and today's rows are not.
  struct Case {
    const char* what;
    int previous;
    size_t arr, pArr;
  } cases[] = {{"30 previous rows", 30, 12, 50}, {"50 previous rows stay", 50, 12, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Set("jdc", Reply(Rows(12), Rows(c.previous)));
    // Without this flag the look would fall within the 600 s of the first one and return the
    // cached table. It stays set, so the look at 70 rows further down fetches as well.
    store().IsAllwaysFetch = true;
    Look look = LookAtTable(50);
    ASSERT_TRUE(look.fetched);
    EXPECT_EQ(look.fetched->arr.size(), c.arr);
    EXPECT_EQ(look.fetched->pArr.size(), c.pArr);
    // Starts behind the server's own rows, so it reads the 20 added ones in the first case and
    // none in the second.
    for (size_t i = static_cast<size_t>(c.previous); i < look.fetched->pArr.size(); ++i)
      EXPECT_EQ(look.fetched->pArr[i].sc, 0);
  }

  // A reply of more rows than a group seats keeps 50 and says so.
  engine::LogCapture log;
  // 70 rows against 50 seats leave 20 over, the number the log line must name.
  fake.Set("jdc", Reply(Rows(70), nlohmann::json::array()));
  Look big = LookAtTable(50);
  ASSERT_TRUE(big.fetched);
  EXPECT_EQ(big.fetched->arr.size(), 50u);
  EXPECT_TRUE(log.Contains("the 20 beyond 50 are dropped"));
}

// Fixes which callbacks a caller may wait for. A join calls done once whatever happens, with data
// only on success. A score push reports success and is otherwise silent. Yesterday's request calls
// done for each reply that arrives, adds fail when it is bad, and calls fail alone in a transport
// error. A claim keeps a refusal, which is done without data, apart from a lost request, which may
// be sent again.
TEST_F(KingCupServer, EveryCommandKeepsItsCallbackContract) {
  StartHome();
  struct Outcome {
    int done = 0, doneWithData = 0, fail = 0, lost = 0, success = 0;
  };
  struct Case {
    const char* what;
    const char* cmd;
    const char* reply;  // nullptr: the server is down (transport error)
    Outcome expected;
  } cases[] = {
      {"join, good", "jdc", R"({"stt":0,"d":{"arr":[],"pArr":[]}})", {1, 1, 0, 0, 0}},
      {"join, refused", "jdc", R"({"stt":3})", {1, 0, 0, 0, 0}},
      {"join, unreadable", "jdc", "<html>", {1, 0, 0, 0, 0}},
      {"join, transport", "jdc", nullptr, {1, 0, 0, 0, 0}},
      {"score, good", "sdc", R"({"stt":0})", {0, 0, 0, 0, 1}},
      {"score, refused", "sdc", R"({"stt":4})", {0, 0, 0, 0, 0}},
      {"score, transport", "sdc", nullptr, {0, 0, 0, 0, 0}},
      {"yesterday, good", "rdc", R"({"stt":0,"d":{"arr":[],"pArr":[]}})", {1, 1, 0, 0, 0}},
      {"yesterday, refused", "rdc", R"({"stt":3})", {1, 0, 1, 0, 0}},
      {"yesterday, empty", "rdc", "", {1, 0, 1, 0, 0}},
      {"yesterday, transport", "rdc", nullptr, {0, 0, 1, 0, 0}},
      {"claim, good", "cdc", R"({"stt":0,"d":{"rk":2}})", {1, 1, 0, 0, 0}},
      {"claim, refused", "cdc", R"({"stt":5})", {1, 0, 0, 0, 0}},
      {"claim, transport", "cdc", nullptr, {0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set anew in each case, so the server comes back up after a transport case.
    fake.SetDown(c.reply == nullptr);
    if (c.reply) fake.Set(c.cmd, c.reply);
    auto got = std::make_shared<Outcome>();
    // Generic because the commands hand over different data types. All of them are optionals, and
    // has_value adds 1 only when data came along.
    auto done = [got](auto d) {
      ++got->done;
      got->doneWithData += d.has_value();
    };
    // Earlier cases have sent the same command, so only a count above this one shows that the
    // present request arrived.
    const size_t before = Count(c.cmd);
    const std::string cmd = c.cmd;
    if (cmd == "jdc") Timer::PlayCoroutine(store().TryJoinKingCup(10, done));
    if (cmd == "sdc") store().TryPushKingCupScore(1, [got] { ++got->success; });
    if (cmd == "rdc") store().TryGetYesterdayReward(done, [got] { ++got->fail; });
    if (cmd == "cdc") store().TryClaimKingCupReward(done, [got] { ++got->lost; });
    // A server that is down need not have counted the request, so transport cases go on even when
    // this wait runs out.
    ASSERT_TRUE(
        h->RunUntil([&] { return !ZemboServerApi::ins->waitServerResponse() && Count(c.cmd) > before; }, 30.0) ||
        c.reply == nullptr);
    // The extra time lets a late or repeated callback show up; without it an expected 0 or 1 would
    // prove little.
    h->RunFor(12.0);  // past the request time-out
    EXPECT_EQ(got->done, c.expected.done);
    EXPECT_EQ(got->doneWithData, c.expected.doneWithData);
    EXPECT_EQ(got->fail, c.expected.fail);
    EXPECT_EQ(got->lost, c.expected.lost);
    EXPECT_EQ(got->success, c.expected.success);
  }
}

// Rank 11 is the first without a reward: the player gets the continue button in place of a chest,
// and pressing it ends the contest.
TEST_F(KingCupServer, RankElevenContinuesAndTheContestEnds) {
  StartHome();
  fake.Set("jdc", Reply(nlohmann::json::array(), Rows(50, 11)));
  fake.Set("cdc", R"({"stt":0,"d":{"rk":11}})");
  // Set by hand so that the false found at the end shows that Continue cleared it.
  store().gameData.hasStartedEvent = true;
  // An empty name makes the player's row fall back to "You".
  ProfileDataFragment::cur->gameData.userName = "";
  CanvasKingCup* screen = OpenTable();
  ASSERT_TRUE(screen);
  // The panels depend on the final rank, which is known only once the reply has been taken in.
  ASSERT_TRUE(h->RunUntil([&] { return table(screen).finalRank() == 11; }, 20.0));
  KC::InprogressSection& t = table(screen);
  EXPECT_TRUE(t.continuePanel->activeSelf());
  EXPECT_FALSE(t.rewardPanel->activeSelf());
  EXPECT_EQ(t.txt_finalRank->text, "#11");
  for (auto& chest : t.rewardChests) EXPECT_FALSE(chest->activeSelf());
  ASSERT_TRUE(t.currentPlayerCard());
  const KC::PlayerCard& own = *t.currentPlayerCard();
  EXPECT_TRUE(own.IsCurrentPlayer());
  EXPECT_TRUE(own.playerCardBackground->activeSelf());
  EXPECT_EQ(own.txt_playerName->text, "You") << "the player's own row without a name";
  EXPECT_EQ(own.txt_playerRank->text, "11");
  for (auto& medal : own.ranks) EXPECT_FALSE(medal->activeSelf());
  EXPECT_EQ(own.Reward(), 0) << "no gift above the 10th";
  // The finished table is scrolled to the player's row and held there.
  h->RunFrames(3);
  EXPECT_FALSE(t.scrollView->enabled());
  EXPECT_GT(t.playerCardParent->anchoredPosition().y, 0.0f);
  // Read before the press, to show that Continue ends the contest without paying anything.
  const int gold = wallet().Gold();
  t.Btn_Continue();
  ASSERT_TRUE(h->RunUntil([] { return !UIManager::IsUICanvasOpened<CanvasKingCup>(); }, 20.0));
  EXPECT_FALSE(store().gameData.hasStartedEvent);
  EXPECT_TRUE(store().IsNeedToFetchDataFlag());
  EXPECT_EQ(wallet().Gold(), gold);
}

// Each rank opens the chest of its band: rank 2 the one at position 1 with 300 gold, rank 7 the
// one at position 3 with 100.
TEST_F(KingCupServer, TheTopRanksClaimTheirChestAndList) {
  struct Case {
    int rank;
    const char* skin;
    int chest;  // position in rewardChests
    int gold;   // the rank band's gold in assets/liveops/KingCupRewards.json
  } cases[] = {{2, "red", 1, 300}, {7, "green", 3, 100}};
  StartHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    fake.Set("jdc", Reply(nlohmann::json::array(), Rows(50, c.rank)));
    // The claim's reply names rank 1 in both cases, yet the gold expected is 300 and 100, not the
    // 500 of the first place. The reward follows the rank worked out from the table.
    fake.Set("cdc", R"({"stt":0,"d":{"rk":1}})");
    // Makes each case read its own reply instead of a table cached by the case before.
    store().IsAllwaysFetch = true;
    CanvasKingCup* screen = OpenTable();
    ASSERT_TRUE(h->RunUntil([&] { return table(screen).finalRank() == c.rank; }, 20.0));
    KC::InprogressSection& t = table(screen);
    EXPECT_TRUE(t.rewardPanel->activeSelf());
    EXPECT_TRUE(t.rewardChests[static_cast<size_t>(c.chest)]->activeSelf());
    const int gold = wallet().Gold();
    // Sends the claim and shows the victory section, where the chest waits for the answer.
    t.Btn_ClaimReward();
    KC::VictorySection& v = victory(screen);
    EXPECT_EQ(v.chestGraphic->skeleton()->skinName(), c.skin);
    v.Btn_ClaimReward();  // the chest stays shut until the reward is credited
    EXPECT_FALSE(v.go_claimButton->activeSelf());
    ASSERT_TRUE(h->RunUntil([&] { return v.IsCredited(); }, 20.0));
    EXPECT_EQ(wallet().Gold(), gold + c.gold);
    EXPECT_EQ(LastParam("earn_virtual_currency", "source"), "King_Cup");
    EXPECT_FALSE(store().gameData.hasStartedEvent);
    // The same button now opens the chest, because the reward has been credited. The items appear
    // first, and closing is allowed a little later.
    v.Btn_ClaimReward();
    ASSERT_TRUE(h->RunUntil([&] { return v.isCanClose; }, 10.0));
    EXPECT_GE(v.spawnedItems.size(), 2u);
    v.Btn_Close();
    h->RunFrames(2);
    EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasKingCup>());
  }
}

// Gold is paid on the server's answer alone, so a lost claim leaves the purse, the chest and the
// contest as they were, and a second claim pays once.
TEST_F(KingCupServer, AClaimLostInTransportCreditsNothingAndCanBeSentAgain) {
  StartHome();
  fake.Set("jdc", Reply(nlohmann::json::array(), Rows(50, 1)));
  CanvasKingCup* screen = OpenTable();
  ASSERT_TRUE(h->RunUntil([&] { return table(screen).finalRank() == 1; }, 20.0));
  const int gold = wallet().Gold();
  // The server goes down only after the table has arrived, since without a rank there would be
  // nothing to claim.
  fake.SetDown(true);
  table(screen).Btn_ClaimReward();
  KC::VictorySection& v = victory(screen);
  ASSERT_TRUE(h->RunUntil([&] { return v.go_claimLost->activeSelf(); }, 30.0));
  // Pressed on purpose while the claim is lost: neither gold nor items may come of it.
  v.Btn_ClaimReward();
  h->RunFor(2.0);
  EXPECT_EQ(wallet().Gold(), gold);
  EXPECT_FALSE(v.go_claimButton->activeSelf()) << "no chest opens on a claim never credited";
  EXPECT_TRUE(v.spawnedItems.empty());
  EXPECT_TRUE(store().gameData.hasStartedEvent || !store().gameData.cachedResponseJoinKingCup.pArr.empty())
      << "the contest is not reset";

  fake.SetDown(false);
  fake.Set("cdc", R"({"stt":0,"d":{"rk":1}})");
  // Sends the claim again from the same section. The 500 is the gold of the first place, and the
  // total shows that it was credited a single time.
  v.Btn_ClaimAgain();
  ASSERT_TRUE(h->RunUntil([&] { return v.IsCredited(); }, 20.0));
  EXPECT_EQ(wallet().Gold(), gold + 500);
  EXPECT_FALSE(v.go_claimLost->activeSelf());
}

// Takes the button through its looks: Start when nothing is running, in progress once today's
// table has been shown, and Open when a previous contest waits on a closed day.
TEST_F(KingCupServer, TheHomeButtonShowsTheContestsLook) {
  StartHome();
  ButtonKingCup& button = *CanvasHome::cur->btn_KingCup;
  EXPECT_TRUE(button.gameObject()->activeSelf()) << "before its first refresh it shows on an open day";
  // Empty tables mean no previous contest to settle, which leaves the button at Start.
  fake.Set("rdc", Reply(nlohmann::json::array(), nlohmann::json::array()));
  CanvasHome::cur->CheckKingCupButton();
  h->RunFor(2.0);
  EXPECT_EQ(button.currentState(), ButtonKingCup::ButtonState::Start);
  EXPECT_TRUE(button.objs_buttonState[0]->activeSelf());

  // Today's table shown: in progress, and the tap opens the table.
  fake.Set("jdc", Reply(Rows(20, 5), nlohmann::json::array()));
  CanvasKingCup* screen = OpenTable();
  ASSERT_TRUE(h->RunUntil([] { return KingCupDataFragment::cur->gameData.hasStartedEvent; }, 20.0));
  h->RunFor(3.0);  // the rows revealed
  EXPECT_EQ(table(screen).currentPlayerCard()->Rank(), 5);
  EXPECT_EQ(button.currentState(), ButtonKingCup::ButtonState::Inprogress);
  screen->CloseImmediately();
  h->RunFrames(2);
  button.ShowKingCupUI();
  CanvasKingCup* again = UIManager::GetUICanvas<CanvasKingCup>();
  // Position 2 among the sections is the table, so the tap skips the start page while a contest
  // runs.
  EXPECT_EQ(again->currentSection(), again->eventSections[2].get());
  again->CloseImmediately();
  h->RunFrames(2);

  // A closed day with a previous contest waiting: shown, Open.
  h->SetDeviceUtc(2026, 3, 13, 10, 0, 0);  // a Friday
  // The button is hidden at first on a closed day and comes back only when this reply brings the
  // previous rows, so the two checks of activeSelf below must stay in this order.
  fake.Set("rdc", Reply(nlohmann::json::array(), Rows(50, 3)));
  CanvasHome::cur->CheckKingCupEvent();
  EXPECT_FALSE(button.gameObject()->activeSelf());
  ASSERT_TRUE(h->RunUntil([&] { return button.gameObject()->activeSelf(); }, 20.0));
  EXPECT_EQ(button.currentState(), ButtonKingCup::ButtonState::Open);

  // Three tokens, 0.15 s apart; each arrival bursts the particle and punches the button.
  button.PlayAddScoreAnim(3);
  // The pool's list also holds tokens that have been put back, so only active ones count as being
  // in flight.
  auto activeTokens = [&] {
    int n = 0;
    for (auto& t : button.rewardObjectPool.listAll) n += t && t->gameObject()->activeSelf();
    return n;
  };
  // The first token leaves within the call itself, before any frame has run.
  EXPECT_EQ(activeTokens(), 1);
  // Just past one gap of 0.15 s and well short of two, so the second token is out and the third is
  // not.
  h->RunFor(0.16);
  EXPECT_EQ(activeTokens(), 2);
  ASSERT_TRUE(h->RunUntil([&] { return button.particle->gameObject()->activeSelf(); }, 2.0));
  ASSERT_TRUE(h->RunUntil([&] { return activeTokens() == 0; }, 3.0));
}

TEST_F(KingCupServer, TheDaysCountdownStartsOnceAndChecksTheEventAtItsEnd) {
  StartHome();
  fake.Set("rdc", Reply(nlohmann::json::array(), nlohmann::json::array()));
  store().CalculateTime();
  // From 10:00:00 to 23:59:59 there are 14 * 3600 - 1 = 50399 seconds; the tolerance covers the
  // time spent on booting.
  const int left = store().playTimeLeft;
  EXPECT_NEAR(left, 14 * 3600 - 1, 5) << "10:00 to 23:59:59";
  // A second call must not start a second countdown. Two of them would take about 6 seconds off in
  // the next 3, outside the tolerance of 1.
  store().CalculateTime();
  h->RunFor(3.0);
  EXPECT_NEAR(store().playTimeLeft, left - 3, 1) << "one countdown, one second a second";
  // Brings the end within reach without running 14 hours of frames.
  store().playTimeLeft = 1;
  h->RunFor(3.5);
  EXPECT_TRUE(store().waitToShowEnd);
  EXPECT_TRUE(store().countDownStarted) << "the home's check started the next countdown";
  // The device's clock still stands in the same morning, so the new countdown again has hours to
  // go.
  EXPECT_GT(store().playTimeLeft, 3600);
}

// The player's visuals hang under a fixed pin while the row itself is out of view, and go back to
// the row when it is scrolled in. The row keeps its place in the list all the while.
TEST_F(KingCupServer, TodaysTableRevealsRowByRowWithThePlayersRowPinnedInView) {
  StartHome();
  fake.Set("jdc", Reply(Rows(50, 30), nlohmann::json::array()));
  CanvasKingCup* screen = OpenTable();
  KC::InprogressSection& t = table(screen);
  ASSERT_TRUE(h->RunUntil([&] { return t.currentPlayerCard() != nullptr; }, 20.0));
  KC::PlayerCard& own = *t.currentPlayerCard();
  auto shown = [&] {
    int n = 0;
    for (auto& card : t.playerCardPool.listAll) n += card && card->gameObject()->activeSelf();
    return n;
  };
  EXPECT_LT(shown(), 5) << "the rows appear one by one";
  // The player's row shows as soon as a revealed row passes below the pin, long before its turn.
  ASSERT_TRUE(h->RunUntil([&] { return own.gameObject()->activeSelf(); }, 5.0));
  // In its own turn the row would come after 29 others, so fewer than 29 shown proves that it came
  // early.
  EXPECT_LT(shown(), 29);
  EXPECT_EQ(own.tf_cardRoot->parent(), t.fixedPos.get());
  ASSERT_TRUE(h->RunUntil([&] { return shown() == 50; }, 5.0));
  EXPECT_EQ(own.Rank(), 30);
  EXPECT_EQ(own.txt_playerRank->text, "30");

  // Scrolled into view, the row takes its visuals back; scrolled away, the pin holds them again.
  auto* content = t.playerCardParent.get();
  const auto* row = dynamic_cast<engine::RectTransform*>(own.transform());
  // Moves the content by the row's distance less 200, which puts the row inside the view and not
  // right at its edge.
  content->SetAnchoredPosition({0, std::fabs(row->anchoredPosition().y) - 200});
  // The visuals change parent during a frame, not within the call that scrolls.
  h->RunFrames(2);
  EXPECT_EQ(own.tf_cardRoot->parent(), own.transform());
  // A zero offset shows that the visuals sit exactly on the row and kept nothing of the pin's
  // position.
  EXPECT_EQ(own.tf_cardRoot->localPosition(), engine::Vector3::zero());
  content->SetAnchoredPosition({0, 0});
  h->RunFrames(2);
  EXPECT_EQ(own.tf_cardRoot->parent(), t.fixedPos.get());
}

TEST_F(KingCupServer, ATapOutsideAnOpenRewardBoxClosesIt) {
  StartHome();
  fake.Set("jdc", Reply(Rows(50, 30), nlohmann::json::array()));
  CanvasKingCup* screen = OpenTable();
  KC::InprogressSection& t = table(screen);
  ASSERT_TRUE(h->RunUntil([&] { return t.currentPlayerCard() != nullptr; }, 20.0));
  // Gives the rows time to appear, as the search below skips those not yet shown.
  h->RunFor(3.0);
  KC::RewardChest* chest = nullptr;
  // The pool's list may hold empty or inactive entries, hence the checks before the rank is read.
  for (auto& card : t.playerCardPool.listAll)
    if (card && card->gameObject()->activeSelf() && card->Rank() == 2) chest = card->rewardChest.get();
  ASSERT_TRUE(chest);
  velorim::test::InputDriver in(*h);
  engine::Vector2 at;
  ASSERT_TRUE(velorim::test::InputDriver::ScreenPointOfUI(chest->gameObject(), at));
  in.Tap(at);
  ASSERT_TRUE(chest->rewardBox->activeSelf());
  EXPECT_EQ(t.CurrentShowingReward(), chest);
  // Asked again for the opened box, because the earlier point belongs to the chest and not to the
  // box.
  ASSERT_TRUE(velorim::test::InputDriver::ScreenPointOfUI(chest->rewardBox.get(), at));
  in.Tap(at);
  EXPECT_TRUE(chest->rewardBox->activeSelf()) << "a tap inside keeps it open";
  in.Tap({540, 60});
  EXPECT_FALSE(chest->rewardBox->activeSelf());
  // The section remembers which chest is open, and closing the box must clear that as well.
  EXPECT_EQ(t.CurrentShowingReward(), nullptr);
}

// The cheats act on the table that is open, so its panels must follow the rank typed in: 14 lies
// beyond the rewarded ranks and shows Continue, 3 shows the reward.
TEST_F(KingCupServer, TheCheatsSetTheRankAndTheOvercomeFlag) {
  StartHome();
  fake.Set("jdc", Reply(Rows(20, 5), nlohmann::json::array()));
  CanvasKingCup* screen = OpenTable();
  ASSERT_TRUE(h->RunUntil([] { return KingCupDataFragment::cur->gameData.hasStartedEvent; }, 20.0));
  MKTCheatCanvas* panel = MKTCheatCanvas::cur.get();
  ASSERT_TRUE(panel);
  panel->kingcupField->SetText("14");
  panel->OnClickCheatKingCup();
  EXPECT_EQ(store().gameData.currentPlayerData->rank, 14);
  EXPECT_TRUE(table(screen).continuePanel->activeSelf());
  panel->kingcupField->SetText("3");
  panel->OnClickCheatKingCup();
  EXPECT_TRUE(table(screen).rewardPanel->activeSelf());
  // Read first and not assumed, so the two presses are checked against the real starting value and
  // leave the flag as it was.
  const bool overcome = store().IsFakePlayerCanOvercomeUser;
  panel->OnClickCheatKingCupOvercome();
  EXPECT_EQ(store().IsFakePlayerCanOvercomeUser, !overcome);
  panel->OnClickCheatKingCupOvercome();
  EXPECT_EQ(store().IsFakePlayerCanOvercomeUser, overcome);
}

}  // namespace
