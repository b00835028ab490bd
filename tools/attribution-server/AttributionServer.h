#pragma once
// AttributionServer: a stand-in for the makers' attribution endpoint, for tests and local runs.
// An HTTPS server (cpp-httplib on its own threads) on the loopback address that answers
//   GET /api/appflyerdata/{id}/campaign/{app}/android
// from a reply table, a JSON object keyed by attribution id ("*" answers any other id):
//   {"id-1": {"campaign_name": "spring_IAP", "error": ""},   // sent as the reply body
//    "id-2": {"status": 500, "body": "down"},                 // a status and a raw body
//    "id-3": {"body": "{\"campaign_name\":"},                 // a body that does not read
//    "id-4": {"delayMs": 15000, "campaign_name": "late"},    // an answer after a delay
//    "id-5": {"drop": true}}                                  // headers, then the connection drops
// An id in no row (and no "*"): 404 {"campaign_name":"","error":"unknown id"}. Other paths: 404.
// Its certificate (EC P-256, CN=localhost, SAN 127.0.0.1 and localhost) is made fresh at each
// start and lives in memory only; clients trust it through caCertificatePem(). Every request is
// kept (requests()). A delayed reply ends early when the server stops.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace velorim::tools {

class AttributionServer {
 public:
  struct Request {
    std::string path;
    std::string contentType;
  };

  AttributionServer();
  ~AttributionServer();
  AttributionServer(const AttributionServer&) = delete;
  AttributionServer& operator=(const AttributionServer&) = delete;

  /// Replaces the reply table; false (and the table unchanged) when it is not a JSON object.
  bool SetReplies(const std::string& jsonText, std::string* error = nullptr);
  /// Starts listening on 127.0.0.1 (port 0: any free port); false when it cannot bind.
  bool Start(int port = 0);
  void Stop();
  int port() const { return port_; }
  std::string Url() const;
  const std::string& caCertificatePem() const { return certificatePem_; }
  std::vector<Request> requests() const;

 private:
  struct Answer {
    int status = 200;
    std::string body;
    int delayMs = 0;
    bool drop = false;
  };
  Answer AnswerFor(const std::string& id) const;
  void Handle(const void* req, void* res);

  std::string certificatePem_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopCv_;
  bool stopping_ = false;
  nlohmann::json replies_ = nlohmann::json::object();
  std::vector<Request> seen_;
};

}  // namespace velorim::tools
