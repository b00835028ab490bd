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
// - Only a store that SQLite reports as corrupt (not a database, a corrupt page, a failed integrity
//   check) is moved aside: renamed to "<file>.corrupt-<UTC date of the real clock>[-n]" with its
//   journal, an error naming both paths is logged, and a fresh store is started.
// - Reading: the file is read once, by the first call that needs it (or Open()). A file that
//   another program holds locked is waited for up to the busy time-out (SetBusyTimeout, default
//   3 s); State() then says how the read went (StoreState below). A file that cannot be read for
//   any other reason than corruption (held past the time-out, a journal that cannot be opened, no
//   access) is left as it is: the values stay in memory for this run and are never written over
//   it, since they were not built from it (logged once; Save then returns false). The same holds
//   when no store can be opened at all. Whether to go on with values that were not read is the
//   application's choice: the store only reports it.
// - Writing: a save that meets another program's lock waits up to the busy time-out the first
//   time; when it still fails (logged once, with the file and the reason) the store counts as held
//   for writing: the changes stay in memory, and every later save waits at most kHeldWaitMs, so no
//   frame stalls. While held, the store also tries again by itself every kHeldRetrySeconds of the
//   engine's clock (at the end of a frame) as long as changes are pending. The first save that goes
//   through writes everything kept (one transaction) and logs that the file is free again.
// - A row of a known type whose value does not fit it (an int row holding text) reads as missing;
//   GetValueText still gives its stored text, and a SetX replaces it.
// - Rows of a type this engine does not know are kept in the file untouched: they read as
//   missing, and SetX / DeleteKey / DeleteAll on their key change this run's memory only (the
//   first such write is logged). Save's result does not count those keys.
// - One game per data folder: LockDataFolder takes an advisory lock on "prefs.lock" in the data
//   folder for the life of this engine's store (released when the process ends, however it
//   ends). Taking it is the application's choice; engines that never take it share the folder.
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
  /// True when the key holds a string.
  static bool HasString(const std::string& key);
  /// The stored value as text whatever its type: a number in its shortest form, a string as it
  /// is, the stored text of a row whose value does not fit its type; "" when there is none.
  static std::string GetValueText(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes pending changes; true when they are on disk (or there were none).
  static bool Save();

  /// Milliseconds a read or write waits for another connection's lock (default 3000).
  static void SetBusyTimeout(int milliseconds);
  /// The longest wait of a save while the file is held for writing, and the period of the store's
  /// own retries meanwhile.
  static constexpr int kHeldWaitMs = 5;
  static constexpr double kHeldRetrySeconds = 1.0;

  /// How the store's first read of its file went.
  enum class StoreState {
    Unread,      // not read yet
    Read,        // the file was read, or a new one was started (also after a corrupt one was moved aside)
    Held,        // another program holds the file locked past the busy time-out: not read, left as it is
    Unreadable,  // the file exists but cannot be read for another reason: not read, left as it is
    MemoryOnly,  // no store file can be used (the folder cannot be, a corrupt file cannot be moved aside)
  };
  /// Reads the store now when it has not been read yet (waiting as any read does) and says how it
  /// went; `reason` says why when it is not Read.
  static StoreState Open(std::string& reason);
  /// The state without reading (Unread before the first read).
  static StoreState State();
  /// True while saves find the file held by another program (see Writing above).
  static bool IsHeldForWriting();

  enum class FolderLock { Taken, InUse, CannotWrite };
  /// Takes the data folder's lock (creating the folder). InUse: another process holds it;
  /// CannotWrite: the lock file cannot be made. `reason` says why when it is not Taken.
  static FolderLock LockDataFolder(std::string& reason);

  static void SetDataFolder(const std::string& folder);
  static std::string DataFolder();
  /// Full path of the store file.
  static std::string StorePath();
  /// The default data folder from the environment.
  static std::string DefaultDataFolder();
};

}  // namespace engine
