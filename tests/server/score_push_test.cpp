// The won level's points on the booted game against a loopback stand-in of our server: points
// won without a session wait and travel together with the next push; a failed exchange keeps
// them, under the same Idempotency-Key; a run killed with a push out sends it again under its
// key; a board that cannot be read without a session fails at once.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FakeGameServer.h"
#include "board/LevelDataFragment.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/ZemboServerApi.h"
#include "shell/ShellGame.h"

namespace {

using server_test::FakeGameServer;

// The saved data and the recorded requests last over several boots within a test, which is what
// lets one of them end a run with a push still out and look for it in the next.
class ScorePush : public shell_test::ShellGame {
 protected:
  void BootWithServer() {
    Boot();
    ZemboServerSettings& s = ZemboServerApi::settings();
    s.serverUrl = fake.Url();
    s.caCertificatePem = fake.server.certificatePem();
    platform::Device::settings().region = std::string("VN");
    platform::Device::settings().uniqueId = "dev-1";
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    ASSERT_TRUE(LeaderboardDataFragment::cur);
    // Set again after every boot. 45 lies beyond the level from which wins send points, so each
    // Win here counts.
    LevelDataFragment::cur->gameData.level = 45;
  }
  void RunUntilEstablished() {
    // Waits for the session only, not for its profile push. The long limit leaves room for the
    // pause between rounds after the server was down.
    ASSERT_TRUE(h->RunUntil([&] { return PlayerMindControl::cur->IsSaveInThisSession(); }, 120.0));
    h->RunFrames(3);
  }
  size_t Count(const std::string& cmd) {
    size_t n = 0;
    for (const auto& c : fake.Commands()) n += c == cmd;
    return n;
  }
  // Reports the current level as won without raising it, so repeated calls are worth one point
  // each.
  void Win() { LeaderboardDataFragment::cur->OnLevelWon(LevelDataFragment::cur->gameData.level); }
  // Reads the last request of that command, so it is meant to be called once one has arrived.
  int SentScore(const std::string& cmd) { return nlohmann::json::parse(fake.Last(cmd).body)["sc"].get<int>(); }
  // Throws when the header is missing, so a push without a key fails the test.
  std::string SentKey(const std::string& cmd) { return fake.Last(cmd).headers.at("idempotency-key"); }
  LeaderboardDataFragment::Data& data() { return LeaderboardDataFragment::cur->gameData; }

  FakeGameServer fake;
};

TEST_F(ScorePush, OfflineWinsTravelWithTheNextPushAndAFailedPushKeepsThem) {
  fake.SetDown(true);
  BootWithServer();
  Win();
  h->RunFor(30.0);
  Win();  // 30 s later: no point is dropped
  // A win counts for both boards, and each keeps its own stash.
  EXPECT_EQ(data().stashTopMonthScore, 2);
  EXPECT_EQ(data().stashWeeklyScore, 2);
  EXPECT_EQ(Count("stm") + Count("swc"), 0u);

  fake.SetDown(false);
  RunUntilEstablished();
  Win();
  ASSERT_TRUE(h->RunUntil([&] { return Count("stm") == 1 && Count("swc") == 1; }, 10.0));
  // The request is counted on arrival; the in-flight score is cleared only after the reply has
  // been handled.
  h->RunFrames(5);
  // The two points won offline and the new one travel in a single push: 2 + 1 = 3.
  EXPECT_EQ(SentScore("stm"), 3);
  EXPECT_EQ(SentScore("swc"), 3);
  EXPECT_FALSE(SentKey("stm").empty());
  EXPECT_EQ(data().stashTopMonthScore, 0);
  EXPECT_EQ(data().topMonthInFlight.score, 0);
  EXPECT_EQ(data().weeklyInFlight.score, 0);

  // A failed exchange keeps the point in flight; the next win sends it again under the same key
  // and then the new point.
  fake.SetDown(true);
  Win();
  // The flag drops when the exchange has been given up, so the state below is the one after the
  // failure.
  ASSERT_TRUE(h->RunUntil([&] { return !LeaderboardDataFragment::cur->topMonthPushActive; }, 20.0));
  // The point remains in flight under its key instead of returning to the stash, where it would be
  // merged with later points under another key.
  EXPECT_EQ(data().topMonthInFlight.score, 1);
  const std::string key = data().topMonthInFlight.key;
  fake.SetDown(false);
  // Failed tries may already be in the list, so the two pushes are counted from here.
  const size_t before = Count("stm");
  // This win causes two pushes: first the old point under the old key, then its own.
  Win();
  ASSERT_TRUE(h->RunUntil([&] { return Count("stm") == before + 2; }, 20.0));
  h->RunFrames(5);
  // The raw requests are needed, since the helpers show just the last one of a command.
  auto requests = fake.server.requests();
  std::vector<std::pair<int, std::string>> stm;
  for (const auto& r : requests)
    if (r.body.find("\"stm\"") != std::string::npos)
      stm.emplace_back(nlohmann::json::parse(r.body)["sc"].get<int>(), r.headers.at("idempotency-key"));
  // Guards the index below: with fewer than two entries, size() - 2 would wrap around.
  ASSERT_GE(stm.size(), 2u);
  EXPECT_EQ(stm[stm.size() - 2], (std::pair<int, std::string>{1, key}));
  EXPECT_EQ(stm.back().first, 1);
  // A new point needs a new key; under the old one it could not be told from a repeat of the
  // earlier push.
  EXPECT_NE(stm.back().second, key);
  EXPECT_EQ(data().stashTopMonthScore, 0);
  EXPECT_EQ(data().topMonthInFlight.score, 0);
}

TEST_F(ScorePush, APushCutByAKillIsSentAgainUnderItsKey) {
  BootWithServer();
  RunUntilEstablished();
  Win();  // queued; the run ends before it goes out
  // Read before another frame runs, so it is the key stored along with the win and not one made at
  // sending.
  const std::string key = data().topMonthInFlight.key;
  ASSERT_EQ(data().topMonthInFlight.score, 1);
  // The second boot ends the first run and uses the same saved data, so the push must have been
  // saved before it was sent.
  BootWithServer();
  // Checked after loading and before the session is awaited: score and key both come from the
  // saved data.
  EXPECT_EQ(data().topMonthInFlight.score, 1);
  EXPECT_EQ(data().topMonthInFlight.key, key);
  RunUntilEstablished();
  Win();
  ASSERT_TRUE(h->RunUntil([&] { return Count("stm") == 2; }, 20.0));
  h->RunFrames(5);
  const auto requests = fake.server.requests();
  std::vector<std::pair<int, std::string>> stm;
  for (const auto& r : requests)
    if (r.body.find("\"stm\"") != std::string::npos)
      stm.emplace_back(nlohmann::json::parse(r.body)["sc"].get<int>(), r.headers.at("idempotency-key"));
  ASSERT_EQ(stm.size(), 2u);
  EXPECT_EQ(stm[0], (std::pair<int, std::string>{1, key}));  // the cut push, once, under its key
  EXPECT_EQ(stm[1].first, 1);                                // then the new win's point
  // Both numbers are zero, so no point is left in flight or waiting to be sent again.
  EXPECT_EQ(data().topMonthInFlight.score + data().stashTopMonthScore, 0);
}

TEST_F(ScorePush, WithoutASessionADueBoardFailsAtOnce) {
  fake.SetDown(true);
  BootWithServer();
  auto* loading = engine::GameObject::Create("Loading");
  bool failed = false, changed = false;
  auto* store = LeaderboardDataFragment::cur.get();
  PlayerMindControl::cur->StartCoroutine(store->PrepareWeeklyLeaderboardData(
      engine::Ref<engine::GameObject>(loading), [&] { changed = true; }, [&] { failed = true; }));
  // Two frames are enough only if the failure comes without a request and its timeout.
  h->RunFrames(2);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(changed);
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_EQ(store->gameData.weeklyTimePoint, LeaderboardDataFragment::BaseTime());  // the next open reads
  bool claimed = false;
  PlayerMindControl::cur->TryClaimWeeklyRace([&](auto result) { claimed = !result.has_value(); });
  // No frame runs between the call and this check, so the completion must have run inside the
  // call.
  EXPECT_TRUE(claimed);
}

TEST_F(ScorePush, TheWonLevelPushesFromThe40thLevelOn) {
  BootWithServer();
  RunUntilEstablished();
  // Levels count from 0: 38 is the 39th level and still sends nothing, 39 is the 40th and sends to
  // both boards.
  LevelDataFragment::cur->gameData.level = 38;
  DataManager::ins->LogComplete();
  // Time for a push to go out if one had been started by mistake.
  h->RunFor(2.0);
  EXPECT_EQ(Count("stm") + Count("swc"), 0u);
  LevelDataFragment::cur->gameData.level = 39;
  DataManager::ins->LogComplete();
  ASSERT_TRUE(h->RunUntil([&] { return Count("stm") == 1 && Count("swc") == 1; }, 10.0));
  EXPECT_TRUE(LeaderboardDataFragment::cur->IsNeedToResortWeekly);  // the own row follows the win
}

TEST_F(ScorePush, APrepareReadsOncePer600SecondsAndKeepsWhatTheScreensHold) {
  BootWithServer();
  RunUntilEstablished();
  // 200 rows, 20 earlier months: the screens hold 100 rows and 12 months.
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 200; ++i) rows.push_back({{"id", "r" + std::to_string(i)}, {"sc", 500 - i}, {"name", ""}});
  nlohmann::json monthRows = nlohmann::json::array();
  for (int i = 0; i < 200; ++i) monthRows.push_back({{"n", "m"}, {"sc", 500 - i}});
  nlohmann::json months = nlohmann::json::array();
  // Each earlier month is a list of rows, here with a single one, so the months form a list of
  // lists.
  for (int i = 0; i < 20; ++i) months.push_back(nlohmann::json::array({{{"n", "m"}, {"sc", i}}}));
  fake.Set("readLdb", nlohmann::json{{"status", 0}, {"data", {{"arr", rows}, {"rk", 0}}}}.dump());
  fake.Set("rtm", nlohmann::json{{"stt", 0}, {"d", {{"arr", monthRows}, {"h", months}}}}.dump());
  // The player's row ties with another at 7 points and is listed behind it. The store moves it in
  // front, so the third place of the reply becomes the second.
  fake.Set("jwc", nlohmann::json{{"stt", 0},
                                 {"d",
                                  {{"arr", nlohmann::json::array({{{"id", "a"}, {"sc", 10}},
                                                                  {{"id", "b"}, {"sc", 7}},
                                                                  {{"id", "p42"}, {"sc", 7}, {"wk", 3}}})},
                                   {"rk", 3}}}}
                      .dump());
  auto* store = LeaderboardDataFragment::cur.get();
  // Set by hand so that the check further down shows a successful weekly read clearing it.
  store->gameData.isWeeklyReplyBeforeRoll = true;
  int changes = 0, fails = 0;
  // The loading object is left empty, which the three prepares have to accept.
  auto prepareAll = [&] {
    auto onChange = [&] { ++changes; };
    auto onFail = [&] { ++fails; };
    auto& host = *PlayerMindControl::cur;
    host.StartCoroutine(store->PrepareGlobalLeaderboardData({}, onChange, onFail));
    host.StartCoroutine(store->PrepareTopMonthLeaderboardData({}, onChange, onFail));
    host.StartCoroutine(store->PrepareWeeklyLeaderboardData({}, onChange, onFail));
  };
  prepareAll();
  ASSERT_TRUE(h->RunUntil([&] { return changes == 3; }, 20.0));
  EXPECT_EQ(fails, 0);
  EXPECT_EQ(store->gameData.cachedGlobalData.arr.size(), 100u);
  EXPECT_EQ(store->gameData.cachedTopMonthData.arr.size(), 100u);
  EXPECT_EQ(store->gameData.cachedTopMonthData.h.size(), 12u);
  EXPECT_EQ(store->gameData.cachedJoinWeeklyRace.rk, 2);  // lifted above the other 7
  EXPECT_FALSE(store->gameData.isWeeklyReplyBeforeRoll);
  // The baseline for the second round, taken when all three boards have just been read.
  const size_t reads = fake.Commands().size();

  h->RunFor(5.0);
  prepareAll();
  h->RunFor(2.0);
  EXPECT_EQ(fake.Commands().size(), reads);  // fresh: no read
  // A board that is still fresh reports neither a change nor a failure; a caller must not wait for
  // a callback here.
  EXPECT_EQ(changes, 3);

  // A failed read keeps the cache and makes the board due again.
  fake.SetDown(true);
  // Makes the global board due at once, without running the 600 s down.
  store->NullifyTimePointGlobal();
  PlayerMindControl::cur->StartCoroutine(store->PrepareGlobalLeaderboardData(
      {}, [&] { ++changes; }, [&] { ++fails; }));
  ASSERT_TRUE(h->RunUntil([&] { return fails == 1; }, 20.0));
  EXPECT_EQ(store->gameData.cachedGlobalData.arr.size(), 100u);
  EXPECT_EQ(store->gameData.globalTimePoint, LeaderboardDataFragment::BaseTime());
}

}  // namespace
