// The game server over HTTPS and HTTP: a client that trusts its certificate signs up and reads
// with its token, the transport refuses large bodies, and the test control moves the clock,
// delays and drops replies. Plain HTTP and the test control stay on loopback.
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "gameserver/GameServer.h"
#include "gameserver/ServiceFixture.h"

namespace velorim::test {
namespace {

using gameserver::GameServer;
using gameserver::GameServerOptions;

// A certificate store trusting `pem` alone; the client that takes it frees it.
X509_STORE* TrustOnly(const std::string& pem) {
  X509_STORE* store = X509_STORE_new();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  if (cert) X509_STORE_add_cert(store, cert);
  X509_free(cert);
  BIO_free(bio);
  return store;
}

class TransportTest : public ServiceFixture {
 protected:
  std::unique_ptr<GameServer> Serve(bool tls, bool control) {
    GameServerOptions o;
    o.tls = tls;
    o.testControl = control;
    o.threads = 4;
    auto server = std::make_unique<GameServer>(*service_, clock_, o);
    std::string error;
    EXPECT_TRUE(server->Start(&error)) << error;
    return server;
  }
};
VELORIM_ON_BOTH_STORES(TransportTest);

TEST_P(TransportTest, AClientTrustingTheCertificateSignsUpAndReadsWithItsToken) {
  auto server = Serve(true, false);
  httplib::SSLClient client("127.0.0.1", server->port());
  client.set_ca_cert_store(TrustOnly(server->caCertificatePem()));
  client.enable_server_certificate_verification(true);
  auto gn = client.Post("/bus/res", R"({"cmd":"gn","id":"device-1"})", "application/json");
  ASSERT_TRUE(gn) << httplib::to_string(gn.error());
  ASSERT_EQ(gn->status, 200);
  const Json d = Json::parse(gn->body)["d"];
  const std::string lg = Json{{"cmd", "lg"}, {"id", d["nId"]}}.dump();
  auto refused = client.Post("/bus/res", lg, "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  auto read = client.Post("/bus/res", {{"Authorization", "Bearer " + d["tk"].get<std::string>()}}, lg,
                          "application/json; charset=utf-8");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 200);
  EXPECT_EQ(Json::parse(read->body)["d"]["d"], "");
  auto big = client.Post("/bus/res", std::string(100 * 1024, ' '), "application/json");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  auto lookup = client.Get("/?token=0123456789abcd");
  ASSERT_TRUE(lookup);
  EXPECT_EQ(Json::parse(lookup->body)["country"], "US");
}

TEST_P(TransportTest, TheTestControlSetsTheClockDelaysAndDropsReplies) {
  auto server = Serve(false, true);
  httplib::Client client("127.0.0.1", server->port());
  auto set = client.Post("/test/control", R"({"now":"2027-01-04T00:00:00Z"})", "application/json");
  ASSERT_TRUE(set);
  EXPECT_EQ(Json::parse(set->body)["nowMs"], clock_.NowMs());
  EXPECT_EQ(clock_.NowMs(), kMonday10 + 7 * kDayMs - 3 * kHourMs);
  client.Post("/test/control", R"({"advanceMs":3600000})", "application/json");
  EXPECT_EQ(clock_.NowMs(), kMonday10 + 7 * kDayMs - 2 * kHourMs);
  EXPECT_EQ(client.Post("/test/control", R"({"now":"soon"})", "application/json")->status, 400);

  const Player p = SignUp();
  client.Post("/test/control", R"({"delayMs":1500,"replies":1})", "application/json");
  httplib::Client impatient("127.0.0.1", server->port());
  impatient.set_read_timeout(0, 300 * 1000);
  const httplib::Headers auth = {{"Authorization", "Bearer " + p.token}, {"Idempotency-Key", "once"}};
  const std::string stm = Json{{"cmd", "stm"}, {"id", p.id}, {"n", "Ann"}, {"a", 0}, {"cc", ""}, {"sc", 4}}.dump();
  EXPECT_FALSE(impatient.Post("/bus/res", auth, stm, "application/json")) << "the reply came too late";
  auto retry = client.Post("/bus/res", auth, stm, "application/json");  // the delay was for one reply
  ASSERT_TRUE(retry);
  EXPECT_EQ(retry->status, 200);
  EXPECT_EQ(Game(p, "rtm")["d"]["arr"][0]["sc"], 4) << "the late push and its retry count once";

  client.Post("/test/control", R"({"drop":1})", "application/json");
  auto dropped = client.Post("/bus/res", auth, Json{{"cmd", "rtm"}, {"id", p.id}}.dump(), "application/json");
  EXPECT_FALSE(dropped && dropped->status == 200 && Json::parse(dropped->body, nullptr, false).is_object());
  auto after = client.Post("/bus/res", auth, Json{{"cmd", "rtm"}, {"id", p.id}}.dump(), "application/json");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
}

TEST_P(TransportTest, WithoutTheTestClockThereIsNoControl) {
  auto server = Serve(false, false);
  httplib::Client client("127.0.0.1", server->port());
  auto r = client.Post("/test/control", R"({"advanceMs":1000})", "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
  EXPECT_EQ(clock_.NowMs(), kMonday10);
}

TEST_P(TransportTest, ASecondServerCannotTakeAPortInUse) {
  auto first = Serve(false, false);
  GameServerOptions o;
  o.tls = false;
  o.port = first->port();
  o.threads = 2;
  GameServer second(*service_, clock_, o);
  std::string error;
  EXPECT_FALSE(second.Start(&error));
  EXPECT_EQ(error.rfind("cannot listen", 0), 0u) << error;
}

TEST_P(TransportTest, PlainHttpAndTheTestClockStayOnLoopback) {
  struct Case {
    const char* what;
    bool tls, control;
    bool starts;
  };
  for (const Case& c : {Case{"plain HTTP", false, false, false}, Case{"the test clock", true, true, false},
                        Case{"HTTPS", true, false, true}}) {
    GameServerOptions o;
    o.host = "0.0.0.0";
    o.tls = c.tls;
    o.testControl = c.control;
    o.threads = 2;
    GameServer server(*service_, clock_, o);
    std::string error;
    EXPECT_EQ(server.Start(&error), c.starts) << c.what << ": " << error;
  }
  EXPECT_TRUE(GameServer::IsLoopback("127.0.0.1"));
  EXPECT_TRUE(GameServer::IsLoopback("::1"));
  EXPECT_FALSE(GameServer::IsLoopback("10.0.0.1"));
}

}  // namespace
}  // namespace velorim::test
