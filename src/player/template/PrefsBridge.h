#pragma once
// BaseSystem::PrefsBridge: the template framework's wrapper over the key-value store, mirroring
// every value it writes to a file in the persistent data folder.
//
// - Setters store under key + "Data" (Add(key, float) under the plain key) and mirror the value's
//   text to the file key + "Data", registering key + "Data" in the key registry.
// - Getters read key + "Data" when the store holds it, else the plain key: numbers and texts of
//   any length read back.
// - HasKey / ContainKey ask for the key in either form; DeleteKey deletes both forms (the mirror
//   file stays).
// - Key registry: store entries "Data0" .. "Data9999" hold the registered keys; scanning from 0,
//   the first missing entry receives a key unless an earlier entry holds it already; when all
//   are taken the key is not registered (logged once per run).
// - Files are written whole: a temporary file beside the target, then a rename, so a reader sees
//   the old text or the new one. A key that would not be a plain file name (empty, holding "/",
//   "\" or "..", or a NUL) is refused with a logged error: nothing is written.
// - Main thread only.
#include <optional>
#include <string>

namespace BaseSystem {

class PrefsBridge {
 public:
  static constexpr int kRegistrySize = 10000;

  static void SetInt(const std::string& key, int value);
  static void Add(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void Add(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void Add(const std::string& key, const std::string& value);

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  static bool HasKey(const std::string& key);
  static bool ContainKey(const std::string& key) { return HasKey(key); }
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void SaveAll();

  static std::string StandardizedKey(const std::string& key);
  /// The store key the getters read for `key`.
  static std::string Standardize(const std::string& key);

  /// Writes `text` to the file key + "Data"; false when refused or the write failed (logged).
  static bool SaveToFile(const std::string& key, const std::string& text);
  /// Registers key + "Data", then writes the file as SaveToFile does.
  static bool Save(const std::string& key, const std::string& text);
  /// Registers `key` in the registry; false when the registry is full.
  static bool Save(const std::string& key);
  /// The text of the file key + "Data"; nullopt when refused or missing.
  static std::optional<std::string> LoadFromFile(const std::string& key);

  // ---- shared with the template data fragments ----
  /// True when `name` can be used as a file name in the data folder; logs the refusal otherwise.
  static bool IsSafeFileName(const std::string& name, const char* what);
  /// `text` to <data folder>/<name>, written whole (temporary file, rename).
  static bool WriteFileWhole(const std::string& name, const std::string& text);
  /// The text of <data folder>/<name>; nullopt when it does not exist or cannot be read.
  static std::optional<std::string> ReadFile(const std::string& name);
  static std::string FilePath(const std::string& name);
};

}  // namespace BaseSystem
