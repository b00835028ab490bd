/*
 * Starts programs with fork and execv, reads their output through a pipe, and takes the kill
 * tests' settings from the environment. RunAndKill cuts the child off in mid-run, while RunToEnd
 * drains its output before collecting the exit status.
 */
#include "support/KillChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velorim::test {

long RunAndKill(const std::vector<std::string>& argv, int lines, unsigned spin) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return 0;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return 0;
  if (pid == 0) {
    dup2(pipefd[1], 1);
    close(pipefd[0]);
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  close(pipefd[1]);
  FILE* in = fdopen(pipefd[0], "r");
  long announced = 0;
  char buf[64];
  for (int i = 0; i < lines && std::fgets(buf, sizeof buf, in); ++i) announced = std::atol(buf);
  // volatile keeps the compiler from removing the delay loop.
  volatile unsigned sink = 0;
  for (; spin > 0; --spin) sink = spin;
  (void)sink;
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  std::fclose(in);
  return announced;
}

int RunToEnd(const std::vector<std::string>& argv, std::string* output) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(pipefd[1], 1);
    dup2(pipefd[1], 2);
    close(pipefd[0]);
    close(pipefd[1]);
    execv(args[0], args.data());
    _exit(127);
  }
  // While the parent holds a write end, read would never report end of file.
  close(pipefd[1]);
  char buf[4096];
  ssize_t n;
  // Draining comes before waitpid, since a child blocked on a full pipe would never exit. Output
  // is read even when nobody wants it.
  while ((n = read(pipefd[0], buf, sizeof buf)) > 0)
    if (output) output->append(buf, static_cast<size_t>(n));
  close(pipefd[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // SIGKILL (9) gives 137.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

int KillTestRuns(int fallback) {
  const char* v = std::getenv("VELORIM_KILL_RUNS");
  long n = v ? std::strtol(v, nullptr, 10) : 0;
  return n > 0 ? static_cast<int>(n) : fallback;
}

uint32_t KillTestSeed(uint32_t fallback) {
  const char* v = std::getenv("VELORIM_KILL_SEED");
  // An empty value needs its own test: strtoul would stop at once on the terminator and pass the
  // check below as 0.
  if (v == nullptr || *v == '\0') return fallback;
  char* end = nullptr;
  unsigned long n = std::strtoul(v, &end, 10);
  return *end == '\0' ? static_cast<uint32_t>(n) : fallback;
}

}  // namespace velorim::test
