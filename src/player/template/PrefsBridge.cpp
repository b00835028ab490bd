/*
 * Keeps a value in two places: the key-value store, which the getters read, and a mirror file
 * holding the value as text. A setter writes the store first, then Save() checks the key, records
 * the suffixed key in the registry and replaces the file. The registry lives in the same store as
 * the values, as plain string entries. The setters do not flush the store; SaveAll() does that.
 */
#include "player/template/PrefsBridge.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "player/template/Config.h"

using engine::PlayerPrefs;

namespace BaseSystem {

namespace {
std::string FloatText(float v) { return engine::ToString(v); }
}  // namespace

std::string PrefsBridge::StandardizedKey(const std::string& key) { return key + Config::sub_key; }

// When neither form exists the plain key comes back, so the getter's own look-up misses and yields
// the caller's default.
std::string PrefsBridge::Standardize(const std::string& key) {
  std::string dataKey = StandardizedKey(key);
  return PlayerPrefs::HasKey(dataKey) ? dataKey : key;
}

void PrefsBridge::SetInt(const std::string& key, int value) {
  PlayerPrefs::SetInt(StandardizedKey(key), value);
  Save(key, std::to_string(value));
}

void PrefsBridge::Add(const std::string& key, int value) { SetInt(key, value); }

void PrefsBridge::SetFloat(const std::string& key, float value) {
  PlayerPrefs::SetFloat(StandardizedKey(key), value);
  Save(key, FloatText(value));
}

void PrefsBridge::Add(const std::string& key, float value) {
  PlayerPrefs::SetFloat(key, value);
  Save(key, FloatText(value));
}

void PrefsBridge::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(StandardizedKey(key), value);
  Save(key, value);  // one whole write of the mirror file (what SaveToFile would write too)
}

void PrefsBridge::Add(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(StandardizedKey(key), value);
  Save(key, value);
}

int PrefsBridge::GetInt(const std::string& key, int defaultValue) {
  return PlayerPrefs::GetInt(Standardize(key), defaultValue);
}

float PrefsBridge::GetFloat(const std::string& key, float defaultValue) {
  return PlayerPrefs::GetFloat(Standardize(key), defaultValue);
}

std::string PrefsBridge::GetString(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(Standardize(key), defaultValue);
}

bool PrefsBridge::HasKey(const std::string& key) {
  return PlayerPrefs::HasKey(key) || PlayerPrefs::HasKey(StandardizedKey(key));
}

void PrefsBridge::DeleteKey(const std::string& key) {
  PlayerPrefs::DeleteKey(key);
  PlayerPrefs::DeleteKey(StandardizedKey(key));
}

void PrefsBridge::DeleteAll() { PlayerPrefs::DeleteAll(); }

void PrefsBridge::SaveAll() { PlayerPrefs::Save(); }

bool PrefsBridge::SaveToFile(const std::string& key, const std::string& text) {
  if (!IsSafeFileName(key, "PrefsBridge.SaveToFile")) return false;
  return WriteFileWhole(StandardizedKey(key), text);
}

bool PrefsBridge::Save(const std::string& key, const std::string& text) {
  if (!IsSafeFileName(key, "PrefsBridge.Save")) return false;
  // A full registry does not stop the mirror: the result is not looked at, and the file is written
  // all the same.
  Save(StandardizedKey(key));
  return WriteFileWhole(StandardizedKey(key), text);
}

bool PrefsBridge::Save(const std::string& key) {
  // One look-up per entry holding a text: a default of one NUL stands for "no text here", and
  // only then is the entry asked whether it exists (a number in it reads as "", as before).
  static const std::string kNoText(1, '\0');
  std::string entry = Config::sub_key;
  const size_t stem = entry.size();
  for (int i = 0; i < kRegistrySize; ++i) {
    entry.resize(stem);
    entry += std::to_string(i);
    const std::string held = PlayerPrefs::GetString(entry, kNoText);
    if (held != kNoText) {
      // The scan stops at the first match. With entry 0 holding "coinsData", a second write of
      // coins returns at i = 0, while a new key walks past every taken entry, so its cost grows
      // with the number of registered keys.
      if (held == key) return true;
      continue;
    }
    if (!PlayerPrefs::HasKey(entry)) {
      PlayerPrefs::SetString(entry, key);
      return true;
    }
    if (PlayerPrefs::GetString(entry) == key) return true;  // a number, or the text of one NUL
  }
  static bool warned = false;
  if (!warned) engine::Debug::LogWarningFormat("PrefsBridge: the key registry is full; {} is not registered", key);
  warned = true;
  return false;
}

std::optional<std::string> PrefsBridge::LoadFromFile(const std::string& key) {
  if (!IsSafeFileName(key, "PrefsBridge.LoadFromFile")) return std::nullopt;
  return ReadFile(StandardizedKey(key));
}

bool PrefsBridge::IsSafeFileName(const std::string& name, const char* what) {
  // The tests look for substrings, so "a..b" is refused as well as "..". A name is used as one
  // component under the data folder, and a separator would lead into another folder.
  bool bad = name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
             name.find("..") != std::string::npos || name.find('\0') != std::string::npos;
  if (bad)
    engine::Debug::LogErrorFormat("{} refused: the key \"{}\" is not a plain file name; nothing is written", what,
                                  name.substr(0, 64));
  return !bad;
}

std::string PrefsBridge::FilePath(const std::string& name) {
  return (std::filesystem::path(PlayerPrefs::DataFolder()) / name).string();
}

bool PrefsBridge::WriteFileWhole(const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = FilePath(name);
  fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  // += appends to the file name itself, where /= would add a path component: coinsData becomes
  // coinsData.tmp in the same folder, so the rename stays within one directory.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered bytes may fail only when they are handed to the system, so the flush comes before
    // the stream is tested.
    out.flush();
    if (!out) {
      engine::Debug::LogErrorFormat("PrefsBridge: could not write {}; the previous file is kept", temp.string());
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  // The inner scope has closed the stream by now, which some platforms require before a file can
  // be renamed. The rename replaces an existing target.
  fs::rename(temp, target, ec);
  if (ec) {
    engine::Debug::LogErrorFormat("PrefsBridge: could not replace {} ({}); the previous file is kept", target.string(),
                                  ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> PrefsBridge::ReadFile(const std::string& name) {
  std::ifstream in(FilePath(name), std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file yields an empty string, not nullopt: inserting nothing only marks ss as failed,
  // and ss.str() still returns its text.
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace BaseSystem
