#pragma once
// GameServer: the game server's HTTP(S) transport (cpp-httplib on its own threads) in front of a
// GameService. HTTPS unless told otherwise, with the given certificate and key or a fresh
// self-signed one for 127.0.0.1 and localhost, kept in memory (caCertificatePem() for clients).
// Plain HTTP and the test control are served on a loopback address only: Start refuses another.
// Bodies over the service's limit are refused by the transport with 413 before they are read.
//
// Test control (only with `testControl`, only from a loopback address):
//   POST /test/control {"nowMs": N} | {"now": "2026-12-28T10:00:00Z"}   sets the test clock
//                      {"advanceMs": N}                                 moves it on
//                      {"delayMs": N, "replies": K}                     delays the next K replies
//                                                                       (K 0: every reply until reset)
//                      {"drop": K}                                      the next K replies send
//                                                                       their headers, then close
//   -> {"nowMs": the clock}
// A delayed reply ends early when the server stops.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "gameserver/GameService.h"
#include "gameserver/ServerClock.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velorim::gameserver {

struct GameServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  bool tls = true;
  std::string certificatePem, privateKeyPem;  // empty: a fresh self-signed identity
  bool testControl = false;
  int threads = 32;
  size_t maxBody = 64 * 1024;
};

class GameServer {
 public:
  GameServer(GameService& service, ServerClock& clock, GameServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  /// Binds and starts serving; false with `error` set when it cannot.
  bool Start(std::string* error);
  void Stop();
  int port() const { return port_; }
  std::string Url() const;
  const std::string& caCertificatePem() const { return certificatePem_; }

  void DelayReplies(int ms, int count);
  void DropReplies(int count);

  static bool IsLoopback(const std::string& address);

 private:
  void Serve(const httplib::Request& req, httplib::Response& res);
  void Control(const httplib::Request& req, httplib::Response& res);
  /// Applies the pending delay (waiting here) and says whether this reply is to be dropped.
  bool TakeFaults();

  GameService& service_;
  ServerClock& clock_;
  GameServerOptions options_;
  std::string certificatePem_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  int listenSocket_ = -1;  // the socket bound last, while Start runs
  std::mutex mutex_;
  std::condition_variable stopCv_;
  bool stopping_ = false;
  int delayMs_ = 0, delayCount_ = 0, dropCount_ = 0;
  bool delayAll_ = false;
};

}  // namespace velorim::gameserver
