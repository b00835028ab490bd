// The player's server session on the booted game against a loopback stand-in of our server: a
// new installation, a returning one, the cloud copy (applied, ignored, refused), the country, the
// player's default name, a server that comes up late, a refused token, the request bodies of
// every command and the cheat panel's data reset.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/TreasureDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "platform/device/Device.h"
#include "player/ProfileDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/PlayerServerData.h"
#include "server/ZemboServerApi.h"
#include "shell/ShellGame.h"
#if VELORIM_CHEATS
#include "shell/MKTCheatCanvas.h"
#endif

namespace {

using engine::PlayerPrefs;
using server_test::FakeGameServer;
using server_test::kToken;
using Strings = std::vector<std::string>;

class ServerSession : public shell_test::ShellGame {
 protected:
  /// A run of the game with the stand-in server set, up to the end of the loading screen.
  void BootWithServer(std::optional<std::string> region = std::string("VN"), bool wipe = false) {
    // Taken before Boot, so a push sent at any moment of the new run counts as the awaited one.
    // With one push recorded by an earlier run this becomes 2.
    awaitedPushes = Count("pushPrf") + 1;
    Boot();
    if (wipe) {  // a new installation on the same folder
      // Without the wipe the id, token and load mark saved by an earlier boot would be found, and
      // the run would send neither "gn" nor "lg".
      PlayerPrefs::DeleteAll();
      ASSERT_TRUE(PlayerPrefs::Save());
    }
    ZemboServerSettings& s = ZemboServerApi::settings();
    s.serverUrl = fake.Url();
    s.caCertificatePem = fake.server.certificatePem();
    platform::Device::settings().region = std::move(region);
    platform::Device::settings().uniqueId = "dev-1";
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  }
  // Looks the object up on every call, so after a second boot it yields the current one. It does
  // not check for null, so a boot has to come first.
  PlayerMindControl& pmc() { return *PlayerMindControl::cur; }
  /// Runs until the session is established and its profile push (the next one since the boot or
  /// the last established session) has been answered.
  void RunUntilEstablished() {
    // Both conditions are needed: the session flag alone doesn't tell that the push has arrived,
    // and the push count alone doesn't tell that the session stands. The comparison is "at least",
    // so an extra push does not hang the wait.
    ASSERT_TRUE(h->RunUntil([&] { return pmc().IsSaveInThisSession() && Count("pushPrf") >= awaitedPushes; }, 45.0));
    h->RunFrames(3);
    // Prepares for a further session in the same run, such as the one after a refused token, which
    // no boot precedes.
    awaitedPushes = Count("pushPrf") + 1;
  }
  // Counts over the whole recorded list, earlier boots included, so tests compare with a count
  // taken before or with the total of all runs.
  size_t Count(const std::string& cmd) {
    size_t n = 0;
    for (const auto& c : fake.Commands()) n += c == cmd;
    return n;
  }
  /// An "lg" reply carrying `copy` with data version `vrs`.
  static std::string CopyReply(const PlayerServerData& copy, int64_t vrs) {
    // The copy travels as JSON text inside the JSON reply, so it is serialised to a string first
    // and escaped again when the reply is dumped.
    return CopyTextReply(engine::JsonUtility::ToJson(copy), vrs);
  }
  // Takes the text as it is, so a case can also send one that does not parse. The status is 0, so
  // the outcome rests on the text and the version alone.
  static std::string CopyTextReply(const std::string& text, int64_t vrs) {
    nlohmann::ordered_json j;
    j["stt"] = 0;
    j["d"] = {{"d", text}, {"aV", 0}, {"vrs", vrs}, {"pl", 0}};
    return j.dump();
  }

  FakeGameServer fake;
  // A total over the whole test, not a number per run; 1 is the first push ever recorded.
  size_t awaitedPushes = 1;
};

TEST_F(ServerSession, ANewInstallationGetsAnIdLoadsOnceSettlesTheCountryAndPushesItsProfile) {
  BootWithServer();
  RunUntilEstablished();
  // The order is forced by what the commands need: "gn" brings the id and token that "lg" and
  // "pushPrf" then send.
  EXPECT_EQ(fake.Commands(), (Strings{"gn", "lg", "pushPrf"}));
  EXPECT_EQ(fake.Last("gn").body, "{\"cmd\":\"gn\",\"id\":\"dev-1\"}");
  EXPECT_EQ(pmc().PlayerId(), "p42");
  EXPECT_EQ(PlayerPrefs::GetString("PMC_Player_Id"), "p42");
  EXPECT_EQ(PlayerPrefs::GetString("PMC_Player_Token"), kToken);
  EXPECT_EQ(PlayerPrefs::GetInt("PMC_Is_Ever_Load"), 2710);
  EXPECT_EQ(PlayerPrefs::GetInt("PMC_Is_First_Load_Ever"), 2710);
  EXPECT_EQ(PlayerPrefs::GetString("PMC_Country_Code"), "VN");
  EXPECT_EQ(pmc().CountryCode(), "VN");
  EXPECT_EQ(ProfileDataFragment::cur->gameData.userName, "Userp42");
  // The body is compared as text, so the order of the fields matters, and so does the escaping of
  // "info", which is itself JSON text inside a string.
  const auto push = fake.Last("pushPrf");
  EXPECT_EQ(push.path, "/zembo/api/res");
  EXPECT_EQ(push.body,
            "{\"command\":\"pushPrf\",\"pjId\":8,\"id\":\"p42\",\"name\":\"Userp42\",\"cc\":\"VN\",\"ava\":0,\"sc\":1,"
            "\"info\":\"{\\\"iI\\\":0,\\\"fI\\\":0}\"}");
  EXPECT_EQ(push.headers.at("authorization"), std::string("Bearer ") + kToken);
  // This request goes out before there is a token, so the header must be absent rather than empty.
  EXPECT_EQ(fake.Last("gn").headers.count("authorization"), 0u);
  EXPECT_EQ(fake.Last("lg").headers.at("authorization"), std::string("Bearer ") + kToken);

  // The next run has the id, the token, the load mark and the country: only the profile push.
  BootWithServer(std::string("FR"));
  // The device now reports another region, but the saved country wins, which the last check of
  // this test shows.
  RunUntilEstablished();
  // The list covers both runs: the first three entries are from the first boot, and the second
  // boot added just the last one.
  EXPECT_EQ(fake.Commands(), (Strings{"gn", "lg", "pushPrf", "pushPrf"}));
  EXPECT_EQ(pmc().CountryCode(), "VN");
}

TEST_F(ServerSession, ADeviceWithoutARegionIsCountryNullFromThenOn) {
  // The second pass boots on the data of the first, so it shows that a country once settled as
  // "NULL" is not replaced when a region turns up later.
  for (const char* region : {"", "FR"}) {
    SCOPED_TRACE(region);
    BootWithServer(std::string(region));
    RunUntilEstablished();
    EXPECT_EQ(pmc().CountryCode(), "NULL");
    EXPECT_EQ(PlayerPrefs::GetString("PMC_Country_Code"), "NULL");
    EXPECT_NE(fake.Last("pushPrf").body.find("\"cc\":\"NULL\""), std::string::npos);
  }
}

TEST_F(ServerSession, TheCloudCopyIsAppliedOnlyWhenNewerAndInRange) {
  // The edit is a plain function pointer, so the lambdas in the table cannot capture. When a raw
  // text is given, the edited copy is not sent.
  struct Case {
    const char* what;
    int64_t vrs;
    void (*edit)(PlayerServerData&);
    const char* text;  // a raw copy text in place of the edited copy
    bool applied;
    bool firstLoadMark;
  };
  const auto none = [](PlayerServerData&) {};
  // The first-load mark is expected only where the text cannot be read. A copy that reads but is
  // ignored or refused still leaves that mark unset, so "not applied" and "no copy" are different
  // outcomes.
  const Case cases[] = {
      {"vrs 5 over the local 0 is applied", 5, none, nullptr, true, false},
      {"vrs 0 is ignored", 0, none, nullptr, false, false},
      {"a negative count refuses the copy", 5, [](PlayerServerData& c) { c.bS = -3; }, nullptr, false, false},
      {"a level past the level list is a level (the list loops)", 5, [](PlayerServerData& c) { c.l = 420; }, nullptr,
       true, false},
      {"a stamp that is no date refuses the copy", 5, [](PlayerServerData& c) { c.tTL = 0x3FFFFFFFFFFFFFFFLL; },
       nullptr, false, false},
      {"a copy text that does not read is no copy", 5, none, "{\"l\":\"seven\"", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerServerData copy;
    // These values differ from those of a new game, so an applied copy cannot be mistaken for
    // untouched local data.
    copy.l = 7;
    copy.t = 999;
    copy.bR = 4;
    copy.pN = "Cloud";
    // The stamps must be real dates, because one bad stamp refuses the whole copy and would hide
    // what the other cases test.
    copy.jDL = engine::DateTime(2024, 5, 1).ToBinary();
    copy.tTL = engine::DateTime(2026, 1, 5).ToBinary();
    copy.dLT = engine::DateTime(2026, 1, 6).ToBinary();
    copy.dRT = engine::DateTime(2026, 1, 7).ToBinary();
    copy.cP = 3;
    // Runs after the valid values are in, so an edited case departs from a good copy in a single
    // field.
    c.edit(copy);
    // Read after the edit: the case with 420 must end at level 420, neither clamped nor wrapped.
    const int level = copy.l;
    // The reply has to be in place before the boot, since the load goes out during the session's
    // start.
    fake.Set("lg", c.text ? CopyTextReply(c.text, c.vrs) : CopyReply(copy, c.vrs));
    BootWithServer(std::string("VN"), true);
    // The starting gold is read rather than assumed; a copy that is not applied must leave it as
    // it was.
    const int gold = wallet().gameData.gold;
    RunUntilEstablished();
    // This mark is set in every case, whether the copy was applied or not.
    EXPECT_EQ(PlayerPrefs::GetInt("PMC_Is_Ever_Load"), 2710);
    EXPECT_EQ(PlayerPrefs::GetInt("PMC_Is_First_Load_Ever"), c.firstLoadMark ? 2710 : 0);
    EXPECT_EQ(pmc().currentServerData.has_value(), c.applied);
    if (c.applied) {
      EXPECT_EQ(LevelDataFragment::cur->gameData.level, level);
      EXPECT_EQ(wallet().gameData.gold, 999);
      EXPECT_EQ(wallet().gameData.swapCarNum, 4);
      EXPECT_EQ(ProfileDataFragment::cur->gameData.userName, "Cloud");
      EXPECT_EQ(TreasureDataFragment::cur->gameData.currentProgress, 3);
      EXPECT_EQ(TreasureDataFragment::cur->gameData.baseOpenTime, engine::DateTime(2026, 1, 5));
    } else {
      EXPECT_EQ(LevelDataFragment::cur->gameData.level, 0);
      EXPECT_EQ(wallet().gameData.gold, gold);
      // With no copy applied the name falls back to "User" followed by the id, here "Userp42".
      EXPECT_EQ(ProfileDataFragment::cur->gameData.userName, "Userp42");
    }
  }
}

TEST_F(ServerSession, AServerThatComesUpLateServesALaterRoundAndANamedPlayerKeepsTheName) {
  fake.SetDown(true);
  BootWithServer();
  // Three tries make a round. The count reaches 3 while the third try may still be open, so the
  // test also waits until the session has stopped running.
  ASSERT_TRUE(h->RunUntil([&] { return Count("gn") == 3 && !pmc().IsSessionRunning(); }, 30.0));
  EXPECT_FALSE(pmc().IsSaveInThisSession());
  EXPECT_EQ(fake.Commands(), (Strings{"gn", "gn", "gn"}));
  // Set before an id exists. The default name, made from the id later, must not replace a name
  // that is already there.
  ProfileDataFragment::cur->gameData.userName = "Ann";
  fake.SetDown(false);
  // 20 s is inside the 30 s pause between rounds, so the count has to stay at 3 although the
  // server can be reached again.
  h->RunFor(20.0);
  EXPECT_EQ(Count("gn"), 3u) << "the next round waits 30 s";
  RunUntilEstablished();
  EXPECT_EQ(pmc().PlayerId(), "p42");
  EXPECT_EQ(ProfileDataFragment::cur->gameData.userName, "Ann");
  EXPECT_EQ(fake.Commands(), (Strings{"gn", "gn", "gn", "gn", "lg", "pushPrf"}));
}

TEST_F(ServerSession, AResumeStartsAnotherRoundAtOnce) {
  fake.SetDown(true);
  BootWithServer();
  ASSERT_TRUE(h->RunUntil([&] { return Count("gn") == 3 && !pmc().IsSessionRunning(); }, 30.0));
  fake.SetDown(false);
  h->Pause();
  h->Resume();
  // The limit of 5 s is well below the 30 s pause, so a round started by the timer could not meet
  // it.
  ASSERT_TRUE(h->RunUntil([&] { return pmc().IsSaveInThisSession(); }, 5.0));
}

TEST_F(ServerSession, ARefusedTokenClearsTheIdAndTheToken) {
  BootWithServer();
  RunUntilEstablished();
  // The refusal is set on one ordinary read, after the session stands, so the reset below comes
  // from that reply and not from the start of the session.
  fake.Set("rtm", "{\"error\":\"unauthorized\"}", 401);
  int calls = 0;
  // Starts as true, so the false expected below can only have been written by the callback.
  bool gotResult = true;
  pmc().StartCoroutine(pmc().TryLoadTopMonth([&](std::optional<ResponseTopMonthData> r) {
    ++calls;
    gotResult = r.has_value();
  }));
  ASSERT_TRUE(h->RunUntil([&] { return calls == 1; }, 10.0));
  EXPECT_FALSE(gotResult);
  EXPECT_EQ(pmc().PlayerId(), "");
  EXPECT_FALSE(pmc().HasToken());
  EXPECT_FALSE(pmc().IsSaveInThisSession());
  // The saved keys must be gone as well as the values in memory, or the next run would start with
  // the refused token.
  EXPECT_FALSE(PlayerPrefs::HasKey("PMC_Player_Id"));
  EXPECT_FALSE(PlayerPrefs::HasKey("PMC_Player_Token"));
  // The next round asks for a new id.
  fake.Set("gn", "{\"stt\":0,\"d\":{\"nId\":\"p43\",\"tk\":\"other-token\"}}");
  RunUntilEstablished();
  EXPECT_EQ(pmc().PlayerId(), "p43");
  EXPECT_EQ(fake.Last("pushPrf").headers.at("authorization"), "Bearer other-token");
}

TEST_F(ServerSession, EveryCommandsRequestBody) {
  BootWithServer();
  RunUntilEstablished();
  // Avatar 12 and frame 5 are packed into one number in the weekly join: 12 x 1000 + 5 = 12005.
  ProfileDataFragment::cur->gameData.idAvatar = 12;
  ProfileDataFragment::cur->gameData.idFrame = 5;
  struct Case {
    const char* what;
    const char* cmd;
    std::function<void()> send;
    std::string body;
  };
  // Generic, because the commands hand their callbacks different result types.
  auto ignore = [](auto) {};
  const Case cases[] = {
      {"profile read", "readPrf", [&] { pmc().StartCoroutine(pmc().TryGetProfile(ignore)); },
       "{\"command\":\"readPrf\",\"pjId\":8,\"id\":\"p42\"}"},
      {"global board: cc empty", "readLdb", [&] { pmc().StartCoroutine(pmc().TryReadLeaderboard(true, 50, ignore)); },
       "{\"command\":\"readLdb\",\"pjId\":8,\"id\":\"p42\",\"cc\":\"\",\"skip\":0,\"limit\":50}"},
      {"country board", "readLdb", [&] { pmc().StartCoroutine(pmc().TryReadLeaderboard(false, 100, ignore)); },
       "{\"command\":\"readLdb\",\"pjId\":8,\"id\":\"p42\",\"cc\":\"VN\",\"skip\":0,\"limit\":100}"},
      {"top month", "rtm", [&] { pmc().StartCoroutine(pmc().TryLoadTopMonth(ignore)); },
       "{\"cmd\":\"rtm\",\"id\":\"p42\"}"},
      {"weekly join: a 12005, ti 0 off the debug clock", "jwc",
       [&] { pmc().StartCoroutine(pmc().TryJoinWeeklyRace(ignore)); },
       "{\"cmd\":\"jwc\",\"id\":\"p42\",\"n\":\"Userp42\",\"a\":12005,\"cc\":\"VN\",\"lg\":0,\"ti\":0}"},
      {"weekly claim", "cwc", [&] { pmc().TryClaimWeeklyRace(nullptr); }, "{\"cmd\":\"cwc\",\"id\":\"p42\",\"ti\":0}"},
      {"id", "gn", [&] { pmc().GetId(); }, "{\"cmd\":\"gn\",\"id\":\"dev-1\"}"},
      {"load", "lg", [&] { pmc().LoadData(); }, "{\"cmd\":\"lg\",\"id\":\"p42\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken for each case, since "gn" and "lg" were already sent by the boot and "readLdb" appears
    // twice in the table.
    const size_t before = Count(c.cmd);
    c.send();
    ASSERT_TRUE(h->RunUntil([&] { return Count(c.cmd) > before; }, 10.0));
    EXPECT_EQ(fake.Last(c.cmd).body, c.body);
    if (std::string(c.cmd) != "gn") {
      EXPECT_EQ(fake.Last(c.cmd).headers.at("authorization"), std::string("Bearer ") + kToken);
    }
    // Lets the reply be handled before the next case sends its command.
    h->RunFrames(3);
  }

  // The cloud save: every field of the record in order, the copy as JSON text.
  pmc().SaveData();
  ASSERT_TRUE(h->RunUntil([&] { return Count("sg") == 1; }, 10.0));
  // The ordered parser keeps the fields as they were sent; the plain one would sort them by name
  // and make the order check meaningless.
  const auto sg = nlohmann::ordered_json::parse(fake.Last("sg").body);
  Strings keys;
  for (const auto& item : sg.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (Strings{"cmd", "id", "d", "pl", "aV", "vrs"}));
  const auto copy = engine::JsonUtility::FromJson<PlayerServerData>(sg["d"].get<std::string>());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->pN, "Userp42");
  EXPECT_EQ(copy->iA, 12);
  EXPECT_EQ(copy->fL.size(), 4u) << "the daily reward store's prize flags";

  // On the debug clock ti is the UTC+7 wall clock in milliseconds.
  UnbiasedTime::SetIsCheatableTime(true);
  pmc().TryClaimWeeklyRace(nullptr);
  // The table above already sent one claim, so this one is the second.
  ASSERT_TRUE(h->RunUntil([&] { return Count("cwc") == 2; }, 10.0));
  const auto cwc = nlohmann::json::parse(fake.Last("cwc").body);
  // Ticks since 1970 with seven hours added, cut down to milliseconds. At midnight UTC on 1
  // January 1970 the result would be 25200000.
  const int64_t expected = (UnbiasedTime::TrueUtcDateTime().Ticks() + 7 * engine::TimeSpan::TicksPerHour -
                            engine::DateTime(1970, 1, 1).Ticks()) /
                           engine::TimeSpan::TicksPerMillisecond;
  // The clock runs on between the sending and this calculation, so 5 s of difference are allowed.
  EXPECT_NEAR(static_cast<double>(cwc["ti"].get<int64_t>()), static_cast<double>(expected), 5000.0);
}

TEST_F(ServerSession, TheCommandMessagesAreLoggedOnlyWhileDebugIsOn) {
  BootWithServer();
  RunUntilEstablished();
  const std::string good = "{\"stt\":0,\"d\":{\"arr\":[{\"n\":\"A\",\"sc\":3}]}}";
  struct Case {
    const char* what;
    bool debug;
    std::string body;
    int status;
    std::string message;  // "" when nothing may be logged
  };
  const Case cases[] = {
      {"a good reply", true, good, 200, "LOAD TOP MONTH SUCCESS \n" + good},
      {"a bad reply", true, "{\"stt\":2}", 200, "LOAD TOP MONTH FAIL"},
      {"a failed exchange", true, "{}", 500, "LOAD TOP MONTH FAIL 2"},
      {"debug off", false, good, 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pmc().isShowDebug = c.debug;
    fake.Set("rtm", c.body, c.status);
    // Made anew for each case, so a message from an earlier case cannot satisfy or spoil this one.
    engine::LogCapture log;
    bool done = false;
    pmc().StartCoroutine(pmc().TryLoadTopMonth([&](auto) { done = true; }));
    ASSERT_TRUE(h->RunUntil([&] { return done; }, 10.0));
    // The debug-off case looks for the common start of the messages, so neither a success nor a
    // failure line may appear.
    if (c.message.empty()) {
      EXPECT_FALSE(log.Contains("LOAD TOP MONTH"));
    } else {
      EXPECT_TRUE(log.Contains(c.message));
    }
  }
}

TEST_F(ServerSession, WithoutASessionTheReadsSendNothingAndEndWithoutCallingBack) {
  fake.SetDown(true);
  BootWithServer();
  ASSERT_TRUE(h->RunUntil([&] { return Count("gn") == 3 && !pmc().IsSessionRunning(); }, 30.0));
  int calls = 0, claims = 0;
  pmc().StartCoroutine(pmc().TryLoadTopMonth([&](auto) { ++calls; }));
  // The claim's completion always runs: without a session at once, with none.
  pmc().TryClaimWeeklyRace([&](auto result) { claims += !result.has_value(); });
  pmc().TryPushLeaderboardProfile();
  // Gives a wrongly sent request or a late callback time to show up, while staying far below the
  // 30 s until the next round.
  h->RunFrames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(claims, 1);
  // The three are the id requests of the failed round, so the read, the claim and the profile push
  // added nothing.
  EXPECT_EQ(fake.Commands().size(), 3u);
}

#if VELORIM_CHEATS
TEST_F(ServerSession, TheCheatPanelsDataResetSendsNothing) {
  BootWithServer();
  RunUntilEstablished();
  ASSERT_TRUE(MKTCheatCanvas::cur);
  // The total over all commands, so a request of whatever kind caused by the reset would be
  // noticed.
  const size_t before = fake.Commands().size();
  MKTCheatCanvas::cur->OnClickDeleteData();
  h->RunFor(5.0);
  EXPECT_EQ(fake.Commands().size(), before);
}
#endif

}  // namespace
