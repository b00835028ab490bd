// The device's unique identifier (kept in the data folder) and its region (see Device.h).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"

namespace platform {

namespace {

constexpr const char* kIdFile = "device-id";

// Uppercase digits are rejected, as are shorter or longer texts, so only the form MakeIdentifier
// writes is accepted.
bool IsIdentifier(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Four 32-bit words give eight digits each. Printing digit by digit from the top keeps leading
// zeros: a word of 0x1f becomes "0000001f", where printing it whole would give "1f" and break the
// 32-character length.
std::string MakeIdentifier() {
  std::random_device source;
  std::ostringstream out;
  out << std::hex;
  for (int i = 0; i < 4; ++i) {
    const uint32_t word = source();
    for (int shift = 28; shift >= 0; shift -= 4) out << ((word >> shift) & 0xF);
  }
  return out.str();
}

}  // namespace

std::string Device::UniqueIdentifier() {
  Settings& s = settings();
  if (!s.uniqueId.empty()) return s.uniqueId;
  const std::filesystem::path path = std::filesystem::path(engine::PlayerPrefs::DataFolder()) / kIdFile;
  std::string kept;
  if (std::ifstream in(path); in) std::getline(in, kept);
  if (!IsIdentifier(kept)) {
    // A missing file or an empty first line leads to a new identifier without this warning.
    if (!kept.empty()) engine::Debug::LogWarning("Device: the kept identifier is not one; a new one is made");
    kept = MakeIdentifier();
    std::error_code ec;
    // The error_code overload keeps a failed directory creation from throwing.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    out << kept << '\n';
    if (!out) engine::Debug::LogWarning("Device: the identifier cannot be kept in the data folder; it lasts this run");
  }
  // Caching in the settings spares later calls the file and keeps the identifier stable for this
  // engine even when it could not be written.
  s.uniqueId = kept;
  return kept;
}

std::string Device::RegionOfLocale(const std::string& locale) {
  const size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return "";
  // For "sr_RS@latin" the underscore is at 2 and the "@" at 5, so two characters from position 3
  // are taken: "RS".
  const size_t end = locale.find_first_of(".@", underscore);
  return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

std::string Device::Region() {
  const Settings& s = settings();
  if (s.region) return *s.region;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even if it names no region: LC_ALL="C" gives ""
    // although LANG may be "pt_BR.UTF-8".
    if (value && *value) return RegionOfLocale(value);
  }
  return "";
}

}  // namespace platform
