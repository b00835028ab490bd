/*
 * Runs an httplib server on its own thread and sends requests of four routes into Handle, which
 * logs each one and picks its answer. The test thread fills the script and responder maps while
 * handlers read them, so mutex_ guards both maps, the request log and the stop flag. Construction
 * binds the port before the thread starts, and destruction stops the server before joining.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <stdexcept>

namespace velorim::test {

LoopbackServer::LoopbackServer(bool tls) : tls_(tls) {
  if (tls_) {
    cert_ = SelfSignedCertificate::Generate();
    velorim::tls::CertificateObjects objects(cert_);
    server_ = std::make_unique<httplib::SSLServer>(objects.certificate(), objects.key());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  // Fixes the lookup method per route: httplib passes HEAD requests to the Get handlers, so they
  // are looked up as GET while the log keeps HEAD.
  auto bind = [this](const char* method) {
    return
        [this, m = std::string(method)](const httplib::Request& req, httplib::Response& res) { Handle(m, &req, &res); };
  };
  server_->Get(".*", bind("GET"));
  server_->Post(".*", bind("POST"));
  server_->Put(".*", bind("PUT"));
  server_->Delete(".*", bind("DELETE"));
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("loopback server cannot bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop() that comes before the listening loop has begun is lost and the loop never ends, so
  // the server is handed out only once it listens.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the mutex so that a delayed reply cannot miss the wake-up between testing the flag
    // and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  server_->stop();
  // Joined before the members go away, because handlers still use them.
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Script(const std::string& method, const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces an earlier reply for the same pair; a reply is not used up and answers each later
  // match.
  script_[{method, path}] = std::move(reply);
}

void LoopbackServer::Respond(const std::string& method, const std::string& path, Responder responder) {
  std::lock_guard<std::mutex> lock(mutex_);
  responders_[{method, path}] = std::move(responder);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Seen> LoopbackServer::requests() const {
  // Returns a copy, as handlers may append to the log meanwhile.
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

void LoopbackServer::Handle(const std::string& method, const void* reqPtr, void* resPtr) {
  const auto& req = *static_cast<const httplib::Request*>(reqPtr);
  auto& res = *static_cast<httplib::Response*>(resPtr);
  Reply reply;
  bool found = false;
  Responder responder;
  Seen seen;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Seen s{req.method, req.path, req.body, {}, {}};
    for (const auto& [k, v] : req.headers) {
      std::string lk = k;
      // The unsigned char cast matters because tolower is undefined for negative values. When a
      // header repeats, the last value stays.
      for (auto& c : lk) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      s.headers[lk] = v;
    }
    for (const auto& [k, v] : req.params) s.params[k] = v;
    seen = s;
    seen_.push_back(std::move(s));
    auto it = script_.find({method, req.path});
    if (it != script_.end()) {
      reply = it->second;
      found = true;
    } else if (auto r = responders_.find({method, req.path}); r != responders_.end()) {
      responder = r->second;
    }
  }
  // Runs without the lock, so a responder may itself call requests() or Script() without deadlock.
  if (!found && responder) {
    reply = responder(seen);
    found = true;
  }
  if (!found) {
    res.status = 404;
    res.set_content("not scripted", "text/plain");
    return;
  }
  if (reply.delayMs > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The wait releases the mutex, so other requests proceed during the delay.
    stopCv_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_; });
  }
  res.status = reply.status;
  for (const auto& [k, v] : reply.headers) res.set_header(k, v);
  if (reply.drop) {
    // Promises 1024 bytes more than the body, then the provider fails at once, so the client sees
    // a reply cut short.
    res.set_content_provider(reply.body.size() + 1024, reply.contentType,
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  res.set_content(reply.body, reply.contentType);
}

}  // namespace velorim::test
