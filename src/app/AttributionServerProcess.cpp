/*
 * Runs a helper program as a child over two pipes and learns its address from the first line it
 * prints. Start spawns it, keeps its pid and the write end of its standard input, and fills url;
 * the destructor uses those two fields to stop and reap it.
 */
#include "app/AttributionServerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

extern char** environ;

namespace velorim::app {

bool AttributionServerProcess::Start(const std::string& program, const std::string& repliesFile,
                                     const std::string& caFile, std::string& url, std::string& error) {
  int in[2], out[2];
  if (pipe(in) != 0) {
    error = "no pipe";
    return false;
  }
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    error = "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args = {program, "--ca-out", caFile};
  if (!repliesFile.empty()) {
    args.push_back("--replies");
    args.push_back(repliesFile);
  }
  // These pointers refer into args, so args must not change from here until the spawn returns.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's pipe ends; if it kept out[1], the read below would never see end
  // of file when the child dies silently.
  close(in[0]);
  close(out[1]);
  stdinFd_ = in[1];
  if (rc != 0) {
    pid_ = -1;
    close(out[0]);
    error = "cannot start " + program;
    return false;
  }
  FILE* fromChild = fdopen(out[0], "r");
  char line[256] = {};
  // Blocks until the child prints a line or closes its output.
  const bool got = fromChild && std::fgets(line, sizeof line, fromChild) != nullptr;
  if (fromChild) std::fclose(fromChild);
  std::string text = got ? line : "";
  const std::string prefix = "listening ";
  // A failure here leaves pid_ set, so the destructor still stops the child.
  if (text.rfind(prefix, 0) != 0) {
    error = program + " did not start (see its message above)";
    return false;
  }
  url = text.substr(prefix.size());
  while (!url.empty() && (url.back() == '\n' || url.back() == '\r')) url.pop_back();
  return true;
}

AttributionServerProcess::~AttributionServerProcess() {
  if (stdinFd_ >= 0) close(stdinFd_);
  // pid_ stays -1 when nothing was spawned, and kill(-1) would signal every process we may signal.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

}  // namespace velorim::app
