#pragma once
// Child: a program the tests start and talk to while it runs (a lock holder, a server), its
// standard output and error read through one pipe. KillChild.h runs programs to their end.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace velorim::test {

/// A started program whose standard output and error come through one pipe.
class Child {
 public:
  /// `withInput`: its standard input is a pipe kept open until CloseInput (else /dev/null).
  Child(const std::vector<std::string>& argv, bool withInput) {
    // Close-on-exec: no other child inherits these ends (a holder's input must end when it is closed).
    int out[2], in[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0 || (withInput && pipe2(in, O_CLOEXEC) != 0)) return;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(out[1], 2);
      close(out[0]);
      close(out[1]);
      if (withInput) {
        dup2(in[0], 0);
        close(in[0]);
        close(in[1]);
      } else {
        close(0);
      }
      execv(args[0], args.data());
      _exit(127);
    }
    close(out[1]);
    out_ = out[0];
    if (withInput) {
      close(in[0]);
      in_ = in[1];
    }
  }
  ~Child() {
    CloseInput();
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  /// Reads until the output holds `text` (true) or ends (false).
  bool ReadUntil(const std::string& text) {
    char buf[4096];
    while (output_.find(text) == std::string::npos) {
      const ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) return false;
      output_.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
  void CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
  }
  /// Reads the rest of the output and waits for the end: the exit code (128 + a signal).
  int Finish() {
    char buf[4096];
    for (ssize_t n; (n = read(out_, buf, sizeof buf)) > 0;) output_.append(buf, static_cast<size_t>(n));
    int status = 0;
    if (waitpid(pid_, &status, 0) < 0) return -1;
    reaped_ = true;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  }
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1, in_ = -1;
  bool reaped_ = false;
  std::string output_;
};

}  // namespace velorim::test
