#pragma once
// JsonLinesFile: the record file of an in-process SDK stand-in, one JSON object per line in a
// data folder (<folder>/<name>). No folder set: nothing is written. A file that cannot be written
// is logged once; the stand-in goes on recording in memory. Not thread-safe: callers hold their
// own lock.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"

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
  void Append(const nlohmann::json& line) {
    if (!folder_) return;
    std::error_code ec;
    std::filesystem::create_directories(*folder_, ec);
    std::ofstream out(*folder_ / name_, std::ios::app | std::ios::binary);
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !errorLogged_) {
      errorLogged_ = true;
      engine::Debug::LogErrorFormat("Cannot write {}", (*folder_ / name_).string());
    }
  }

 private:
  std::string name_;
  std::optional<std::filesystem::path> folder_;
  bool errorLogged_ = false;
};

}  // namespace platform
