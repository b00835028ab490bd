// velorim-server: the game's own game server and leaderboard server in one process, with its
// store in a SQLite file (the default, in --data-dir) or in a PostgreSQL database that any number
// of these processes share (--db postgresql://USER@HOST:PORT/DB; the password from PGPASSWORD or
// a pgpass file, never on the command line). It prints one line "listening https://HOST:PORT" once it serves, and
// serves until told to stop (SIGTERM, SIGINT) or, with --stdin-watch, until its standard input
// closes (the parent went away).
//
//   velorim-server [--data-dir DIR | --db sqlite:FILE | --db postgresql://...] [--host 127.0.0.1] [--port 0] [--cert
//   FILE --key FILE]
//                  [--ca-out FILE] [--http] [--test-clock TIME] [--player-rate N] [--address-rate N]
//                  [--country CC] [--threads N] [--verbose] [--stdin-watch]
//
// Exit codes: 0 stopped; 2 a bad command line, an unusable data folder or store, an unreadable
// certificate, plain HTTP or the test clock away from loopback; 3 the port cannot be bound.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "gameserver/GameServer.h"
#include "gameserver/GameService.h"
#include "gameserver/GameStore.h"
#include "gameserver/ServerClock.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) { stopSignal = 1; }

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

std::string DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/velorim-server";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/velorim-server";
  return "velorim-server-data";
}

int Fail(const std::string& message, int code = 2) {
  std::cerr << "velorim-server: " << message << "\n";
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velorim::gameserver;
  CLI::App app{"velorim-server: the game server and leaderboard server"};
  std::string dataDir = DefaultDataDir(), db, certFile, keyFile, caOut, testClock;
  GameServerOptions server;
  ServiceOptions service;
  bool verbose = false, stdinWatch = false;
  app.add_option("--data-dir", dataDir, "Folder of the store (velorim-server.db)");
  app.add_option("--db", db, "The store: sqlite:FILE or postgresql://USER@HOST:PORT/DB (default: the data folder's)");
  app.add_option("--host", server.host, "Address to listen on")->capture_default_str();
  app.add_option("--port", server.port, "Port (0: any free port)")->check(CLI::Range(0, 65535));
  app.add_option("--cert", certFile, "Certificate (PEM); with --key");
  app.add_option("--key", keyFile, "Private key (PEM); with --cert");
  app.add_option("--ca-out", caOut, "Write the certificate clients must trust to FILE");
  app.add_flag(
      "--http", [&](int64_t) { server.tls = false; }, "Plain HTTP (loopback only)");
  app.add_option("--test-clock", testClock,
                 "Test clock from TIME (2026-12-28T10:00:00Z or ms since 1970) and /test/control (loopback only)");
  app.add_option("--player-rate", service.playerRate, "Requests per second per player (0: no limit)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--address-rate", service.addressRate, "Requests per second per address (0: no limit)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--country", service.country, "Country the lookup answers")->capture_default_str();
  app.add_option("--threads", server.threads, "Request threads")->check(CLI::Range(1, 1024));
  app.add_flag("--verbose", verbose, "One line per refused request on stderr");
  app.add_flag("--stdin-watch", stdinWatch, "Stop when standard input closes");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  service.playerBurst = service.playerRate * 2;
  service.addressBurst = service.addressRate * 2;
  if (verbose)
    service.log = [](const std::string& line) { std::fprintf(stderr, "velorim-server: %s\n", line.c_str()); };
  if (certFile.empty() != keyFile.empty()) return Fail("--cert and --key go together");
  if (!certFile.empty() && (!ReadFile(certFile, server.certificatePem) || !ReadFile(keyFile, server.privateKeyPem)))
    return Fail("cannot read --cert or --key");
  ServerClock clock;
  if (!testClock.empty()) {
    const auto start = ServerClock::ParseTime(testClock);
    if (!start) return Fail("--test-clock: give a time such as 2026-12-28T10:00:00Z or milliseconds since 1970");
    clock = ServerClock::Test(*start);
    server.testControl = true;
  }
  if (db.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir)) return Fail("--data-dir: cannot use '" + dataDir + "'");
    db = "sqlite:" + dataDir + "/velorim-server.db";
  } else if (db.rfind("sqlite:", 0) != 0 && db.rfind("postgresql://", 0) != 0 && db.rfind("postgres://", 0) != 0) {
    return Fail("--db: give sqlite:FILE or postgresql://USER@HOST:PORT/DB");
  }
  std::string error;
  auto store = GameStore::Open(db, &error);
  if (!store) return Fail(error);
  clock.ShareThrough(*store);
  GameService gameService(*store, clock, service);
  server.maxBody = service.maxBody;
  GameServer gameServer(gameService, clock, server);
  if (!gameServer.Start(&error)) return Fail(error, error.rfind("cannot listen", 0) == 0 ? 3 : 2);
  if (!caOut.empty() && server.tls) {
    std::ofstream out(caOut, std::ios::binary | std::ios::trunc);
    out << gameServer.caCertificatePem();
    if (!out) return Fail("--ca-out: cannot write '" + caOut + "'");
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::cout << "listening " << gameServer.Url() << std::endl;
  if (stdinWatch) {
    std::thread watch([] {
      while (std::fgetc(stdin) != EOF) {
      }
      stopSignal = 1;
    });
    watch.detach();
  }
  while (!stopSignal) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  gameServer.Stop();
  return 0;
}
