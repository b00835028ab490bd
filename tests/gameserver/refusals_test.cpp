// What the game server refuses, and how: the HTTP refusals (path, method, size, content type,
// body), the token check and the rate limits.
#include <fstream>
#include <iterator>

#include "gameserver/PlayerToken.h"
#include "gameserver/ServiceFixture.h"

namespace velorim::test {
namespace {

struct RefusalCase {
  const char* what;
  std::string method, path, contentType, body;
  int status;
};

class RefusalTest : public ServiceFixture {};
VELORIM_ON_BOTH_STORES(RefusalTest);

TEST_P(RefusalTest, RequestsTheServerRefusesGetTheirStatus) {
  const Player p = SignUp();
  const std::string id = "\"id\":\"" + p.id + "\"";
  const std::string stm = "{\"cmd\":\"stm\"," + id + ",\"n\":\"Ann\",\"a\":0,\"cc\":\"VN\",";
  const std::string board = "{\"command\":\"pushPrf\",\"pjId\":8," + id + ",\"cc\":\"VN\",\"ava\":0,\"info\":\"\",";
  const std::string json = "application/json";
  const std::vector<RefusalCase> cases = {
      {"an unknown path", "POST", "/bus/other", json, "{}", 404},
      {"a GET on the game server", "GET", "/bus/res", json, "", 405},
      {"a PUT on the leaderboard server", "PUT", "/zembo/api/res", json, "{}", 405},
      {"a POST on the lookup", "POST", "/", json, "{}", 405},
      {"a body over 64 KB", "POST", "/bus/res", json, std::string(64 * 1024 + 1, ' '), 413},
      {"a form body", "POST", "/bus/res", "application/x-www-form-urlencoded", "{\"cmd\":\"gn\",\"id\":\"d\"}", 415},
      {"no content type", "POST", "/bus/res", "", "{\"cmd\":\"gn\",\"id\":\"d\"}", 415},
      {"text that is not JSON", "POST", "/bus/res", json, "<html>hello</html>", 400},
      {"an empty body", "POST", "/bus/res", json, "", 400},
      {"JSON that is not an object", "POST", "/bus/res", json, "[\"gn\"]", 400},
      {"no command", "POST", "/bus/res", json, "{" + id + "}", 400},
      {"an unknown command", "POST", "/bus/res", json, "{\"cmd\":\"xyz\"," + id + "}", 400},
      {"a leaderboard command on the game server", "POST", "/bus/res", json, "{\"cmd\":\"readPrf\"," + id + "}", 400},
      {"`cmd` on the leaderboard server", "POST", "/zembo/api/res", json, "{\"cmd\":\"readPrf\"," + id + "}", 400},
      {"no project id", "POST", "/zembo/api/res", json, "{\"command\":\"readPrf\"," + id + "}", 400},
      {"a missing field", "POST", "/bus/res", json, stm + "\"a\":0}", 400},
      {"a score as text", "POST", "/bus/res", json, stm + "\"sc\":\"3\"}", 400},
      {"a score as a fraction", "POST", "/bus/res", json, stm + "\"sc\":3.5}", 400},
      {"a score past 32 bits", "POST", "/bus/res", json, stm + "\"sc\":4294967296}", 400},
      {"a negative top-month score", "POST", "/bus/res", json, stm + "\"sc\":-1}", 400},
      {"a negative weekly score", "POST", "/bus/res", json, "{\"cmd\":\"swc\"," + id + ",\"sc\":-5,\"ti\":0}", 400},
      {"a negative King Cup score", "POST", "/bus/res", json,
       "{\"cmd\":\"sdc\"," + id + ",\"sc\":-5,\"i\":\"\",\"ti\":0}", 400},
      {"a negative profile score", "POST", "/zembo/api/res", json, board + "\"name\":\"Ann\",\"sc\":-1}", 400},
      {"an id that is a number", "POST", "/bus/res", json, "{\"cmd\":\"lg\",\"id\":12}", 400},
      {"a name of 33 characters", "POST", "/bus/res", json,
       "{\"cmd\":\"stm\"," + id + ",\"n\":\"" + std::string(33, 'x') + "\",\"a\":0,\"cc\":\"\",\"sc\":1}", 400},
      {"a name with bytes that are not UTF-8", "POST", "/bus/res", json,
       "{\"cmd\":\"stm\"," + id + ",\"n\":\"A\xff\xfe\",\"a\":0,\"cc\":\"\",\"sc\":1}", 400},
      {"a name with a lone surrogate", "POST", "/zembo/api/res", json, board + "\"name\":\"\\ud800\",\"sc\":1}", 400},
      {"a lookup without a token", "GET", "/", json, "", 400},
  };
  for (const auto& c : cases) {
    HttpRequest r;
    r.method = c.method;
    r.path = c.path;
    r.contentType = c.contentType;
    r.body = c.body;
    r.authorization = "Bearer " + p.token;
    const HttpReply reply = service_->Handle(r);
    EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
    if (c.status == 405) {
      EXPECT_FALSE(reply.Header("Allow").empty()) << c.what;
    }
    if (c.status == 400) {
      EXPECT_NE(Json::parse(reply.body, nullptr, false).value("error", ""), "") << c.what;
    }
  }
}

TEST_P(RefusalTest, NamesCountCharactersNotBytes) {
  const Player p = SignUp();
  std::string name;
  for (int i = 0; i < 32; ++i) name += "\xC3\xA9";  // 32 x U+00E9: 64 bytes
  EXPECT_EQ(Game(p, "stm", Top(name, 1)).value("stt", -1), 0);
  EXPECT_EQ(Board(p, "pushPrf", {{"name", name}, {"cc", ""}, {"ava", 0}, {"sc", 1}, {"info", ""}}).value("status", -1),
            0);
  EXPECT_EQ(gameserver::RequestReader::Utf8Length("\xE0\x80\xAF"), std::nullopt);  // overlong
  EXPECT_EQ(gameserver::RequestReader::Utf8Length("\xF0\x9F\x9A\x8C bus"), 5u);
}

TEST_P(RefusalTest, OnlyThePlayersOwnTokenPasses) {
  const Player ann = SignUp("device-a");
  const Player bob = SignUp("device-b");
  const std::string lg = Json{{"cmd", "lg"}, {"id", ann.id}}.dump();
  struct Case {
    const char* what;
    std::string authorization;
    int status;
  };
  const std::vector<Case> cases = {
      {"no token", "", 401},
      {"a wrong token", "Bearer " + std::string(64, '0'), 401},
      {"another player's token", "Bearer " + bob.token, 401},
      {"the token in another scheme", "Basic " + ann.token, 401},
      {"the player's own token", "Bearer " + ann.token, 200},
  };
  for (const auto& c : cases) {
    HttpRequest r;
    r.path = "/bus/res";
    r.body = lg;
    r.authorization = c.authorization;
    EXPECT_EQ(service_->Handle(r).status, c.status) << c.what;
  }
  HttpRequest unknown;
  unknown.path = "/zembo/api/res";
  unknown.body = Json{{"command", "readPrf"}, {"pjId", 8}, {"id", "no-such-player"}}.dump();
  unknown.authorization = "Bearer " + ann.token;
  const HttpReply reply = service_->Handle(unknown);
  EXPECT_EQ(reply.status, 401);
  EXPECT_EQ(reply.Header("WWW-Authenticate"), "Bearer");
}

TEST_P(RefusalTest, TheSameDeviceGetsANewPlayerAndTheStoreKeepsNoToken) {
  const Player first = SignUp("device-same");
  const Player second = SignUp("device-same");
  EXPECT_NE(first.id, second.id);
  EXPECT_EQ(first.token.size(), 64u);
  EXPECT_EQ(first.token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(first.token, second.token);
  // The first token does not open the second player.
  HttpRequest r;
  r.path = "/bus/res";
  r.body = Json{{"cmd", "lg"}, {"id", second.id}}.dump();
  r.authorization = "Bearer " + first.token;
  EXPECT_EQ(service_->Handle(r).status, 401);
  store_.reset();
  service_.reset();
  for (const char* file : {"/velorim-server.db", "/velorim-server.db-wal"}) {
    std::ifstream in(folder_.path() + file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(first.token), std::string::npos) << file;
    EXPECT_EQ(bytes.find(second.token), std::string::npos) << file;
  }
}

TEST_P(RefusalTest, APlayerOverTheRateWaitsForRetryAfter) {
  ServiceOptions o = Unlimited();
  o.playerRate = 1;
  o.playerBurst = 2;
  Open(o);
  const Player ann = SignUp("device-a");
  const Player bob = SignUp("device-b");
  HttpRequest r;
  r.path = "/bus/res";
  r.body = Json{{"cmd", "rtm"}, {"id", ann.id}}.dump();
  // Requests with a wrong token spend nothing of Ann's allowance.
  r.authorization = "Bearer " + bob.token;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(service_->Handle(r).status, 401);
  r.authorization = "Bearer " + ann.token;
  EXPECT_EQ(service_->Handle(r).status, 200);
  EXPECT_EQ(service_->Handle(r).status, 200);
  const HttpReply refused = service_->Handle(r);
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.Header("Retry-After"), "1");
  EXPECT_EQ(Game(bob, "rtm").value("stt", -1), 0) << "another player has an allowance of his own";
  clock_.Advance(999);
  EXPECT_EQ(service_->Handle(r).status, 429);
  clock_.Advance(1);
  EXPECT_EQ(service_->Handle(r).status, 200);
}

TEST_P(RefusalTest, AnAddressOverTheRateIsRefusedBeforeTheBodyIsRead) {
  ServiceOptions o = Unlimited();
  o.addressRate = 0.5;
  o.addressBurst = 1;
  Open(o);
  HttpRequest r;
  r.path = "/bus/res";
  r.remoteAddr = "10.0.0.7";
  r.body = Json{{"cmd", "gn"}, {"id", "d"}}.dump();
  EXPECT_EQ(service_->Handle(r).status, 200);
  r.body = "not even JSON";
  const HttpReply refused = service_->Handle(r);
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.Header("Retry-After"), "2");
  r.remoteAddr = "10.0.0.8";
  EXPECT_EQ(service_->Handle(r).status, 400) << "another address is not held back";
  HttpRequest lookup;
  lookup.method = "GET";
  lookup.path = "/";
  lookup.remoteAddr = "10.0.0.7";
  lookup.token = "0123456789abcd";
  EXPECT_EQ(service_->Handle(lookup).status, 429);
  clock_.Advance(2000);
  EXPECT_EQ(service_->Handle(lookup).status, 200);
}

TEST_P(RefusalTest, ARequestTheAddressRefusesSpendsNothingOfThePlayersAllowance) {
  ServiceOptions o = Unlimited();
  o.addressRate = 0.001;
  o.addressBurst = 1;
  o.playerRate = 0.001;
  o.playerBurst = 2;
  Open(o);
  const Player ann = SignUp("device-a");
  HttpRequest r;
  r.path = "/bus/res";
  r.body = Json{{"cmd", "rtm"}, {"id", ann.id}}.dump();
  r.authorization = "Bearer " + ann.token;
  struct Step {
    const char* address;
    int status;
    const char* why;
  };
  const std::vector<Step> steps = {
      {"10.0.0.1", 200, "the address's one request and the first of Ann's two"},
      {"10.0.0.1", 429, "the address is spent; Ann's second is not taken"},
      {"10.0.0.2", 200, "so Ann still has her second"},
      {"10.0.0.3", 429, "and then no more, from any address"},
  };
  for (const auto& step : steps) {
    r.remoteAddr = step.address;
    EXPECT_EQ(service_->Handle(r).status, step.status) << step.why;
  }
}

TEST(PlayerTokenTest, MatchesOnlyItsOwnHash) {
  const auto token = gameserver::PlayerToken::NewToken();
  ASSERT_TRUE(token);
  const std::string hash = gameserver::PlayerToken::Hash(*token);
  EXPECT_EQ(hash.size(), 32u);
  EXPECT_TRUE(gameserver::PlayerToken::Matches(hash, *token));
  EXPECT_FALSE(gameserver::PlayerToken::Matches(hash, *token + "0"));
  EXPECT_FALSE(gameserver::PlayerToken::Matches(hash, ""));
  EXPECT_FALSE(gameserver::PlayerToken::Matches("", *token));
  EXPECT_EQ(gameserver::PlayerToken::FromAuthorization("Bearer abc "), "abc");
  EXPECT_EQ(gameserver::PlayerToken::FromAuthorization("bearer abc"), "");
}

}  // namespace
}  // namespace velorim::test
