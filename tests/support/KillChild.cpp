#include "support/KillChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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
    _exit(127);
  }
  close(pipefd[1]);
  FILE* in = fdopen(pipefd[0], "r");
  long announced = 0;
  char buf[64];
  for (int i = 0; i < lines && std::fgets(buf, sizeof buf, in); ++i) announced = std::atol(buf);
  volatile unsigned sink = 0;
  for (; spin > 0; --spin) sink = spin;
  (void)sink;
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  std::fclose(in);
  return announced;
}

}  // namespace velorim::test
