#pragma once
// PlayerPrefs: the engine's persistent key-value store (int, float and string values under
// string keys), one store per engine, kept in SQLite in the data folder.
//
// - Values live in memory; reads never touch the disk. Save() writes every change since the
//   previous save in one transaction (WAL journal, full sync), so a crash or kill at any moment
//   leaves the store as after the last completed save or as after the new one: never a mix,
//   never empty. The store also saves when the application pauses (Engine::onPause(true)) and
//   when it quits (Engine::onQuit); destroying the engine without quitting does not save.
// - Each key holds one type. GetInt / GetFloat / GetString give the default when the key is
//   missing or holds another type. SetString with a null pointer stores "" (reads back as "").
// - The data folder is a setting: PlayerPrefs::SetDataFolder before first use (or later: the
//   open store is saved and closed, the next call opens the store of the new folder). Default:
//   $XDG_DATA_HOME/velorim, else ~/.local/share/velorim, else ./velorim-data.
// - A store file that cannot be opened or fails its integrity check is moved aside (renamed to
//   "<file>.corrupt-<UTC date>[-n]" with its journal), an error naming both paths is logged, and
//   a fresh store is started. If no store can be opened at all the values stay in memory for
//   this run (logged once); Save then returns false. Rows of a type this engine does not know
//   are kept in the file untouched.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void SetString(const std::string& key, const char* value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes pending changes; true when they are on disk (or there were none).
  static bool Save();

  static void SetDataFolder(const std::string& folder);
  static std::string DataFolder();
  /// Full path of the store file.
  static std::string StorePath();
  /// The default data folder from the environment.
  static std::string DefaultDataFolder();
};

}  // namespace engine
