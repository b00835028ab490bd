/*
 * Sends one line of text to two places: first to the live LogCapture objects, then to a shared
 * console logger. Debug::Write does the work and the level helpers only choose its level. Captures
 * enter and leave a global list through their constructor and destructor, and one mutex guards
 * that list. The console switch and threshold are atomics tested after the captures are served, so
 * muting the console never hides a line from a capture.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// A function-local static is built on first call, so a global object that logs during start-up
// still finds a constructed mutex.
std::mutex& CaptureMutex() {
  static std::mutex m;
  return m;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}
std::atomic<bool> g_consoleEnabled{true};
std::atomic<int> g_consoleLevel{static_cast<int>(LogLevel::Info)};

spdlog::logger& Console() {
  // Built once, because spdlog registers the logger by name and rejects a second one with the same
  // name.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("velorim");
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
  {
    std::lock_guard lock(CaptureMutex());
    // Holding the list lock while adding keeps a capture from leaving midway. Locks nest one way,
    // list mutex then the capture's mutex_; taking them in reverse could deadlock.
    for (LogCapture* c : Captures()) c->Add(level, text);
  }
  // Levels compare as Info 0, Warning 1, Error 2: with the threshold at Warning, Info stops here
  // (0 < 1) and Error passes.
  if (!g_consoleEnabled.load() || static_cast<int>(level) < g_consoleLevel.load()) return;
  switch (level) {
    case LogLevel::Info:
      // The text goes in as an argument, so braces inside it are printed and not parsed as a
      // format.
      Console().info("{}", text);
      break;
    case LogLevel::Warning:
      Console().warn("{}", text);
      break;
    case LogLevel::Error:
      Console().error("{}", text);
      break;
  }
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }
void Debug::SetConsoleLevel(LogLevel level) { g_consoleLevel = static_cast<int>(level); }
void Debug::SetConsoleEnabled(bool enabled) { g_consoleEnabled = enabled; }

LogCapture::LogCapture() {
  std::lock_guard lock(CaptureMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(CaptureMutex());
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can walk it while other threads keep
  // logging.
  return lines_;
}

bool LogCapture::Contains(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(needle) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view needle) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text.find(needle) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
