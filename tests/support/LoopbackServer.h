#pragma once
// A scripted HTTP(S) server on 127.0.0.1 for tests (cpp-httplib on its own threads).
//
//   LoopbackServer server;                                   // or LoopbackServer(true) for HTTPS
//   server.Script("GET", "/time", Reply::Text("").Header("Date", "..."));
//   server.Script("POST", "/slow", Reply::Text("{}").Delay(1500));
//   auto req = WebRequest::Get(server.Url("/time"));
//   req->SetCaCertificatePem(server.certificatePem());      // HTTPS: trust the test certificate
//
// A reply can be delayed (the wait ends early when the server stops), dropped (headers sent,
// then the connection closes before the promised body) or carry any body text. Unscripted
// paths answer 404. HTTPS uses a fresh self-signed certificate for 127.0.0.1 and localhost.
// HEAD requests are answered from the GET script, without the body.
//
// Respond(method, path, fn) answers that path with fn(request) instead, for servers whose reply
// depends on the body (fn runs on the server's thread; a scripted Reply there wins over it).
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tls/SelfSignedCertificate.h"

namespace httplib {
class Server;
}

namespace velorim::test {

/// A fresh certificate for CN=localhost, SAN IP:127.0.0.1 and DNS:localhost: Generate().
using SelfSignedCertificate = tls::SelfSignedCertificate;

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;
    bool drop = false;
    static Reply Text(std::string body, int status = 200) {
      Reply r;
      r.body = std::move(body);
      r.status = status;
      return r;
    }
    Reply& Type(std::string t) {
      contentType = std::move(t);
      return *this;
    }
    Reply& Header(std::string k, std::string v) {
      headers.emplace_back(std::move(k), std::move(v));
      return *this;
    }
    Reply& Delay(int ms) {
      delayMs = ms;
      return *this;
    }
    Reply& Drop() {
      drop = true;
      return *this;
    }
  };
  struct Seen {
    std::string method, path, body;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::map<std::string, std::string> params;   // the query's parameters
  };
  using Responder = std::function<Reply(const Seen&)>;

  explicit LoopbackServer(bool tls = false);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Script(const std::string& method, const std::string& path, Reply reply);
  void Respond(const std::string& method, const std::string& path, Responder responder);
  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  const std::string& certificatePem() const { return cert_.certificatePem; }
  std::vector<Seen> requests() const;

 private:
  void Handle(const std::string& method, const void* req, void* res);
  SelfSignedCertificate cert_;
  bool tls_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopCv_;
  bool stopping_ = false;
  std::map<std::pair<std::string, std::string>, Reply> script_;
  std::map<std::pair<std::string, std::string>, Responder> responders_;
  std::vector<Seen> seen_;
};

}  // namespace velorim::test
