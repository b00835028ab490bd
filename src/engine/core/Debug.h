#pragma once
// The engine's log: plain text lines at three levels, written through spdlog to the console
// and kept by any live LogCapture (tests read what the game logged). Thread-safe.
#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  template <class... A>
  static void LogFormat(fmt::format_string<A...> f, A&&... args) {
    Log(fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void LogWarningFormat(fmt::format_string<A...> f, A&&... args) {
    LogWarning(fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void LogErrorFormat(fmt::format_string<A...> f, A&&... args) {
    LogError(fmt::format(f, std::forward<A>(args)...));
  }
  /// Lowest level written to the console (captures always see every line).
  static void SetConsoleLevel(LogLevel level);
  /// Silences the console entirely (captures still record).
  static void SetConsoleEnabled(bool enabled);
  static void Write(LogLevel level, std::string_view text);
};

/// Records every line logged while it lives (from any thread). Nested captures all record.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  /// True when some line (of the level, if given) contains `needle`.
  bool Contains(std::string_view needle) const;
  bool Contains(LogLevel level, std::string_view needle) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  friend class Debug;
  void Add(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
