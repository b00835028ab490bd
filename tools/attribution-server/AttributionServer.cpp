/*
 * Serves canned replies over HTTPS on the loopback address. The constructor makes the certificate
 * and registers one handler, Start binds and hands the accept loop to thread_, and requests reach
 * Handle on the library's own threads. replies_, seen_ and stopping_ are shared with those threads
 * under mutex_. Stop raises the flag and wakes delayed replies before it stops the server and
 * joins.
 */
#include "AttributionServer.h"

#include <httplib.h>

#include <chrono>
#include <regex>
#include <stdexcept>

#include "tls/SelfSignedCertificate.h"

namespace velorim::tools {

AttributionServer::AttributionServer() {
  const auto identity = tls::SelfSignedCertificate::Generate(7);
  certificatePem_ = identity.certificatePem;
  tls::CertificateObjects objects(identity);
  server_ = std::make_unique<httplib::SSLServer>(objects.certificate(), objects.key());
  // One catch-all route, so that a GET for an unknown path reaches Handle too and is recorded.
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(&req, &res); });
}

AttributionServer::~AttributionServer() { Stop(); }

bool AttributionServer::SetReplies(const std::string& jsonText, std::string* error) {
  // With exceptions off, unreadable text comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "the reply table is not a JSON object";
    return false;
  }
  std::lock_guard lock(mutex_);
  replies_ = std::move(j);
  return true;
}

bool AttributionServer::Start(int port) {
  // Binding comes before the thread starts, so port_ is final when Url() is first useful; a failed
  // bind leaves -1.
  port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  return server_->is_running();
}

void AttributionServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a handler about to wait cannot miss the wake-up.
    stopping_ = true;
  }
  stopCv_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string AttributionServer::Url() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::vector<AttributionServer::Request> AttributionServer::requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

// The caller holds mutex_, as this reads replies_. Fields of the wrong type are ignored and keep
// their defaults.
AttributionServer::Answer AttributionServer::AnswerFor(const std::string& id) const {
  Answer a;
  const nlohmann::json* row = nullptr;
  if (auto it = replies_.find(id); it != replies_.end())
    row = &*it;
  else if (auto any = replies_.find("*"); any != replies_.end())
    row = &*any;
  if (!row || !row->is_object()) {
    a.status = 404;
    a.body = R"({"campaign_name":"","error":"unknown id"})";
    return a;
  }
  if (auto s = row->find("status"); s != row->end() && s->is_number_integer()) a.status = s->get<int>();
  if (auto d = row->find("delayMs"); d != row->end() && d->is_number_integer()) a.delayMs = d->get<int>();
  if (auto d = row->find("drop"); d != row->end() && d->is_boolean()) a.drop = d->get<bool>();
  if (auto b = row->find("body"); b != row->end() && b->is_string()) {
    a.body = b->get<std::string>();
  } else {
    // Only these two keys are copied, which keeps settings such as "status" out of the reply.
    nlohmann::json reply = nlohmann::json::object();
    for (const char* key : {"campaign_name", "error"})
      if (auto v = row->find(key); v != row->end()) reply[key] = *v;
    a.body = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return a;
}

void AttributionServer::Handle(const void* reqPtr, void* resPtr) {
  const auto& req = *static_cast<const httplib::Request*>(reqPtr);
  auto& res = *static_cast<httplib::Response*>(resPtr);
  static const std::regex kPath("^/api/appflyerdata/(.*)/campaign/([^/]*)/android$");
  std::smatch m;
  Answer a;
  {
    std::lock_guard lock(mutex_);
    seen_.push_back({req.path, req.get_header_value("Content-Type")});
    if (!std::regex_match(req.path, m, kPath)) {
      res.status = 404;
      res.set_content("no such path", "text/plain");
      return;
    }
    // Copied out so the lock is free during the delay.
    a = AnswerFor(m[1].str());
  }
  if (a.delayMs > 0) {
    std::unique_lock lock(mutex_);
    stopCv_.wait_for(lock, std::chrono::milliseconds(a.delayMs), [this] { return stopping_; });
  }
  res.status = a.status;
  if (a.drop) {
    // The declared length exceeds the body by 1024 and the provider fails at its first call: for
    // "{}" the client is promised 1026 bytes and gets none.
    res.set_content_provider(a.body.size() + 1024, "application/json",
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  res.set_content(a.body, "application/json");
}

}  // namespace velorim::tools
