#pragma once
// Asynchronous HTTP requests on libcurl's multi interface, advanced once per frame on the main
// thread (FramePhase::Poll). No callback runs on another thread.
//
//   auto req = WebRequest::Get("https://example.org/");
//   req->SetRequestHeader("Accept", "application/json");
//   req->SendWebRequest();
//   co_await req;                       // in a routine; or poll req->isDone() each frame
//   if (req->result() == WebRequestResult::Success) Use(req->text());
//
// - Methods: GET, HEAD (headers only), POST with a raw body and a content type (JSON text), POST
//   of url-encoded form fields. Redirects are followed (at most 32); an https request never
//   follows a redirect to plain http.
// - TLS peer and host verification are always on. SetCaCertificatePem / SetCaCertificateFile
//   choose which authorities the request trusts (default: the system's).
// - timeout (seconds, default 10) counts the engine's real time (Time::realtimeSinceStartup)
//   from SendWebRequest; past it the request is aborted with a ConnectionError "Request timeout".
//   With the virtual clock, a frame that has requests in flight waits up to one step for network
//   activity, so virtual time never races past a reply that is on its way.
// - result(): Success (status below 400), ProtocolError (status 400 or more; the body and headers
//   are still there), ConnectionError (no reply: refused, dropped, TLS failure, time-out, abort,
//   no connectivity), DataProcessingError (reply larger than 64 MiB). error() is the reason text:
//   the status line for a protocol error, else the transport's message.
// - GetResponseHeader(name) is case-insensitive ("" when missing); after redirects the headers are
//   those of the last response.
// - Network::internetReachability() is the device connectivity state (settable; tests use it);
//   while NotReachable, a sent request fails at once with a ConnectionError.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class HttpService;
struct WebRequestSinks;

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  static constexpr size_t kMaxBodyBytes = 64u << 20;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Head(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                          std::string contentType = "application/json");
  static std::shared_ptr<WebRequest> PostForm(std::string url, const Fields& fields);
  ~WebRequest() override;

  void SetRequestHeader(std::string name, std::string value);
  void SetCaCertificatePem(std::string pem) { caPem_ = std::move(pem); }
  void SetCaCertificateFile(std::string path) { caFile_ = std::move(path); }
  /// Seconds of engine real time; 0 or less means no limit.
  double timeout = 10.0;

  /// Starts the request (once); returns this request, ready to be awaited.
  std::shared_ptr<WebRequest> SendWebRequest();
  /// Ends an unfinished request with a ConnectionError "Request aborted".
  void Abort();

  bool isDone() const override { return done_; }
  WebRequestResult result() const { return result_; }
  long responseCode() const { return status_; }
  const std::string& text() const { return body_; }
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  std::string GetResponseHeader(std::string_view name) const;
  const Fields& GetResponseHeaders() const { return responseHeaders_; }

  /// Escapes text for a URL query or form (RFC 3986 unreserved characters kept).
  static std::string EscapeURL(std::string_view text);

 private:
  friend class HttpService;
  friend struct WebRequestSinks;
  WebRequest(std::string method, std::string url);
  void Finish(WebRequestResult r, std::string error);

  std::string method_, url_, body_, requestBody_, caPem_, caFile_, statusLine_;
  Fields requestHeaders_, responseHeaders_;
  std::string error_;
  long status_ = 0;
  bool sent_ = false, done_ = false, tooLarge_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  double startTime_ = 0.0;
  void* easy_ = nullptr;
  void* headerList_ = nullptr;
  char errorBuffer_[256] = {};
};

class Network {
 public:
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);
};

}  // namespace engine
