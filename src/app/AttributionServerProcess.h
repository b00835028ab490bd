#pragma once
// AttributionServerProcess: the attribution endpoint stand-in (tools/attribution-server) run as
// a child of the game for `velorim --attribution-server local`. Start spawns it with a fresh
// certificate written to caFile, reads its "listening https://127.0.0.1:PORT" line and gives the
// address; the destructor stops it (its standard input closes, then SIGTERM to that child) and
// waits for it.
#include <sys/types.h>

#include <string>

namespace velorim::app {

class AttributionServerProcess {
 public:
  AttributionServerProcess() = default;
  ~AttributionServerProcess();
  AttributionServerProcess(const AttributionServerProcess&) = delete;
  AttributionServerProcess& operator=(const AttributionServerProcess&) = delete;

  /// False with a reason when the program cannot be started or does not report its address.
  bool Start(const std::string& program, const std::string& repliesFile, const std::string& caFile, std::string& url,
             std::string& error);

 private:
  pid_t pid_ = -1;
  int stdinFd_ = -1;
};

}  // namespace velorim::app
