/*
 * Appends one record per call as compact JSON, opening the file anew each time so that no handle
 * is held between records.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Debug.h"

namespace platform {

void JsonLinesFile::Append(const nlohmann::json& line) {
  if (!folder_) return;
  std::error_code ec;
  std::filesystem::create_directories(*folder_, ec);
  std::ofstream out(*folder_ / name_, std::ios::app | std::ios::binary);
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Catches a failed open as well as a failed write; SetFolder re-arms the message.
  if (!out && !errorLogged_) {
    errorLogged_ = true;
    engine::Debug::LogErrorFormat("Cannot write {}", (*folder_ / name_).string());
  }
}

}  // namespace platform
