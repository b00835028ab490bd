#pragma once
// ZemboServerApi: the one client through which the game talks to its game server and its
// leaderboard server (a single scene object that survives scene loads; static ins, set when it
// is created). Callers hand a WebRequestM to SendWebRequest; the client sends the requests one at
// a time, in the order of those calls, as HTTPS POST requests with the raw JSON body, and never
// reads the bodies: judging a reply is the callbacks' business.
//
// Contract:
// - On its first frame it picks the URLs (serverType ServerProduct: the production pair, any
//   other value the test pair), sets the project id (8) and starts the send loop. Requests
//   queued before that wait in the queue.
// - Send loop: at most one exchange starts per frame, and none while another exchange or the
//   country lookup is in flight (_waitServerResponse).
// - Exchange: the engine request has no time limit of its own; each frame adds its scaled delta
//   time (the sending frame's included) to the exchange's elapsed time, and when it reaches
//   serverTimeout the request is aborted ("Request timeout!" logged as an error), so a time scale
//   of 0 never times a request out. An HTTP success status runs callbackSuccess with the body in
//   jsonResponse; anything else ("RspError: " + the error text logged) runs callbackError with the
//   error text there, never the body. With no server set an exchange fails at once.
// - The country lookup (ie_SendGetCountryCode) holds the queue back while it runs; nothing in the
//   game starts it. Its access token travels only in the request's query and is never logged.
//
// Settings (per engine, set by the command line or tests): the base address of our server
// ("https://host[:port]", serving both the game server and the leaderboard server; empty: none),
// the authority to trust for it, and the IP-info access token. They name no outside host.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "server/ServerType.h"
#include "server/WebRequestM.h"

struct ZemboServerSettings {
  /// Base address of our server; empty: no server, every request fails at once.
  std::string serverUrl;
  /// Extra authority to trust (PEM text or a file); empty: the system's.
  std::string caCertificatePem;
  std::string caCertificateFile;
  /// The IP-info service's access token (14 lowercase hexadecimal characters).
  std::string countryToken;
};

class ZemboServerApi : public engine::MonoBehaviour {
 public:
  static constexpr const char* kGameServerPath = "/bus/res";
  static constexpr const char* kLeaderboardServerPath = "/zembo/api/res";
  static constexpr int64_t ProjectIdServerTest = 8;
  static constexpr int64_t ProjectIdServerProduct = 8;

  static inline engine::Ref<ZemboServerApi> ins;

  // ---- designer values ----
  ServerType serverType = ServerType::ServerTest;
  /// Seconds of scaled frame time one exchange may take.
  float serverTimeout = 3.0f;

  static ZemboServerSettings& settings();
  /// True when a server address is set.
  static bool HasServer() { return !settings().serverUrl.empty(); }
  static std::string UrlServerTest();
  static std::string UrlServerProduct();
  static std::string UrlServerLeaderboardTest();
  static std::string UrlServerLeaderboardProduct();
  /// True for "https://" followed by a host, with no spaces or control characters.
  static bool IsHttpsAddress(const std::string& url);
  /// True for 14 lowercase hexadecimal characters.
  static bool IsCountryToken(const std::string& token);

  void Awake() override;
  void Start() override;

  /// Appends the request to the queue and returns at once.
  void SendWebRequest(WebRequestMPtr request);
  int64_t ProjectId() const { return _projectId; }
  /// The country lookup; onDone receives the country text ("" when the reply has none).
  engine::Routine ie_SendGetCountryCode(std::function<void(std::string)> onDone);
  void TestCountryCode();

  const std::string& serverUrl() const { return _serverUrl; }
  const std::string& leaderboardServerUrl() const { return _leaderboardServerUrl; }
  bool waitServerResponse() const { return _waitServerResponse; }
  size_t QueuedCount() const { return _queueRequest.size(); }

 private:
  friend engine::Routine ZemboSendLoop(engine::Ref<ZemboServerApi> self);
  friend engine::Routine ZemboExchange(engine::Ref<ZemboServerApi> self, WebRequestMPtr request);
  friend engine::Routine ZemboCountryLookup(engine::Ref<ZemboServerApi> self, std::function<void(std::string)> onDone);

  std::string _serverUrl;
  std::string _leaderboardServerUrl;
  int64_t _projectId = 0;
  std::deque<WebRequestMPtr> _queueRequest;
  bool _waitServerResponse = false;
};
