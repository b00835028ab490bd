#pragma once
// ServerProcess: one velorim-server child over plain HTTP on a free loopback port, its store the
// database `url`, on the test clock with no address limit (`extra` adds options). It stops when
// its standard input closes (--stdin-watch), so it never outlives the binary that started it;
// the destructor stops it with SIGTERM, Kill with SIGKILL. url() is "" when it did not start.
// With `cpus`, the process and all its threads run on those cores only (else on the starting
// thread's), so a benchmark can give each process one host's share of the machine.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace velorim::test {

class ServerProcess {
 public:
  ServerProcess(const std::string& program, const std::string& url, const std::vector<std::string>& extra,
                const std::vector<int>& cpus = {}) {
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      if (!cpus.empty()) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int c : cpus) CPU_SET(c, &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0) _exit(126);
      }
      std::vector<std::string> args = {program, "--http",        "--port",         "0", "--db",
                                       url,     "--stdin-watch", "--address-rate", "0"};
      args.insert(args.end(), extra.begin(), extra.end());
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    stdin_ = in[1];
    FILE* f = fdopen(out[0], "r");
    char line[256] = {};
    if (f && std::fgets(line, sizeof line, f)) {
      const std::string text = line;
      if (text.rfind("listening ", 0) == 0) url_ = text.substr(10, text.find_last_not_of("\r\n") - 9);
    }
    if (f) std::fclose(f);
  }
  ~ServerProcess() {
    if (stdin_ >= 0) close(stdin_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  const std::string& url() const { return url_; }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  std::string url_;
};

}  // namespace velorim::test
