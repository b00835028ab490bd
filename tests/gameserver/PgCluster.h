#pragma once
// PgCluster: a throwaway PostgreSQL cluster for the tests, started once per test binary on first
// use and stopped and deleted when the binary ends: initdb and pg_ctl (PostgreSQL 15, or
// $VELORIM_PG_BIN) in a temporary folder, run as the "postgres" user when the tests run as root,
// listening on a free loopback port only, password authentication with a password made up for
// the run and handed to libpq (and to the server processes the tests start) through PGPASSWORD.
// Never a system service. A watchdog child stops and deletes it even when the binary crashes.
#include <string>
#include <vector>

namespace velorim::test {

class PgCluster {
 public:
  /// The binary's cluster; it fails the calling test (and answers nullptr) when it cannot start.
  static PgCluster* Shared();
  ~PgCluster();
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

  /// A new empty database's URL (no password in it).
  std::string NewDatabase();
  int port() const { return port_; }
  /// Runs the cluster's processes (the postmaster, its children, and the backends it starts
  /// later) on the cores `cpus` only; false when they could not be moved.
  bool Pin(const std::vector<int>& cpus);

 private:
  PgCluster() = default;
  bool Start(std::string* error);
  void StartWatchdog();
  void Stop();

  std::string folder_, bin_, user_ = "velorim";
  int port_ = 0;
  int databases_ = 0;
  bool running_ = false;
  int watchdog_ = -1;  // the watchdog's process id
  int watchdogPipe_ = -1;
};

}  // namespace velorim::test
