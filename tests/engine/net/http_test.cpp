/*
 * Drives web requests over real sockets against a server that each test starts and scripts by
 * method and path. A sent request is normally waited for by running engine frames until it reports
 * done, and its outcome is then read from result(), error() and the response. The tests cover
 * answers, HTTP errors, broken connections, certificates and a routine that awaits a request. The
 * server is declared before the Harness and so outlives it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Core.h"
#include "engine/net/WebRequest.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

using namespace engine;
using velorim::test::Harness;
using velorim::test::LoopbackServer;
using Reply = LoopbackServer::Reply;

namespace {

// Keeps the engine's frames running while it waits instead of blocking the thread. It returns
// false if the request is not done within `limit` seconds, so callers assert on it before they
// read the response.
bool Finish(Harness& h, const std::shared_ptr<WebRequest>& r, double limit = 30.0) {
  return h.RunUntil([&] { return r->isDone(); }, limit);
}

// Hosts the routine and takes its findings. A resumedFrame of -1 means that the routine has not
// resumed yet.
class Fetcher : public MonoBehaviour {
 public:
  std::shared_ptr<WebRequest> request;
  std::thread::id resumedOn;
  int resumedFrame = -1;
};

}  // namespace

// Out of line: Clang 14 cannot emit coroutines defined inline in a class under the sanitizers.
Routine FetchAndRecord(Ref<Fetcher> self, std::shared_ptr<WebRequest> req);
// The parameters are taken by value so that the coroutine frame owns them while it is suspended;
// references could dangle by the time it resumes. The component may be destroyed during the wait,
// hence the test of `self` after the await.
Routine FetchAndRecord(Ref<Fetcher> self, std::shared_ptr<WebRequest> req) {
  co_await req;
  if (self) {
    self->resumedOn = std::this_thread::get_id();
    self->resumedFrame = Time::frameCount;
  }
}

TEST(WebRequest, GetPostAndHeadAgainstTheLoopbackServer) {
  LoopbackServer server;
  server.Script("GET", "/time",
                Reply::Text("").Header("Date", "Tue, 05 Mar 2024 10:15:30 GMT").Header("X-Mixed-Case", "v"));
  server.Script("POST", "/bus/res", Reply::Text(R"({"stt":0})").Type("application/json"));
  server.Script("GET", "/missing", Reply::Text("nope", 404).Header("X-Reason", "gone"));
  Harness h;

  auto get = WebRequest::Get(server.Url("/time"));
  get->SetRequestHeader("Accept", "text/plain");
  get->SendWebRequest();
  auto post = WebRequest::Post(server.Url("/bus/res"), R"({"cmd":"gn","id":"x"})");
  post->SendWebRequest();
  auto form = WebRequest::PostForm(server.Url("/bus/res"), {{"a b", "c&d"}});
  form->SendWebRequest();
  // Only a GET is scripted for this path; the HEAD gets that reply's status and headers but no
  // body.
  auto head = WebRequest::Head(server.Url("/missing"));
  head->SendWebRequest();
  // All four were sent before the first wait, so they may overlap and reach the server in any
  // order.
  for (auto& r : {get, post, form, head}) ASSERT_TRUE(Finish(h, r));

  EXPECT_EQ(get->result(), WebRequestResult::Success);
  EXPECT_EQ(get->responseCode(), 200);
  // Header names are matched without regard to case, and a header that is absent reads as an empty
  // string.
  for (const char* name : {"date", "DATE", "Date", "dAtE"})
    EXPECT_EQ(get->GetResponseHeader(name), "Tue, 05 Mar 2024 10:15:30 GMT") << name;
  EXPECT_EQ(get->GetResponseHeader("x-mixed-case"), "v");
  EXPECT_EQ(get->GetResponseHeader("absent"), "");

  EXPECT_EQ(post->result(), WebRequestResult::Success);
  EXPECT_EQ(post->text(), R"({"stt":0})");
  // A 404 is an answer from the server, so it counts as a protocol error with a response code,
  // unlike the connection errors of the next test.
  EXPECT_EQ(head->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(head->responseCode(), 404);
  EXPECT_EQ(head->GetResponseHeader("x-reason"), "gone");
  EXPECT_EQ(head->text(), "");
  EXPECT_NE(head->error().find("404"), std::string::npos);

  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 4u);
  int posts = 0;
  // The requests are told apart by method and body, as their order is not fixed.
  for (const auto& s : seen) {
    if (s.method == "POST" && s.body == R"({"cmd":"gn","id":"x"})") {
      EXPECT_EQ(s.headers.at("content-type"), "application/json");
      ++posts;
    }
    // The space becomes %20 and the ampersand %26; a bare ampersand would split the value into two
    // fields.
    if (s.method == "POST" && s.body == "a%20b=c%26d") {
      EXPECT_EQ(s.headers.at("content-type"), "application/x-www-form-urlencoded");
      ++posts;
    }
    if (s.method == "GET") {
      EXPECT_EQ(s.headers.at("accept"), "text/plain");
    }
  }
  // Without this count the checks inside the ifs would pass even if neither POST had matched.
  EXPECT_EQ(posts, 2);
}

TEST(WebRequest, FailuresAreResultsNotCrashes) {
  LoopbackServer server;
  server.Script("GET", "/slow", Reply::Text("late").Delay(3000));
  server.Script("GET", "/drop", Reply::Text("partial").Drop());
  server.Script("GET", "/broken", Reply::Text("{\"stt\":").Type("application/json"));
  Harness h;

  auto slow = WebRequest::Get(server.Url("/slow"));
  slow->timeout = 0.5;
  slow->SendWebRequest();
  double start = Time::realtimeSinceStartup;
  ASSERT_TRUE(Finish(h, slow));
  EXPECT_EQ(slow->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(slow->error(), "Request timeout");
  // Measured on the engine's clock, with room for the frames in which the timeout is noticed.
  EXPECT_NEAR(Time::realtimeSinceStartup - start, 0.5, 0.05);

  auto drop = WebRequest::Get(server.Url("/drop"));
  drop->SendWebRequest();
  ASSERT_TRUE(Finish(h, drop));
  EXPECT_EQ(drop->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(drop->error().empty());

  auto broken = WebRequest::Get(server.Url("/broken"));  // a malformed body is still a delivered body
  broken->SendWebRequest();
  ASSERT_TRUE(Finish(h, broken));
  EXPECT_EQ(broken->result(), WebRequestResult::Success);
  EXPECT_EQ(broken->text(), "{\"stt\":");

  // Nothing is expected to listen on port 1, so the connection fails without any server.
  auto refused = WebRequest::Get("http://127.0.0.1:1/");
  refused->SendWebRequest();
  ASSERT_TRUE(Finish(h, refused));
  EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);

  auto aborted = WebRequest::Get(server.Url("/slow"));
  aborted->SendWebRequest();
  // Two frames let the request get under way. Abort then finishes it on the spot, which is why
  // isDone is checked without another frame.
  h.RunFrames(2);
  aborted->Abort();
  EXPECT_TRUE(aborted->isDone());
  EXPECT_EQ(aborted->error(), "Request aborted");

  // Comes last because requests sent from here on fail. The one below does so within
  // SendWebRequest, with no frame run, although the server is up and has a reply for it.
  Network::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
  auto offline = WebRequest::Get(server.Url("/broken"));
  offline->SendWebRequest();
  EXPECT_TRUE(offline->isDone());
  EXPECT_EQ(offline->result(), WebRequestResult::ConnectionError);
}

TEST(WebRequest, HttpsTrustsOnlyTheGivenCertificate) {
  LoopbackServer server(true);
  server.Script("GET", "/", Reply::Text("secure").Header("Date", "Tue, 05 Mar 2024 10:15:30 GMT"));
  Harness h;
  auto trusted = WebRequest::Get(server.Url("/"));
  trusted->SetCaCertificatePem(server.certificatePem());
  trusted->SendWebRequest();
  auto untrusted = WebRequest::Get(server.Url("/"));
  untrusted->SendWebRequest();
  auto other = WebRequest::Get(server.Url("/"));
  // A certificate that is well formed but not the server's must fail too: supplying one narrows
  // the trust and does not switch the check off.
  other->SetCaCertificatePem(velorim::test::SelfSignedCertificate::Generate().certificatePem);
  other->SendWebRequest();
  for (auto& r : {trusted, untrusted, other}) ASSERT_TRUE(Finish(h, r));
  EXPECT_EQ(trusted->result(), WebRequestResult::Success) << trusted->error();
  EXPECT_EQ(trusted->text(), "secure");
  EXPECT_EQ(untrusted->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(other->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(untrusted->text(), "");
}

TEST(WebRequest, AwaitingRoutineResumesOnTheMainThread) {
  LoopbackServer server;
  server.Script("GET", "/x", Reply::Text("ok").Delay(50));
  Harness h;
  auto* go = GameObject::Create("fetcher");
  auto* f = go->AddComponent<Fetcher>();
  // SendWebRequest hands back the shared request, so the routine and the test hold the same one.
  auto req = WebRequest::Get(server.Url("/x"))->SendWebRequest();
  f->StartCoroutine(FetchAndRecord(Ref<Fetcher>(f), req));
  // Waits for the routine and not for isDone, since resuming is what is tested. The frames run on
  // this thread, so the recorded id has to equal its own.
  ASSERT_TRUE(h.RunUntil([&] { return f->resumedFrame >= 0; }, 30.0));
  EXPECT_EQ(f->resumedOn, std::this_thread::get_id());
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->text(), "ok");
}
