#pragma once
// JsonLinesFile: the record file of an in-process SDK stand-in, one JSON object per line in a
// data folder (<folder>/<name>). No folder set: nothing is written. A file that cannot be written
// is logged once; the stand-in goes on recording in memory. Not thread-safe: callers hold their
// own lock.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace platform {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::string name) : name_(std::move(name)) {}
  void SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    errorLogged_ = false;
  }
  /// A folder is set (callers skip building lines otherwise).
  bool active() const { return folder_.has_value(); }
  std::optional<std::filesystem::path> path() const {
    if (!folder_) return std::nullopt;
    return *folder_ / name_;
  }
  /// One line: the record on one line, invalid UTF-8 replaced (nothing without a folder).
  void Append(const nlohmann::json& line);

 private:
  std::string name_;
  std::optional<std::filesystem::path> folder_;
  bool errorLogged_ = false;
};

}  // namespace platform
