// How replies are judged, served by a loopback HTTPS server through the request queue: status
// defaults per record, a good status without a result, bodies that are empty or an HTML page
// under a success status, an error status, and the packed avatar of a weekly row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "server/ServerReply.h"
#include "server/ServerResponseGetTopMonth.h"
#include "server/ServerResponseJoinWeeklyRace.h"
#include "server/ServerResponseLoadPlayerData.h"
#include "server/ServerResponsePlayerId.h"
#include "server/ServerResponsePushTopMonthScore.h"
#include "server/ServerResponseReadLeaderboard.h"
#include "server/ZemboServerApi.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

namespace {

using velorim::test::LoopbackServer;
using Reply = LoopbackServer::Reply;

// "good", "good, no result" or "bad" for a body read as the record of `cmd`.
std::string Judge(const std::string& cmd, const std::string& body) {
  // The missing reply is tested first, so a bad status wins over whatever the result flag says.
  auto judged = [](const auto& reply, bool hasResult) {
    return !reply ? std::string("bad") : hasResult ? std::string("good") : std::string("good, no result");
  };
  if (cmd == "gn") {
    auto r = ServerReply::ReadGood<ServerResponsePlayerId>(body);
    // The left side of the condition protects the right: the result is looked at only when there
    // is a reply. The other branches with a result do the same.
    return judged(r, r && r->d);
  }
  if (cmd == "lg") {
    auto r = ServerReply::ReadGood<ServerResponseLoadPlayerData>(body);
    return judged(r, r && r->d);
  }
  if (cmd == "stm") {
    auto r = ServerReply::ReadGood<ServerResponsePushTopMonthScore>(body);
    // This reply has no result to look for, so a good status is enough.
    return judged(r, true);
  }
  if (cmd == "rtm") {
    auto r = ServerReply::ReadGood<ServerResponseGetTopMonth>(body);
    return judged(r, r && r->d);
  }
  if (cmd == "readLdb") {
    auto r = ServerReply::ReadGood<ServerResponseReadLeaderboard>(body);
    return judged(r, r && r->data);
  }
  // Any other command is read as a weekly race reply; in the table that is "jwc".
  auto r = ServerReply::ReadGood<ServerResponseJoinWeeklyRace>(body);
  return judged(r, r && r->d);
}

TEST(ServerReplies, EachReplyIsJudgedByItsRecord) {
  struct Case {
    const char* what;
    const char* cmd;
    int status;
    const char* body;
    const char* outcome;  // "failure" for the queue's error path
  };
  // A missing status is judged by the record's default: "gn" without one is bad, while "stm" and
  // "readLdb" without one are good.
  const Case cases[] = {
      {"gn without stt is bad", "gn", 200, "{\"d\":{\"nId\":\"p1\",\"tk\":\"t\"}}", "bad"},
      {"gn with stt 0", "gn", 200, "{\"stt\":0,\"d\":{\"nId\":\"p1\",\"tk\":\"t\"}}", "good"},
      {"lg with another status is bad", "lg", 200, "{\"stt\":3,\"d\":{\"d\":\"\"}}", "bad"},
      {"stm without stt is good", "stm", 200, "{}", "good"},
      {"rtm with stt 0 and no d has no result", "rtm", 200, "{\"stt\":0}", "good, no result"},
      {"rtm with d and unknown fields", "rtm", 200, "{\"stt\":0,\"x\":1,\"d\":{\"arr\":null,\"h\":[[]]}}", "good"},
      {"readLdb without status is good", "readLdb", 200, "{\"data\":{\"arr\":[]}}", "good"},
      {"a status of the wrong type is bad", "stm", 200, "{\"stt\":\"zero\"}", "bad"},
      {"an empty body with 200 is bad", "stm", 200, "", "bad"},
      {"an HTML page with 200 is bad", "rtm", 200, "<html><body>Bad gateway</body></html>", "bad"},
      {"a JSON list is bad", "jwc", 200, "[1,2]", "bad"},
      {"500 is a failure", "stm", 500, "{\"stt\":0}", "failure"},
  };
  LoopbackServer server{true};
  velorim::test::Harness h;
  // The address and the certificate have to be set before the first request is sent.
  ZemboServerApi::settings().serverUrl = server.Url("");
  ZemboServerApi::settings().caCertificatePem = server.certificatePem();
  auto* api = engine::GameObject::Create("ZemboServerApi")->AddComponent<ZemboServerApi>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scripted anew for each case before its request goes out, so the reply and the case belong
    // together.
    server.Script("POST", "/bus/res", Reply::Text(c.body, c.status).Type("application/json"));
    std::string outcome;
    auto request = std::make_shared<WebRequestM>();
    // The callback is stored in the request itself. Capturing the shared pointer there would make
    // the request keep itself alive, so it captures a plain one.
    WebRequestM* raw = request.get();
    // Reached for a reply with status 200 even when its body is empty or HTML, so the body still
    // has to be judged here.
    request->callbackSuccess = [&, raw] { outcome = Judge(c.cmd, raw->jsonResponse); };
    // The 500 case ends here although its body would read as good: the HTTP status decides before
    // the record is looked at.
    request->callbackError = [&] { outcome = "failure"; };
    api->SendWebRequest(request);
    // The callbacks hold references to the outcome and the case, so the loop must not go on before
    // one of them has run.
    ASSERT_TRUE(h.RunUntil([&] { return !outcome.empty(); }, 10.0));
    EXPECT_EQ(outcome, c.outcome);
  }
}

TEST(ServerReplies, AWeeklyRowsPackedAvatarReadsBackAsAvatarAndFrame) {
  velorim::test::Harness h;
  const auto reply = ServerReply::ReadGood<ServerResponseJoinWeeklyRace>(
      "{\"stt\":0,\"d\":{\"arr\":[{\"id\":\"p1\",\"a\":12005,\"sc\":3}],\"pRk\":2}}");
  ASSERT_TRUE(reply && reply->d);
  ASSERT_EQ(reply->d->arr.size(), 1u);
  // 12005 splits at the thousands: 12005 / 1000 = 12 is the avatar and the remainder 5 is the
  // frame.
  EXPECT_EQ(reply->d->arr[0].GetAvatarAndFrameIndex(), (std::pair<int32_t, int32_t>{12, 5}));
  // The reply leaves this list out, and it reads as an empty list rather than making the reply
  // bad.
  EXPECT_EQ(reply->d->pArr.size(), 0u);
  EXPECT_EQ(reply->d->pRk, 2);
}

}  // namespace
