/*
 * Runs HTTP requests on libcurl without blocking on the transfer. SendWebRequest configures an
 * easy handle and gives it to the engine's HttpService, whose Poll hook drives all transfers from
 * one multi handle and finishes those that complete, fail or time out. The service's active map
 * holds a shared pointer to each running request, so a caller may drop its own. Outcomes,
 * including failures before sending, are stored in the request by Finish.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/net/HttpService.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Called by both requests and the service, since either may be the first to need libcurl.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The casts matter: passing a negative char to tolower is undefined.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view TrimWs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

// libcurl's body and header callbacks.
struct WebRequestSinks {
  // Returning fewer bytes than were offered makes libcurl stop the transfer with a write error;
  // tooLarge_ lets Complete report the real cause.
  static size_t Body(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    size_t bytes = size * n;
    if (r->body_.size() + bytes > WebRequest::kMaxBodyBytes) {
      r->tooLarge_ = true;
      return 0;
    }
    r->body_.append(data, bytes);
    return bytes;
  }
  static size_t Header(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    // The data is not null-terminated, so its length must come from size * n.
    std::string_view line(data, size * n);
    if (line.substr(0, 5) == "HTTP/") {
      r->responseHeaders_.clear();  // a new response (after a redirect or a 100 Continue)
      r->statusLine_ = std::string(TrimWs(line));
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
      r->responseHeaders_.emplace_back(std::string(TrimWs(line.substr(0, colon))),
                                       std::string(TrimWs(line.substr(colon + 1))));
    }
    return size * n;
  }
};

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

// The easy handle goes first because it still points at the header list. A running request cannot
// get here, as the service's map holds a reference to it.
WebRequest::~WebRequest() {
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
  if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

// Requests must be owned by a shared_ptr, because SendWebRequest calls shared_from_this.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}
std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest("HEAD", std::move(url)));
}
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
  r->requestBody_ = std::move(body);
  if (!contentType.empty()) r->SetRequestHeader("Content-Type", std::move(contentType));
  return r;
}
// Names and values are escaped separately, so '&' and '=' inside them cannot split a field: {a,
// "x&y"} becomes a=x%26y.
std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Fields& fields) {
  std::string body;
  for (const auto& [k, v] : fields) {
    if (!body.empty()) body += '&';
    body += EscapeURL(k) + "=" + EscapeURL(v);
  }
  return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. A slash, 0x2F,
// gives hex[2] and hex[15], "%2F"; a space gives "%20", not '+'.
std::string WebRequest::EscapeURL(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Setting a name again, in whatever case, replaces its value. Headers are read when the request is
// sent, so later changes do not reach the server.
void WebRequest::SetRequestHeader(std::string name, std::string value) {
  // Header names and values may not carry line breaks (they would start a new header).
  auto clean = [](std::string& s) { std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; }); };
  clean(name);
  clean(value);
  for (auto& [k, v] : requestHeaders_)
    if (EqualsNoCase(k, name)) {
      v = std::move(value);
      return;
    }
  requestHeaders_.emplace_back(std::move(name), std::move(value));
}

// Returns the first match when a header is repeated. A missing header and an empty one look the
// same.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& [k, v] : responseHeaders_)
    if (EqualsNoCase(k, name)) return v;
  return {};
}

void WebRequest::Finish(WebRequestResult r, std::string error) {
  result_ = r;
  error_ = std::move(error);
  done_ = true;
}

std::shared_ptr<WebRequest> WebRequest::SendWebRequest() {
  auto self = shared_from_this();
  // Sending twice is harmless: the second call returns the same request without starting another
  // transfer.
  if (sent_) return self;
  sent_ = true;
  GlobalInit();
  Engine* engine = Engine::Current();
  if (!engine) {
    Finish(WebRequestResult::ConnectionError, "No engine to run the request");
    return self;
  }
  HttpService& http = engine->Service<HttpService>();
  if (http.reachability == NetworkReachability::NotReachable) {
    Finish(WebRequestResult::ConnectionError, "Cannot resolve destination host");
    return self;
  }
  CURL* e = curl_easy_init();
  if (!e) {
    Finish(WebRequestResult::ConnectionError, "Cannot create the request");
    return self;
  }
  // Stored at once, so the destructor frees the handle whatever happens next.
  easy_ = e;
  bool https = url_.size() >= 8 && EqualsNoCase(std::string_view(url_).substr(0, 8), "https://");
  curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on https may not be redirected down to http; one that began on http may
  // go to either.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
  // Keeps libcurl from using signals, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name, besides the chain check above.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caPem_.empty()) {
    // Certificates given as text win over a file. The copy flag is needed because the blob struct
    // is local and libcurl would otherwise rely on caPem_ staying unchanged.
    curl_blob blob{caPem_.data(), caPem_.size(), CURL_BLOB_COPY};
    curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
  } else if (!caFile_.empty()) {
    curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
  }
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "velorim/0.1");
  // libcurl writes here during the transfer, so the buffer must live as long as the handle; as a
  // member it does.
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequestSinks::Body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebRequestSinks::Header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(e, CURLOPT_PRIVATE, this);
  if (method_ == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else if (method_ == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl does not copy this data, so requestBody_ must not change until the transfer is over.
    // The explicit size lets a body contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, requestBody_.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
  }
  // An empty "Expect:" stops libcurl from adding its own, which would make larger posts wait for a
  // 100 Continue reply.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [k, v] : requestHeaders_) list = curl_slist_append(list, (k + ": " + v).c_str());
  // libcurl keeps only the pointer to the list, so the request holds it until its destructor.
  headerList_ = list;
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
  startTime_ = Time::realtimeSinceStartup;
  // Start may finish the request at once if libcurl refuses the handle, so callers should check
  // the result even right after sending.
  http.Start(self);
  return self;
}

void WebRequest::Abort() {
  // A finished request keeps its result.
  if (done_) return;
  if (Engine* e = Engine::Current())
    if (HttpService* http = e->FindService<HttpService>()) {
      http->Abort(this, "Request aborted");
      return;
    }
  Finish(WebRequestResult::ConnectionError, "Request aborted");
}

// ---- HttpService ----

HttpService::HttpService() {
  GlobalInit();
  multi_ = curl_multi_init();
  hook_ = Engine::Get().AddHook(FramePhase::Poll, [this] { Poll(); });
}

// The hook goes first, since it captures this. Each easy handle is then detached before the multi
// handle is destroyed, and its request is finished so that code waiting on it sees an end.
HttpService::~HttpService() {
  if (Engine* e = Engine::Current()) e->RemoveHook(hook_);
  for (auto& [easy, r] : active_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    r->Finish(WebRequestResult::ConnectionError, "Request aborted");
  }
  active_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpService::Start(const std::shared_ptr<WebRequest>& r) {
  CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_));
  if (mc != CURLM_OK) {
    r->Finish(WebRequestResult::ConnectionError, curl_multi_strerror(mc));
    return;
  }
  // Entered only once libcurl has accepted the handle, so the map holds just the attached ones.
  active_[r->easy_] = r;
}

void HttpService::Abort(WebRequest* r, const char* why) {
  auto it = active_.find(r->easy_);
  if (it == active_.end()) {
    r->Finish(WebRequestResult::ConnectionError, why);
    return;
  }
  // The map may hold the last reference; without this copy, erase could destroy r before Finish is
  // called on it.
  auto keep = it->second;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_));
  active_.erase(it);
  r->Finish(WebRequestResult::ConnectionError, why);
}

void HttpService::Complete(WebRequest* r, int code) {
  auto rc = static_cast<CURLcode>(code);
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_RESPONSE_CODE, &status);
  r->status_ = status;
  if (rc == CURLE_OK) {
    // An error status is still a complete transfer, so the body and headers remain readable. The
    // error text is the status line, such as "HTTP/1.1 404 Not Found", or "HTTP 404" if there was
    // none.
    if (status >= 400)
      r->Finish(WebRequestResult::ProtocolError,
                r->statusLine_.empty() ? "HTTP " + std::to_string(status) : r->statusLine_);
    else
      r->Finish(WebRequestResult::Success, {});
    return;
  }
  if (r->tooLarge_) {
    r->Finish(WebRequestResult::DataProcessingError, "Response body larger than 64 MiB");
    return;
  }
  // The buffer usually says more than the generic text for the code, but libcurl does not fill it
  // for every error.
  std::string why = r->errorBuffer_[0] ? r->errorBuffer_ : curl_easy_strerror(rc);
  r->Finish(WebRequestResult::ConnectionError, why);
}

void HttpService::Poll() {
  if (active_.empty()) return;
  auto* m = static_cast<CURLM*>(multi_);
  Engine& engine = Engine::Get();
  if (VirtualClock* v = engine.virtualClock()) {
    // With a virtual clock, waits for network activity for up to one clock step, at most 20 ms: a
    // step of 1/60 gives 16 ms, a step of 0.1 gives 20.
    int waitMs = static_cast<int>(std::clamp(v->step() * 1000.0, 0.0, 20.0));
    curl_multi_poll(m, nullptr, 0, waitMs, nullptr);
  }
  int running = 0;
  curl_multi_perform(m, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = active_.find(msg->easy_handle);
    if (it == active_.end()) continue;
    auto r = it->second;
    // Read before the handle is removed, because removal invalidates msg.
    CURLcode code = msg->data.result;
    curl_multi_remove_handle(m, msg->easy_handle);
    active_.erase(it);
    Complete(r.get(), code);
  }
  // Time-outs on the engine's real time.
  std::vector<std::shared_ptr<WebRequest>> late;
  // Late requests are collected first, since Abort erases from active_ and would break this loop.
  // A timeout of 0 or less means no limit. Transfers that finished above have already left the map
  // and cannot time out.
  for (auto& [easy, r] : active_)
    if (r->timeout > 0 && Time::realtimeSinceStartup - r->startTime_ >= r->timeout) late.push_back(r);
  for (auto& r : late) Abort(r.get(), "Request timeout");
}

// Without a current engine the answer is NotReachable.
NetworkReachability Network::internetReachability() {
  Engine* e = Engine::Current();
  return e ? e->Service<HttpService>().reachability : NetworkReachability::NotReachable;
}

// Read only when a request is sent, so transfers already running carry on after a change to
// NotReachable.
void Network::SetInternetReachability(NetworkReachability r) { Engine::Get().Service<HttpService>().reachability = r; }

}  // namespace engine
