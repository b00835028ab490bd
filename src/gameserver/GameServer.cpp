/*
 * Carries HTTP exchanges between cpp-httplib and a GameService. Start checks the options, builds
 * and configures the server, binds it, and then runs its accept loop on a background thread. Pool
 * workers enter through Serve, which copies the request into plain fields, lets the service answer
 * and then applies any delay or drop the tests have ordered. The fault counters and the stopping
 * flag are shared between workers, callers and Stop, so they are read and written under one mutex.
 * The port and the URL are meaningful once Start has succeeded.
 */
#include "gameserver/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <exception>

#include "tls/SelfSignedCertificate.h"

namespace velorim::gameserver {

GameServer::GameServer(GameService& service, ServerClock& clock, GameServerOptions options)
    : service_(service), clock_(clock), options_(std::move(options)) {}

GameServer::~GameServer() { Stop(); }

// The "::ffff:127." form is how an IPv4 loopback client appears on an IPv6 socket.
bool GameServer::IsLoopback(const std::string& address) {
  return address == "localhost" || address == "::1" || address.rfind("127.", 0) == 0 ||
         address.rfind("::ffff:127.", 0) == 0;
}

bool GameServer::Start(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!options_.tls && !IsLoopback(options_.host)) return fail("plain HTTP is served on a loopback address only");
  if (options_.testControl && !IsLoopback(options_.host))
    return fail("the test clock is accepted on a loopback address only");
  if (options_.tls) {
    try {
      tls::SelfSignedCertificate identity;
      if (options_.certificatePem.empty()) {
        identity = tls::SelfSignedCertificate::Generate(30);
      } else {
        identity.certificatePem = options_.certificatePem;
        identity.privateKeyPem = options_.privateKeyPem;
      }
      // Kept for caCertificatePem(), so that clients can be told to trust a certificate generated
      // just now.
      certificatePem_ = identity.certificatePem;
      tls::CertificateObjects objects(identity);
      server_ = std::make_unique<httplib::SSLServer>(objects.certificate(), objects.key());
    } catch (const std::exception&) {
      return fail("the certificate or its key cannot be read (PEM)");
    }
    if (!server_->is_valid()) return fail("the TLS identity was refused");
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  const int threads = options_.threads > 0 ? options_.threads : 32;
  // A kept-alive connection holds its worker until it closes, so this number also bounds how many
  // connections are served at once; a delayed reply holds a worker too.
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  server_->set_payload_max_length(options_.maxBody);
  server_->set_keep_alive_max_count(10000);
  server_->set_tcp_nodelay(true);
  // Address reuse only: the library's default also sets SO_REUSEPORT, with which a second server
  // would share a port already taken instead of being refused.
  server_->set_socket_options([this](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The library calls this for each address it tries and stops at the first that binds, so after
    // a successful bind this is the bound socket.
    listenSocket_ = sock;
  });
  server_->set_read_timeout(10);
  // One handler takes every path, which leaves the 404 and 405 answers to the service. The library
  // routes HEAD through the Get handler as well.
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Patch(".*", handler);
  server_->Delete(".*", handler);
  server_->Options(".*", handler);
  // Both ways of binding end in a value of zero or less on failure, which the next check turns
  // into an error.
  port_ = options_.port > 0 ? (server_->bind_to_port(options_.host, options_.port) ? options_.port : -1)
                            : server_->bind_to_any_port(options_.host);
  if (port_ <= 0) return fail("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
  // The library listens with a queue of 5 connections not yet accepted: clients connecting in a
  // burst would find it full, lose their handshake and fail their first request a second later.
  // Listening again on the bound socket only lengthens the queue (the kernel caps it).
  if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waiting for the accept loop means that a client may connect as soon as Start returns true, and
  // that a later Stop finds a running server to end.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  return server_->is_running() || fail("the server did not start");
}

// The flag is raised and announced before the server is stopped: the accept loop ends after its
// workers do, so a worker still sleeping in TakeFaults would hold up the join. Setting the flag
// under the mutex keeps a worker from missing the notification between its check and its sleep. A
// second call, such as the destructor's, finds no thread to join.
void GameServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string GameServer::Url() const {
  const bool v6 = options_.host.find(':') != std::string::npos;
  const std::string host = v6 ? "[" + options_.host + "]" : options_.host;
  return (options_.tls ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

void GameServer::DelayReplies(int ms, int count) {
  std::lock_guard lock(mutex_);
  delayMs_ = ms > 0 ? ms : 0;
  // DelayReplies(200, 3) delays the next three replies, (200, 0) every reply, and an `ms` of 0
  // turns the delay off whatever the count.
  delayAll_ = count <= 0 && delayMs_ > 0;
  delayCount_ = count > 0 ? count : 0;
}

void GameServer::DropReplies(int count) {
  std::lock_guard lock(mutex_);
  dropCount_ = count > 0 ? count : 0;
}

bool GameServer::TakeFaults() {
  std::unique_lock lock(mutex_);
  if (delayMs_ > 0 && (delayAll_ || delayCount_ > 0)) {
    // Counted down before the wait, because wait_for releases the mutex and another worker could
    // otherwise take the same delay.
    if (!delayAll_) --delayCount_;
    const int ms = delayMs_;
    stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
  }
  // Looked at after the wait, so one reply can be both delayed and dropped, and a drop ordered
  // during the delay still counts.
  if (dropCount_ > 0) {
    --dropCount_;
    return true;
  }
  return false;
}

void GameServer::Serve(const httplib::Request& req, httplib::Response& res) {
  // Control requests leave before TakeFaults, so they neither wait for a pending delay nor use up
  // a drop. With `testControl` off the path goes to the service like any other.
  if (req.path == "/test/control" && options_.testControl) return Control(req, res);
  HttpRequest r;
  r.method = req.method;
  r.path = req.path;
  r.body = req.body;
  r.remoteAddr = req.remote_addr;
  r.contentType = req.get_header_value("Content-Type");
  r.authorization = req.get_header_value("Authorization");
  r.idempotencyKey = req.get_header_value("Idempotency-Key");
  if (req.has_param("token")) r.token = req.get_param_value("token");
  // The service finishes before a fault is applied, so a delayed or dropped reply belongs to a
  // command already carried out, as when a real connection fails after the work is done.
  const HttpReply reply = service_.Handle(r);
  const bool drop = TakeFaults();
  res.status = reply.status;
  for (const auto& [k, v] : reply.headers) res.set_header(k, v);
  if (drop) {
    // Announces 1024 bytes more than the body and then has the provider fail at its first call:
    // the client receives the headers, after which the connection closes.
    res.set_content_provider(reply.body.size() + 1024, "application/json",
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  res.set_content(reply.body, "application/json");
}

void GameServer::Control(const httplib::Request& req, httplib::Response& res) {
  if (!IsLoopback(req.remote_addr) || req.method != "POST") {
    res.status = 403;
    return;
  }
  // With exceptions turned off, malformed JSON parses to a discarded value, which is not an object
  // and so gets the 400 below.
  const nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
  if (!j.is_object()) {
    res.status = 400;
    res.set_content(R"({"error":"the control body is not a JSON object"})", "application/json");
    return;
  }
  auto integer = [&](const char* key) -> std::optional<int64_t> {
    const auto it = j.find(key);
    // A field that is absent or not an integer is skipped, not refused.
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
  };
  if (const auto at = integer("nowMs")) clock_.Set(*at);
  if (const auto it = j.find("now"); it != j.end() && it->is_string()) {
    const auto at = ServerClock::ParseTime(it->get<std::string>());
    if (!at) {
      res.status = 400;
      res.set_content(R"({"error":"`now` is not a time"})", "application/json");
      return;
    }
    clock_.Set(*at);
  }
  // Applied after `nowMs` and `now`, so a body holding both a time and `advanceMs` moves on from
  // the time it has just set.
  if (const auto by = integer("advanceMs")) clock_.Advance(*by);
  if (const auto ms = integer("delayMs"))
    DelayReplies(static_cast<int>(*ms), static_cast<int>(integer("replies").value_or(0)));
  if (const auto k = integer("drop")) DropReplies(static_cast<int>(*k));
  res.set_content(nlohmann::json{{"nowMs", clock_.NowMs()}}.dump(), "application/json");
}

}  // namespace velorim::gameserver
