// The game-server request queue on a loopback HTTPS server: one exchange at a time in the order
// of sending, the frame-time abort, error statuses, requests that wait (before the first frame,
// behind the country lookup), no server set, and the session token's header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/time/Time.h"
#include "server/ZemboServerApi.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

namespace {

using engine::GameObject;
using velorim::test::LoopbackServer;
using Reply = LoopbackServer::Reply;

// Runs a ZemboServerApi component against a local server and checks what leaves its queue, when it
// leaves and which callback answers it. SetUp fills the static settings before the component is
// created. A test then scripts replies, queues requests and runs frames until a callback has
// recorded the result, while the server's list of received requests shows order, paths, headers
// and bodies. The server is declared before the harness, so it is destroyed after it and still
// stands while the engine shuts down.
struct ServerQueue : ::testing::Test {
  LoopbackServer server{true};
  velorim::test::Harness h;
  ZemboServerApi* api = nullptr;
  std::vector<std::string> outcomes;  // "ok:<response>" or "error:<response>", in callback order

  void SetUp() override {
    ZemboServerSettings& s = ZemboServerApi::settings();
    s.serverUrl = server.Url("");
    s.caCertificatePem = server.certificatePem();
    s.countryToken = "0123456789abcd";
    api = GameObject::Create("ZemboServerApi")->AddComponent<ZemboServerApi>();
  }
  // The callbacks capture a raw pointer because the request owns them: a captured shared pointer
  // would make the request hold itself and never be freed. The raw pointer holds as long as the
  // request is alive when its callback runs. A test may replace either callback, and that result
  // is then no longer added to outcomes.
  WebRequestMPtr Make(std::string body, bool leaderboard = false) {
    auto r = std::make_shared<WebRequestM>();
    r->jsonRequest = std::move(body);
    r->isUseLeaderBoardServer = leaderboard;
    WebRequestM* raw = r.get();
    r->callbackSuccess = [this, raw] { outcomes.push_back("ok:" + raw->jsonResponse); };
    r->callbackError = [this, raw] { outcomes.push_back("error:" + raw->jsonResponse); };
    return r;
  }
  /// Frames until the queue's exchange is in flight (the frame it started in has run).
  int RunUntilInFlight() {
    // Gives up after 600 frames, ten seconds at 1/60 s. The test is then marked as failed, but the
    // caller still goes on with -1.
    for (int i = 0; i < 600; ++i) {
      h.RunFrames(1);
      if (api->waitServerResponse()) return engine::Time::frameCount;
    }
    ADD_FAILURE() << "no exchange started";
    return -1;
  }
};

TEST_F(ServerQueue, TwoRequestsOfOneFrameGoOutInOrderTheSecondAfterTheFirstsCallback) {
  server.Script("POST", "/bus/res", Reply::Text("{\"stt\":0}").Type("application/json"));
  server.Script("POST", "/zembo/api/res", Reply::Text("{\"status\":0}").Type("application/json"));
  int firstCallbackFrame = -1;
  size_t seenAtFirstCallback = 0;
  auto first = Make("{\"cmd\":\"a\"}");
  first->callbackSuccess = [&] {
    firstCallbackFrame = engine::Time::frameCount;
    // Counted inside the callback: 1 means that only the first request had reached the server by
    // then.
    seenAtFirstCallback = server.requests().size();
  };
  int secondCallbackFrame = -1;
  auto second = Make("{\"command\":\"b\"}", true);
  second->callbackSuccess = [&] { secondCallbackFrame = engine::Time::frameCount; };
  api->SendWebRequest(first);
  api->SendWebRequest(second);
  ASSERT_TRUE(h.RunUntil([&] { return secondCallbackFrame >= 0; }, 10.0));
  EXPECT_EQ(seenAtFirstCallback, 1u) << "the second request was sent before the first's callback";
  EXPECT_GE(secondCallbackFrame, firstCallbackFrame + 1);
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/bus/res");
  EXPECT_EQ(seen[0].body, "{\"cmd\":\"a\"}");
  EXPECT_EQ(seen[0].headers.at("content-type"), "application/json");
  EXPECT_EQ(seen[1].path, "/zembo/api/res");
  EXPECT_EQ(seen[1].body, "{\"command\":\"b\"}");
  // Without a bearerToken the header is left out altogether, not sent empty.
  EXPECT_EQ(seen[0].headers.count("authorization"), 0u);
}

TEST_F(ServerQueue, AnExchangeIsAbortedWhenItsFrameTimeReachesTheTimeOutExactly) {
  struct Case {
    float timeout;
    int frames;  // frames of 1/60 s, the sending frame counted
  };
  // At 1/60 s a frame, 0.5 s is 30 frames and 0.25 s is 15. Both limits are exact as floats, so
  // the limit itself brings in no rounding that could move the abort by a frame.
  for (const Case c : {Case{0.5f, 30}, Case{0.25f, 15}}) {
    SCOPED_TRACE(c.timeout);
    // The reply is held back far beyond either limit, so only the abort can end the exchange.
    server.Script("POST", "/bus/res", Reply::Text("{}").Delay(60000));
    api->serverTimeout = c.timeout;
    outcomes.clear();
    int errorFrame = -1;
    auto r = Make("{}");
    r->callbackError = [&] { errorFrame = engine::Time::frameCount; };
    engine::LogCapture log;
    api->SendWebRequest(r);
    const int start = RunUntilInFlight();
    ASSERT_TRUE(h.RunUntil([&] { return errorFrame >= 0; }, 10.0));
    // Both end frames count: with a start in frame 10 and a limit of 30 frames, the error falls in
    // frame 39, and 39 - 10 + 1 = 30.
    EXPECT_EQ(errorFrame - start + 1, c.frames);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Request timeout!"));
    EXPECT_NE(r->jsonResponse.find("abort"), std::string::npos) << r->jsonResponse;
  }
}

TEST_F(ServerQueue, NoTimeOutWhileTimeStands) {
  server.Script("POST", "/bus/res", Reply::Text("{}").Delay(60000));
  api->serverTimeout = 0.2f;
  api->SendWebRequest(Make("{}"));
  RunUntilInFlight();
  // Frames still run at scale 0, but scaled time stands. The 120 frames would make 2 s, ten times
  // the limit, so a time-out measured in frames or unscaled time would fire here.
  engine::Time::timeScale = 0.0f;
  h.RunFrames(120);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(api->waitServerResponse());
  // The same exchange is still open; once time moves again it runs into its limit and ends as an
  // error.
  engine::Time::timeScale = 1.0f;
  ASSERT_TRUE(h.RunUntil([&] { return !outcomes.empty(); }, 5.0));
  EXPECT_EQ(outcomes[0].rfind("error:", 0), 0u);
}

TEST_F(ServerQueue, AnErrorStatusGivesTheErrorTextNotTheBody) {
  for (int status : {500, 404, 401}) {
    SCOPED_TRACE(status);
    // The body reads like a success (stt 0), so the HTTP status has to decide. The outcome must
    // carry the status number and nothing of the body.
    server.Script("POST", "/bus/res", Reply::Text("{\"stt\":0,\"secret\":1}", status));
    outcomes.clear();
    api->SendWebRequest(Make("{}"));
    ASSERT_TRUE(h.RunUntil([&] { return !outcomes.empty(); }, 10.0));
    EXPECT_EQ(outcomes[0].rfind("error:", 0), 0u) << outcomes[0];
    EXPECT_EQ(outcomes[0].find("secret"), std::string::npos) << outcomes[0];
    EXPECT_NE(outcomes[0].find(std::to_string(status)), std::string::npos) << outcomes[0];
  }
}

TEST_F(ServerQueue, RequestsQueuedBeforeTheFirstFrameWait) {
  server.Script("POST", "/bus/res", Reply::Text("{}"));
  api->SendWebRequest(Make("{\"n\":1}"));
  api->SendWebRequest(Make("{\"n\":2}"));
  // Sending only queues: no frame has run yet, so both requests wait and the address is still
  // empty. Running frames fills in both addresses, each the base address plus its own path.
  EXPECT_EQ(api->QueuedCount(), 2u);
  EXPECT_EQ(api->serverUrl(), "");
  ASSERT_TRUE(h.RunUntil([&] { return outcomes.size() == 2; }, 10.0));
  EXPECT_EQ(api->serverUrl(), server.Url("/bus/res"));
  EXPECT_EQ(api->leaderboardServerUrl(), server.Url("/zembo/api/res"));
  EXPECT_EQ(api->ProjectId(), 8);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ok:{}", "ok:{}"}));
}

TEST_F(ServerQueue, ARequestQueuedDuringTheCountryLookupWaitsForItsEnd) {
  server.Script("GET", "/", Reply::Text("{\"country\":\"VN\",\"ip\":\"1.2.3.4\"}").Delay(300));
  server.Script("POST", "/bus/res", Reply::Text("{}"));
  // Lets the component start up first, so that the POST below is held back by the lookup and not
  // by the wait for the first frame.
  h.RunFrames(2);
  std::string country = "<none>";
  // 99 cannot pass for the expected 0, so a lookup callback that never ran would fail the check.
  size_t postsAtLookupEnd = 99;
  engine::LogCapture log;
  api->StartCoroutine(api->ie_SendGetCountryCode([&](std::string c) {
    country = c;
    size_t posts = 0;
    for (const auto& s : server.requests()) posts += s.method == "POST";
    postsAtLookupEnd = posts;
  }));
  api->SendWebRequest(Make("{}"));
  ASSERT_TRUE(h.RunUntil([&] { return !outcomes.empty(); }, 10.0));
  EXPECT_EQ(country, "VN");
  EXPECT_EQ(postsAtLookupEnd, 0u);
  EXPECT_TRUE(log.Contains("CC VN"));
  const auto seen = server.requests();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].params.at("token"), "0123456789abcd");
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("0123456789abcd"), std::string::npos) << line.text;
}

TEST_F(ServerQueue, ALookupReplyThatIsNoJsonGivesAnEmptyCountry) {
  server.Script("GET", "/", Reply::Text("<html>busy</html>"));
  h.RunFrames(2);
  // The placeholder tells a callback that never ran from one that delivered an empty country.
  std::string country = "<none>";
  api->StartCoroutine(api->ie_SendGetCountryCode([&](std::string c) { country = c; }));
  ASSERT_TRUE(h.RunUntil([&] { return country != "<none>"; }, 10.0));
  EXPECT_EQ(country, "");
}

TEST_F(ServerQueue, WithNoServerSetARequestFailsAtOnce) {
  // Cleared before any frame runs, since a component takes its address from these settings when it
  // starts up.
  ZemboServerApi::settings().serverUrl.clear();
  auto* other = GameObject::Create("Other")->AddComponent<ZemboServerApi>();
  int sentFrame = -1;
  int errorFrame = -1;
  auto r = Make("{}");
  r->callbackError = [&] { errorFrame = engine::Time::frameCount; };
  h.RunFrames(2);
  other->SendWebRequest(r);
  // No frame passes between sending and this reading, so the error is due in the very next frame,
  // with no wait for the time-out.
  sentFrame = engine::Time::frameCount;
  h.RunFrames(2);
  EXPECT_EQ(errorFrame, sentFrame + 1);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ServerQueue, TheSessionTokenTravelsAsABearerHeaderOnly) {
  server.Script("POST", "/bus/res", Reply::Text("{}"));
  auto r = Make("{\"cmd\":\"lg\",\"id\":\"p1\"}");
  r->bearerToken = "tok-123";
  engine::LogCapture log;
  api->SendWebRequest(r);
  ASSERT_TRUE(h.RunUntil([&] { return !outcomes.empty(); }, 10.0));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].headers.at("authorization"), "Bearer tok-123");
  // The token may appear in the header alone: neither the body nor a captured log line may contain
  // it.
  EXPECT_EQ(seen[0].body.find("tok-123"), std::string::npos);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("tok-123"), std::string::npos) << line.text;
}

}  // namespace
