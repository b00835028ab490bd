#pragma once
// A loopback HTTPS stand-in for our game server and leaderboard server, answering by command:
// replies[cmd] for "/bus/res" (cmd) and "/zembo/api/res" (command), {} for an unknown one. A
// good "gn" gives the id "p42" and a token; "lg" gives no copy; "pushPrf" a good status. While
// `down` is set every request is answered 503. The commands seen are listed in order.
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace server_test {

constexpr const char* kToken = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

class FakeGameServer {
 public:
  using Reply = velorim::test::LoopbackServer::Reply;

  FakeGameServer() {
    Set("gn", std::string("{\"stt\":0,\"d\":{\"nId\":\"p42\",\"tk\":\"") + kToken + "\"}}");
    Set("lg", "{\"stt\":0,\"d\":{\"d\":\"\",\"aV\":0,\"vrs\":0,\"pl\":0}}");
    Set("pushPrf", "{\"status\":0}");
    for (const char* path : {"/bus/res", "/zembo/api/res"})
      server.Respond("POST", path, [this](const velorim::test::LoopbackServer::Seen& seen) { return Answer(seen); });
  }
  void Set(const std::string& cmd, std::string body, int status = 200) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[cmd] = Reply::Text(std::move(body), status).Type("application/json");
  }
  void SetDown(bool down) {
    std::lock_guard<std::mutex> lock(mutex_);
    down_ = down;
  }
  /// The command of each request seen, in order.
  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const auto& s : server.requests()) out.push_back(CommandOf(s.body));
    return out;
  }
  /// The last request of command `cmd` (an empty record when none).
  velorim::test::LoopbackServer::Seen Last(const std::string& cmd) const {
    velorim::test::LoopbackServer::Seen last;
    for (const auto& s : server.requests())
      if (CommandOf(s.body) == cmd) last = s;
    return last;
  }
  std::string Url() const { return server.Url(""); }

  velorim::test::LoopbackServer server{true};

 private:
  static std::string CommandOf(const std::string& body) {
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return "<not json>";
    for (const char* key : {"cmd", "command"})
      if (auto it = j.find(key); it != j.end() && it->is_string()) return it->get<std::string>();
    return "<no command>";
  }
  Reply Answer(const velorim::test::LoopbackServer::Seen& seen) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (down_) return Reply::Text("down", 503);
    auto it = replies_.find(CommandOf(seen.body));
    return it == replies_.end() ? Reply::Text("{}").Type("application/json") : it->second;
  }
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  bool down_ = false;
};

}  // namespace server_test
