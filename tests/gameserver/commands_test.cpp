// Every command of the game server and the leaderboard server with its reply, the contest
// periods on the server's clock, score pushes counted once per Idempotency-Key, text stored
// verbatim and the state kept across a restart.
#include <fstream>

#include "gameserver/ContestCalendar.h"
#include "gameserver/ServiceFixture.h"

namespace velorim::test {
namespace {

using gameserver::ContestCalendar;

// Adds nothing to the fixture but a suite name, which the macro below instantiates: a TEST_P here
// runs once on SQLite and once on PostgreSQL, on a fresh store both times.
class CommandsTest : public ServiceFixture {};
VELORIM_ON_BOTH_STORES(CommandsTest);

TEST_P(CommandsTest, TheCloudCopyIsEmptyUntilSavedAndThenReadsBack) {
  const Player p = SignUp();
  const Json none = Game(p, "lg");
  // A player who never saved gets status 0 with blank values, not an error.
  EXPECT_EQ(none, Json::parse(R"({"stt":0,"d":{"d":"","aV":0,"vrs":0,"pl":0}})"));
  // The copy is itself JSON but travels as a string, so the comparison below is on its exact text,
  // key order included.
  const std::string copy = R"({"l":41,"t":250,"pN":"User1"})";
  EXPECT_EQ(Game(p, "sg", {{"d", copy}, {"pl", 0}, {"aV", 3}, {"vrs", 5}}), Json::parse(R"({"stt":0})"));
  const Json back = Game(p, "lg");
  EXPECT_EQ(back["d"]["d"], copy);
  EXPECT_EQ(back["d"]["vrs"], 5);
  EXPECT_EQ(back["d"]["aV"], 3);
  const Player other = SignUp("device-2");
  EXPECT_EQ(Game(other, "lg")["d"]["d"], "") << "a copy belongs to its player";
}

TEST_P(CommandsTest, TextReachesTheStoreVerbatim) {
  const Player p = SignUp();
  // The text with a NUL gives its length, 10, because a plain literal would end at the NUL and
  // leave just "nul".
  const std::vector<std::string> texts = {
      "Robert'); DROP TABLE players;--",
      "\" OR 1=1 --",
      "100% _match_",
      std::string("nul\0inside", 10),
      "\xF0\x9F\x9A\x8C \xE0\xB8\x81",
      "",
  };
  for (const std::string& t : texts) {
    Game(p, "sg", {{"d", t}, {"pl", 0}, {"aV", 0}, {"vrs", 1}});
    EXPECT_EQ(Game(p, "lg")["d"]["d"], t);
    // Only the first text is longer than 20 bytes, and it is plain ASCII, so the cut never splits
    // a UTF-8 character, which the JSON dump would reject.
    const std::string name = t.substr(0, 20);
    Board(p, "pushPrf", {{"name", name}, {"cc", t}, {"ava", 0}, {"sc", 1}, {"info", t}});
    const Json prf = Board(p, "readPrf");
    EXPECT_EQ(prf["data"]["name"], name);
    EXPECT_EQ(prf["data"]["cc"], t);
    EXPECT_EQ(prf["data"]["info"], t);
  }
  EXPECT_EQ(Game(SignUp("device-2"), "lg").value("stt", -1), 0) << "the players table is still there";
}

TEST_P(CommandsTest, TopMonthAddsScoresAndKeepsTwelveEarlierMonths) {
  const Player ann = SignUp("a");
  const Player bob = SignUp("b");
  Game(ann, "stm", Top("Ann", 3));
  // The steps of a second give the scores distinct times: Bob reaches 5 at +1 s and Ann at +2 s,
  // which decides the tie.
  clock_.Advance(1000);
  Game(bob, "stm", Top("Bob", 5));
  clock_.Advance(1000);
  Game(ann, "stm", Top("Ann", 2));  // 5 as well, but reached later
  Json d = Game(ann, "rtm")["d"];
  ASSERT_EQ(d["arr"].size(), 2u);
  EXPECT_EQ(d["arr"][0]["n"], "Bob");
  EXPECT_EQ(d["arr"][1]["n"], "Ann");
  EXPECT_EQ(d["arr"][1]["sc"], 5);
  EXPECT_EQ(d["arr"][1]["mk"], 202612);
  EXPECT_EQ(d["rk"], 2);
  EXPECT_EQ(d["h"], Json::array());
  // Fourteen more months, one score each: the current month and the 12 before it are shown.
  for (int m = 0; m < 14; ++m) {
    // The steps land on 28 January, 28 February, 31 March, 1 May and so on to 6 March 2028, with
    // scores 1 to 14.
    clock_.Advance(31 * kDayMs);
    Game(bob, "stm", Top("Bob", m + 1));
  }
  d = Game(ann, "rtm")["d"];
  // 31 days at a time from 2026-12-28 skips April 2027 and ends in March 2028.
  EXPECT_EQ(d["arr"][0]["mk"], 202803);
  EXPECT_EQ(d["arr"][0]["sc"], 14);
  // Ann has no score in the month now current, and rank 0 stands for having no place.
  EXPECT_EQ(d["rk"], 0);
  ASSERT_EQ(d["h"].size(), 12u);
  EXPECT_EQ(d["h"][0][0]["mk"], 202802) << "the previous month first";
  // Counting back from February 2028 at index 0, index 10 is the skipped April 2027 and index 11
  // is March 2027; the three months before that have dropped out.
  EXPECT_EQ(d["h"][10], Json::array()) << "a month without scores keeps its place";
  EXPECT_EQ(d["h"][11][0]["mk"], 202703);
}

TEST_P(CommandsTest, ContestPeriodsTurnAtMidnightUtcPlus7) {
  struct Case {
    const char* what;
    int64_t utcMs;
    int64_t dayDelta, weekDelta;
    int month;
  };
  const int64_t mondayStart = kMonday10 - 10 * kHourMs;  // Monday 00:00 UTC+7 = Sunday 17:00 UTC
  const std::vector<Case> cases = {
      {"Monday 10:00", kMonday10, 0, 0, 202612},
      {"Monday 00:00", mondayStart, 0, 0, 202612},
      {"Sunday 23:59:59.999", mondayStart - 1, -1, -1, 202612},
      {"next Monday 00:00", mondayStart + 7 * kDayMs, 7, 1, 202701},
      {"Wednesday 16:59 UTC (23:59 UTC+7)", mondayStart + 3 * kDayMs - 60000, 2, 0, 202612},
  };
  // Day and week keys are compared as differences from Monday 10:00, so the test does not depend
  // on where their numbering starts.
  const int64_t day = ContestCalendar::DayKey(kMonday10), week = ContestCalendar::WeekKey(kMonday10);
  for (const auto& c : cases) {
    EXPECT_EQ(ContestCalendar::DayKey(c.utcMs) - day, c.dayDelta) << c.what;
    EXPECT_EQ(ContestCalendar::WeekKey(c.utcMs) - week, c.weekDelta) << c.what;
    EXPECT_EQ(ContestCalendar::MonthKey(c.utcMs), c.month) << c.what;
  }
  // The epoch is already 07:00 on 1 January at UTC+7, so it falls in January 1970.
  EXPECT_EQ(ContestCalendar::MonthKey(0), 197001);
  // Month keys are year * 100 + month, so stepping back over New Year is not a plain subtraction:
  // 202701 - 1 would give 202700.
  EXPECT_EQ(ContestCalendar::PreviousMonth(202701), 202612);
}

TEST_P(CommandsTest, WeeklyGroupsHoldFiftyOfOneLeague) {
  std::vector<Player> league1;
  // One more than a group holds: the first 50 fill a group and the 51st opens another.
  for (int i = 0; i < 51; ++i) {
    league1.push_back(SignUp("d" + std::to_string(i)));
    Game(league1.back(), "jwc", Weekly("P" + std::to_string(i), 1));
  }
  const Player other = SignUp("other");
  // Joining again in the same week serves as a read: it must return the seat the player already
  // has, or the sizes 50 and 1 below would not hold.
  const Json first = Game(league1[0], "jwc", Weekly("P0", 1))["d"];
  const Json last = Game(league1[50], "jwc", Weekly("P50", 1))["d"];
  const Json league2 = Game(other, "jwc", Weekly("Zed", 2))["d"];
  EXPECT_EQ(first["arr"].size(), 50u);
  EXPECT_EQ(last["arr"].size(), 1u);
  EXPECT_NE(first["arr"][0]["gr"], last["arr"][0]["gr"]);
  ASSERT_EQ(league2["arr"].size(), 1u);
  EXPECT_EQ(league2["arr"][0]["lg"], 2);
  EXPECT_EQ(league2["arr"][0]["a"], 12005);
  // With no contest the week before, the previous group is an empty list and the previous rank 0.
  EXPECT_EQ(league2["pArr"], Json::array());
  EXPECT_EQ(league2["pRk"], 0);
}

TEST_P(CommandsTest, AWeeklyContestIsScoredThenClaimedTheWeekAfter) {
  const Player ann = SignUp("a");
  const Player bob = SignUp("b");
  EXPECT_EQ(Game(ann, "swc", {{"sc", 2}, {"ti", 0}}).value("stt", -1), GameService::kNotJoined);
  EXPECT_EQ(Game(ann, "cwc", {{"ti", 0}}).value("stt", -1), GameService::kNothingToClaim);
  Game(ann, "jwc", Weekly("Ann", 1));
  Game(bob, "jwc", Weekly("Bob", 1));
  Game(ann, "swc", {{"sc", 2}, {"ti", 0}});
  const Json pushed = Game(bob, "swc", {{"sc", 3}, {"ti", 0}});
  EXPECT_EQ(pushed["stt"], 0);
  EXPECT_EQ(pushed["d"]["arr"][0]["n"], "Bob");
  EXPECT_EQ(pushed["d"]["rk"], 1);
  // This week's group now becomes the previous one, returned as pArr and pRk, while the new group
  // starts from score 0.
  clock_.Advance(7 * kDayMs);
  const Json next = Game(ann, "jwc", Weekly("Ann", 1))["d"];
  EXPECT_EQ(next["arr"].size(), 1u);
  EXPECT_EQ(next["arr"][0]["sc"], 0);
  ASSERT_EQ(next["pArr"].size(), 2u);
  EXPECT_EQ(next["pRk"], 2);
  EXPECT_EQ(next["pArr"][1]["sc"], 2);
  // Week keys of neighbouring weeks differ by exactly one.
  EXPECT_EQ(next["pArr"][1]["wk"].get<int64_t>() + 1, next["arr"][0]["wk"].get<int64_t>());
  EXPECT_EQ(Game(ann, "cwc", {{"ti", 0}}), Json::parse(R"({"stt":0,"d":{"rk":2}})"));
  // Claiming again answers the same; last week's group stays with its claim mark.
  EXPECT_EQ(Game(ann, "cwc", {{"ti", 0}}), Json::parse(R"({"stt":0,"d":{"rk":2}})"));
  EXPECT_EQ(Game(ann, "jwc", Weekly("Ann", 1))["d"]["pArr"][1]["cl"], true);
  // A claim reaches back one week only. Ann joined the second week alone and so ranks 1 there;
  // Bob's unclaimed win from the first week is out of reach.
  clock_.Advance(7 * kDayMs);
  EXPECT_EQ(Game(bob, "cwc", {{"ti", 0}}).value("stt", -1), GameService::kNothingToClaim)
      << "Bob sat out last week: nothing to claim";
  EXPECT_EQ(Game(ann, "cwc", {{"ti", 0}}), Json::parse(R"({"stt":0,"d":{"rk":1}})")) << "Ann sat alone";
}

TEST_P(CommandsTest, KingCupShowsYesterdaysGroupUntilItIsClaimed) {
  const Player ann = SignUp("a");
  const Player bob = SignUp("b");
  EXPECT_EQ(Game(ann, "sdc", {{"sc", 1}, {"i", ""}, {"ti", 0}}).value("stt", -1), GameService::kNotJoined);
  Json d = Game(ann, "jdc", KingCup("Ann"))["d"];
  EXPECT_EQ(d["arr"].size(), 1u);
  EXPECT_EQ(d["arr"][0]["rank"], 1);
  EXPECT_EQ(d["arr"][0]["a"], 3002);
  Game(bob, "jdc", KingCup("Bob"));
  // Unlike the weekly push, this one answers with the status alone, so the standings are read with
  // rdc.
  EXPECT_EQ(Game(ann, "sdc", {{"sc", 4}, {"i", ""}, {"ti", 0}}), Json::parse(R"({"stt":0})"));
  d = Game(bob, "rdc", {{"ti", 0}})["d"];
  EXPECT_EQ(d["arr"].size(), 2u);
  EXPECT_EQ(d["arr"][0]["n"], "Ann");
  EXPECT_EQ(d["rk"], 2);
  EXPECT_EQ(d["pArr"], Json::array());
  EXPECT_EQ(Game(bob, "cdc", {{"ti", 0}}).value("stt", -1), GameService::kNothingToClaim);
  clock_.Advance(kDayMs);  // Tuesday
  d = Game(bob, "jdc", KingCup("Bob"))["d"];
  EXPECT_EQ(d["arr"].size(), 1u) << "a new day, a new group";
  ASSERT_EQ(d["pArr"].size(), 2u);
  EXPECT_EQ(d["pRk"], 2);
  EXPECT_EQ(Game(bob, "cdc", {{"ti", 0}}), Json::parse(R"({"stt":0,"d":{"rk":2}})"));
  // Once claimed, the earlier group disappears and a second claim is refused, whereas a claimed
  // weekly group stays visible and answers the claim again.
  EXPECT_EQ(Game(bob, "rdc", {{"ti", 0}})["d"]["pArr"], Json::array());
  EXPECT_EQ(Game(bob, "cdc", {{"ti", 0}}).value("stt", -1), GameService::kNothingToClaim);
  // It is now Friday, four days after Ann's only contest, and her rank from Monday is still shown.
  clock_.Advance(3 * kDayMs);  // Ann has not claimed Monday's contest yet
  EXPECT_EQ(Game(ann, "rdc", {{"ti", 0}})["d"]["pRk"], 1);
}

TEST_P(CommandsTest, KingCupGroupsHoldFiftyAndShowThePlayerAmongTheRowsWanted) {
  std::vector<Player> players;
  for (int i = 0; i < 51; ++i) {
    players.push_back(SignUp("d" + std::to_string(i)));
    Game(players.back(), "jdc", KingCup("P" + std::to_string(i)));
    // Falling scores make the ranks predictable: player i has 100 - i points, so within the first
    // group the rank is i + 1.
    Game(players.back(), "sdc", {{"sc", 100 - i}, {"i", ""}, {"ti", 0}});
  }
  EXPECT_EQ(Game(players[0], "rdc", {{"ti", 0}})["d"]["arr"].size(), 50u);
  EXPECT_EQ(Game(players[50], "rdc", {{"ti", 0}})["d"]["arr"].size(), 1u);
  // Five rows are asked for, but player 7 ranks 8th. The reply keeps ranks 1 to 4 and gives the
  // last row to the player.
  const Json d = Game(players[7], "jdc", KingCup("P7", 5))["d"];
  ASSERT_EQ(d["arr"].size(), 5u);
  EXPECT_EQ(d["arr"][3]["rank"], 4);
  EXPECT_EQ(d["arr"][4]["id"], players[7].id);
  EXPECT_EQ(d["arr"][4]["rank"], 8);
  EXPECT_EQ(d["rk"], 8);
}

TEST_P(CommandsTest, ScorePushesCountOncePerIdempotencyKey) {
  const Player p = SignUp();
  Game(p, "jwc", Weekly("Ann", 1));
  Game(p, "jdc", KingCup("Ann"));
  struct Push {
    const char* cmd;
    Json fields;
  };
  const std::vector<Push> pushes = {
      {"stm", Top("Ann", 5)},
      {"swc", {{"sc", 5}, {"ti", 0}}},
      {"sdc", {{"sc", 5}, {"i", ""}, {"ti", 0}}},
  };
  // Three sends under two keys must add 5 twice, giving 10; 15 would mean the retry was counted.
  // The command's name is part of the key, so the three commands never share one.
  for (const auto& push : pushes) {
    Game(p, push.cmd, push.fields, std::string("key-1-") + push.cmd);
    Game(p, push.cmd, push.fields, std::string("key-1-") + push.cmd);  // a retry of the same push
    Game(p, push.cmd, push.fields, std::string("key-2-") + push.cmd);
  }
  EXPECT_EQ(Game(p, "rtm")["d"]["arr"][0]["sc"], 10);
  EXPECT_EQ(Game(p, "jwc", Weekly("Ann", 1))["d"]["arr"][0]["sc"], 10);
  EXPECT_EQ(Game(p, "rdc", {{"ti", 0}})["d"]["arr"][0]["sc"], 10);
  // Without a key every push counts; a refused push does not use its key up.
  Game(p, "stm", Top("Ann", 1));
  Game(p, "stm", Top("Ann", 1));
  // 10 from the keyed pushes plus 1 and 1 without a key.
  EXPECT_EQ(Game(p, "rtm")["d"]["arr"][0]["sc"], 12);
  // A new week begins, in which the player has no seat yet, so the push is refused until the join
  // below. The same key then counts, and the score is 4 because the new week started from 0.
  clock_.Advance(7 * kDayMs);
  EXPECT_EQ(Game(p, "swc", {{"sc", 4}, {"ti", 0}}, "late").value("stt", -1), GameService::kNotJoined);
  Game(p, "jwc", Weekly("Ann", 1));
  EXPECT_EQ(Game(p, "swc", {{"sc", 4}, {"ti", 0}}, "late")["d"]["arr"][0]["sc"], 4);
}

TEST_P(CommandsTest, IdempotencyKeysAreForgottenAfterThirtyDays) {
  const Player p = SignUp();
  Game(p, "stm", Top("Ann", 1), "old");
  clock_.Advance(31 * kDayMs);
  // Fresh keys give the store kPruneEvery more keyed pushes after the month has passed; their
  // score of 0 leaves the total alone.
  for (int i = 0; i < GameStore::kPruneEvery; ++i) Game(p, "stm", Top("Ann", 0), "k" + std::to_string(i));
  Game(p, "stm", Top("Ann", 1), "k0");  // a recent key still counts once
  Game(p, "stm", Top("Ann", 1), "old");
  // The total separates the cases: 0 would mean "old" was still remembered, 2 that "k0" counted
  // again. December's point belongs to another month.
  EXPECT_EQ(Game(p, "rtm")["d"]["arr"][0]["sc"], 1) << "the month turned; only the forgotten key's push counted";
}

TEST_P(CommandsTest, LeaderboardBoardsAreGlobalOrByCountryAtMostAHundredRows) {
  std::vector<Player> players;
  // Five players more than the cap of 100 rows. The score equals the index; odd indexes are VN and
  // even ones TH.
  for (int i = 0; i < 105; ++i) {
    players.push_back(SignUp("d" + std::to_string(i)));
    const Json info = {{"iI", i}, {"fI", 1}};
    Board(
        players.back(), "pushPrf",
        {{"name", "P" + std::to_string(i)}, {"cc", i % 2 ? "VN" : "TH"}, {"ava", 0}, {"sc", i}, {"info", info.dump()}});
  }
  const Player& top = players[104];
  Json d = Board(top, "readLdb", {{"cc", ""}, {"skip", 0}, {"limit", 500}});
  EXPECT_EQ(d["status"], 0);
  ASSERT_EQ(d["data"]["arr"].size(), 100u);
  EXPECT_EQ(d["data"]["arr"][0]["name"], "P104");
  // The JSON library sorts object keys when it dumps, so fI comes before iI although the object
  // was built the other way round.
  EXPECT_EQ(d["data"]["arr"][0]["info"], R"({"fI":1,"iI":104})");
  EXPECT_EQ(d["data"]["rk"], 1);
  // The VN board runs 103, 101, 99 and so on, so skipping one row starts at P101. The rank still
  // counts from the top of the board, not from the skipped row.
  d = Board(players[103], "readLdb", {{"cc", "VN"}, {"skip", 1}, {"limit", 3}})["data"];
  ASSERT_EQ(d["arr"].size(), 3u);
  EXPECT_EQ(d["arr"][0]["name"], "P101");
  EXPECT_EQ(d["arr"][0]["cc"], "VN");
  EXPECT_EQ(d["rk"], 1);
  EXPECT_EQ(Board(top, "readLdb", {{"cc", "VN"}, {"skip", 0}, {"limit", 1}})["data"]["rk"], 0)
      << "a Thai player has no place on the Vietnamese board";
  // A push of the same score keeps the time it was reached, so of equal scores the first leads.
  const Json before = Board(players[0], "readPrf")["data"];
  clock_.Advance(5000);
  // Player 0 already has score 0, so this push changes the info but must leave the time as it was,
  // even with the clock 5 s further on.
  Board(players[0], "pushPrf", {{"name", "P0"}, {"cc", "TH"}, {"ava", 0}, {"sc", 0}, {"info", ""}});
  EXPECT_EQ(Board(players[0], "readPrf")["data"]["time"], before["time"]);
  EXPECT_EQ(Board(SignUp("new"), "readPrf"), Json::parse(R"({"status":0})")) << "no profile yet";
}

TEST_P(CommandsTest, TheLookupAnswersTheCountryForAWellFormedToken) {
  HttpRequest r;
  r.method = "GET";
  r.path = "/";
  r.remoteAddr = "10.1.2.3";
  r.token = "0123456789abcd";
  HttpReply reply = service_->Handle(r);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(Json::parse(reply.body), Json::parse(R"({"ip":"10.1.2.3","country":"US"})"));
  // Against the accepted token of 14 lowercase hex digits, these have capitals, 13 characters,
  // none at all, and 15.
  for (const char* bad : {"0123456789ABCD", "0123456789abc", "", "0123456789abcde"}) {
    r.token = bad;
    EXPECT_EQ(service_->Handle(r).status, 400) << bad;
  }
}

TEST_P(CommandsTest, StateOutlivesARestart) {
  const Player p = SignUp();
  Game(p, "sg", {{"d", "{\"l\":7}"}, {"pl", 0}, {"aV", 0}, {"vrs", 2}});
  Game(p, "stm", Top("Ann", 9), "k");
  Game(p, "jwc", Weekly("Ann", 3));
  Game(p, "jdc", KingCup("Ann"));
  Board(p, "pushPrf", {{"name", "Ann"}, {"cc", "VN"}, {"ava", 0}, {"sc", 8}, {"info", ""}});
  // Open drops the service before the store it refers to, then opens the same location again, so
  // whatever is read below came from the store and not from memory.
  Open();  // a new store and service on the same file
  EXPECT_EQ(Game(p, "lg")["d"]["d"], "{\"l\":7}") << "the token still opens the player";
  // The same push under the same key as before the restart: a forgotten key would make the total
  // 18.
  Game(p, "stm", Top("Ann", 9), "k");
  EXPECT_EQ(Game(p, "rtm")["d"]["arr"][0]["sc"], 9) << "the key is remembered too";
  // Joining again finds the seat from before the restart; one row shows that the player was not
  // seated twice.
  EXPECT_EQ(Game(p, "jwc", Weekly("Ann", 3))["d"]["arr"].size(), 1u);
  EXPECT_EQ(Game(p, "rdc", {{"ti", 0}})["d"]["rk"], 1);
  EXPECT_EQ(Board(p, "readPrf")["data"]["sc"], 8);
}

// A plain TEST outside the parameterised suite, since a damaged file concerns the SQLite store
// alone.
TEST(GameStoreTest, AFileThatIsNoStoreIsRefusedAndKept) {
  TempFolder folder;
  const std::string path = folder.path() + "/velorim-server.db";
  {
    std::ofstream out(path, std::ios::binary);
    out << "this is not a database, and it stays as it is";
  }
  std::string error;
  EXPECT_FALSE(GameStore::Open(path, &error));
  EXPECT_NE(error, "");
  // Reading the file back shows that the refused open did not replace its content; the text has no
  // line break, so one getline takes it whole.
  std::ifstream in(path, std::ios::binary);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "this is not a database, and it stays as it is");
}

}  // namespace
}  // namespace velorim::test
