#pragma once
// The per-engine HTTP machinery behind WebRequest (engine internal): one libcurl multi handle,
// advanced by a FramePhase::Poll hook; keeps in-flight requests alive until they finish.
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

namespace engine {

class HttpService final : public EngineService {
 public:
  HttpService();
  ~HttpService() override;
  void Start(const std::shared_ptr<WebRequest>& r);
  void Abort(WebRequest* r, const char* why);
  size_t inFlight() const { return active_.size(); }
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

 private:
  void Poll();
  void Complete(WebRequest* r, int curlCode);
  void* multi_ = nullptr;
  std::unordered_map<void*, std::shared_ptr<WebRequest>> active_;
  Engine::HookId hook_ = 0;
};

}  // namespace engine
