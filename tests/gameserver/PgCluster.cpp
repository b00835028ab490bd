/*
 * Runs a private PostgreSQL server for the test binary and gives tests their own databases on it.
 * Shared builds the cluster on first use through Start, which prepares a folder and password, runs
 * initdb and pg_ctl, and last forks the watchdog. The watchdog child then holds a copy of the
 * object and does the teardown, so the destructor mostly just signals it and waits. NewDatabase
 * and Pin rely on the port and folder that a successful Start has set.
 */
#include "gameserver/PgCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "support/KillChild.h"

namespace velorim::test {

namespace {

int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(a);
  int port = 0;
  // The port in the address is still 0, so the kernel picks a free one and getsockname reads it
  // back; the answer stays 0 if either call fails.
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}

std::string MadeUpPassword() {
  std::random_device rd;
  std::string p;
  for (int i = 0; i < 24; ++i) p += "0123456789abcdefghijklmnopqrstuvwxyz"[rd() % 36];
  return p;
}

}  // namespace

PgCluster* PgCluster::Shared() {
  static std::unique_ptr<PgCluster> cluster;
  static std::string error;
  // A recorded error stops later callers from trying again: they fail at once with the first
  // message.
  if (!cluster && error.empty()) {
    cluster.reset(new PgCluster());
    // Dropping a half-started cluster runs the destructor, which has no watchdog yet and so
    // removes the folder itself.
    if (!cluster->Start(&error)) cluster.reset();
  }
  if (!cluster) ADD_FAILURE() << "the test cluster did not start: " << error;
  return cluster.get();
}

bool PgCluster::Start(std::string* error) {
  const char* bin = std::getenv("VELORIM_PG_BIN");
  bin_ = bin && *bin ? bin : "/usr/lib/postgresql/15/bin";
  if (!std::filesystem::exists(bin_ + "/initdb")) {
    *error = "no initdb in " + bin_ + " (install postgresql, or set VELORIM_PG_BIN)";
    return false;
  }
  char pattern[] = "/tmp/velorim-pg-XXXXXX";
  if (!mkdtemp(pattern)) {
    *error = "no temporary folder";
    return false;
  }
  folder_ = pattern;
  std::vector<std::string> as;
  // PostgreSQL refuses to run as root, so the folder changes owner and the commands below go
  // through runuser.
  if (geteuid() == 0) {
    const passwd* pg = getpwnam("postgres");
    if (!pg || chown(folder_.c_str(), pg->pw_uid, pg->pw_gid) != 0) {
      *error = "running as root needs the postgres user to own the cluster";
      return false;
    }
    as = {"/usr/sbin/runuser", "-u", "postgres", "--"};
  }
  const std::string password = MadeUpPassword();
  {
    // The inner scope closes the stream, so the password is flushed before initdb reads it.
    std::ofstream pw(folder_ + "/pw");
    pw << password << "\n";
  }
  if (geteuid() == 0) {
    const passwd* pg = getpwnam("postgres");
    if (chown((folder_ + "/pw").c_str(), pg->pw_uid, pg->pw_gid) != 0) return false;
  }
  auto run = [&](std::vector<std::string> argv) {
    argv.insert(argv.begin(), as.begin(), as.end());
    std::string out;
    const int rc = RunToEnd(argv, &out);
    // With the runuser prefix in front, the program's own name sits at index as.size(), not 0.
    if (rc != 0) *error = argv[as.size()] + " failed (" + std::to_string(rc) + "): " + out.substr(0, 2000);
    return rc == 0;
  };
  if (!run({bin_ + "/initdb", "-D", folder_ + "/data", "-U", user_, "--auth=scram-sha-256",
            "--pwfile=" + folder_ + "/pw", "-E", "UTF8", "--no-sync"}))
    return false;
  std::filesystem::remove(folder_ + "/pw");
  port_ = FreeLoopbackPort();
  // The Unix socket goes into the cluster's folder too, and is deleted with it.
  const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                              " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=300";
  if (!run({bin_ + "/pg_ctl", "-D", folder_ + "/data", "-l", folder_ + "/log", "-w", "-o", options, "start"}))
    return false;
  // Must precede StartWatchdog: the forked child's copy needs running_ set, or its Stop would skip
  // pg_ctl.
  running_ = true;
  setenv("PGPASSWORD", password.c_str(), 1);
  StartWatchdog();
  return true;
}

void PgCluster::Stop() {
  // Also reached after a partial start, when there may be a folder but no server.
  if (running_) {
    std::vector<std::string> argv;
    if (geteuid() == 0) argv = {"/usr/sbin/runuser", "-u", "postgres", "--"};
    for (const std::string& a : {bin_ + "/pg_ctl", std::string("-D"), folder_ + "/data", std::string("-m"),
                                 std::string("immediate"), std::string("-w"), std::string("stop")})
      argv.push_back(a);
    RunToEnd(argv);
  }
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

// The watchdog child waits for the end of a pipe only this process writes to: it ends however
// the test binary ends (a crash, an abort, a kill included), and then the watchdog stops the
// cluster and deletes its folder, so no cluster outlives its tests.
void PgCluster::StartWatchdog() {
  int fds[2];
  if (pipe(fds) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    // While the child held its own write end, read would never see the end of the pipe.
    close(fds[1]);
    char c;
    while (read(fds[0], &c, 1) > 0) {
    }
    Stop();
    // Leaves without running the static destructors and exit handlers inherited from the test
    // binary.
    _exit(0);
  }
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    return;
  }
  // Programs the tests start would otherwise inherit the write end and keep the pipe open after
  // the binary is gone.
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  watchdog_ = pid;
  watchdogPipe_ = fds[1];
}

PgCluster::~PgCluster() {
  if (watchdog_ <= 0) {
    Stop();
    return;
  }
  // Closing the last write end wakes the watchdog; waiting for it means the folder is dealt with
  // before the binary exits.
  close(watchdogPipe_);
  waitpid(watchdog_, nullptr, 0);
}

bool PgCluster::Pin(const std::vector<int>& cpus) {
  std::ifstream pidFile(folder_ + "/data/postmaster.pid");
  long postmaster = 0;
  if (!(pidFile >> postmaster) || postmaster <= 0) return false;
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int c : cpus) CPU_SET(c, &set);
  // Children inherit the affinity, so moving the postmaster first covers the backends it forks
  // from here on.
  bool ok = sched_setaffinity(static_cast<pid_t>(postmaster), sizeof set, &set) == 0;
  // Its children: every process whose parent (the field after the command's closing bracket and
  // the state) is the postmaster.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream statFile(entry.path() / "stat");
    std::string stat;
    std::getline(statFile, stat);
    // The command name may itself hold brackets or spaces, so the last bracket is the one that
    // ends it.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) == 2 && parent == postmaster)
      ok = sched_setaffinity(static_cast<pid_t>(std::stol(name)), sizeof set, &set) == 0 && ok;
  }
  return ok;
}

std::string PgCluster::NewDatabase() {
  const std::string base = "postgresql://" + user_ + "@127.0.0.1:" + std::to_string(port_) + "/";
  const std::string name = "t" + std::to_string(getpid()) + "_" + std::to_string(++databases_);
  // CREATE DATABASE needs a connection to an existing database, here "postgres"; libpq takes the
  // password from PGPASSWORD.
  PGconn* c = PQconnectdb((base + "postgres").c_str());
  PGresult* r = PQexec(c, ("CREATE DATABASE " + name).c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
  return base + name;
}

}  // namespace velorim::test
