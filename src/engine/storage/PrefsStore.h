#pragma once
// The per-engine state behind PlayerPrefs (engine internal; see PlayerPrefs.h for the contract).
#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

class PrefsStore final : public EngineService {
 public:
  using Value = std::variant<int, float, std::string>;
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kLockFileName = "prefs.lock";
  static constexpr int kDefaultBusyTimeoutMs = 3000;

  PrefsStore();
  ~PrefsStore() override;

  const Value* Find(const std::string& key);
  void Set(const std::string& key, Value v);
  bool Has(const std::string& key);
  /// Stored text of a row whose value does not fit its type (nullptr when none).
  const std::string* Misfit(const std::string& key);
  void Delete(const std::string& key);
  void DeleteAll();
  bool Save();

  void SetFolder(const std::string& folder);
  const std::string& folder() const { return folder_; }
  std::string path() const;
  bool persistent() const { return db_ != nullptr; }
  void SetBusyTimeout(int milliseconds);
  PlayerPrefs::FolderLock LockFolder(std::string& reason);
  PlayerPrefs::StoreState Open(std::string& reason);
  PlayerPrefs::StoreState state() const { return state_; }
  bool heldForWriting() const { return heldForWriting_; }

 private:
  /// How an attempt to open the file ended: usable, reported corrupt by SQLite, held locked by
  /// another connection past the busy time-out, or unusable for another reason (a journal that
  /// cannot be opened, no access).
  enum class Opened { Ok, Corrupt, Held, Unavailable };

  void EnsureOpen();
  Opened OpenFile(std::string& reason);
  Opened Load(std::string& reason);
  Opened Failure(int code, std::string& reason, const std::string& what);
  static Opened Kind(int code);
  /// The store's own retry while held for writing (an end-of-frame hook).
  void RetryWhileHeld();
  bool Pending() const { return !dirty_.empty() || !deleted_.empty() || clearAll_; }
  void Unlock();
  void Close();
  bool MoveAside(const std::string& reason);
  bool WriteChanges(std::string& reason, int& code);
  bool Exec(const char* sql, std::string& reason, int* code = nullptr);

  std::string folder_;
  bool opened_ = false;
  bool warnedMemoryOnly_ = false;
  PlayerPrefs::StoreState state_ = PlayerPrefs::StoreState::Unread;
  std::string stateReason_;
  bool heldForWriting_ = false;
  double nextRetryAt_ = 0.0;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
  int lockFd_ = -1;
  sqlite3* db_ = nullptr;
  /// Keys of rows whose type this build does not know: never written, never deleted.
  std::unordered_set<std::string> foreign_;
  std::unordered_set<std::string> warnedForeign_;
  /// Rows of a known type whose value does not fit it: their stored text, until replaced.
  std::unordered_map<std::string, std::string> misfits_;
  std::unordered_map<std::string, Value> values_;
  std::unordered_set<std::string> dirty_;
  std::unordered_set<std::string> deleted_;
  bool clearAll_ = false;
  Event<bool>::Id pauseSub_ = 0;
  Event<>::Id quitSub_ = 0;
  Engine::HookId retryHook_ = 0;
};

}  // namespace engine
