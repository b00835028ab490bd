/*
 * Keeps key/value settings in memory and mirrors them to an SQLite file, with a thin static
 * interface at the end that forwards to the engine's single store. The first access opens the file
 * lazily and loads the rows; reads and writes then work on the maps, and changes are collected as
 * dirty keys, deleted keys and a clear-all flag. Save writes that set in one transaction and
 * forgets it once the commit succeeds. It runs on request, on pause, on quit, and from an
 * end-of-frame hook while another program holds the file. If no file can be opened, values live in
 * memory alone.
 */
#include "engine/storage/PrefsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// These numbers are stored in the type column, so they are part of the file format. The clear
// statement in WriteChanges repeats them as literals and must be kept in step.
enum : int { kInt = 0, kFloat = 1, kString = 2 };

// The low byte of an extended SQLite code is its primary code, so variants match too:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another connection holds a lock that this one needs.
bool IsHeld(int code) {
  // Masked for the same reason: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The real UTC time (the engine's clock may be virtual).
int64_t RealUtcTicks() {
  using namespace std::chrono;
  // A tick is 100 ns, so one microsecond makes ten ticks.
  const int64_t unixTicks = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
  return DateTime::UnixEpoch.Ticks() + unixTicks;
}

// Finalizes the statement on every way out of a scope, early returns included. Finalizing a null
// statement does nothing, so a failed prepare needs no special case.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  ~Stmt() { sqlite3_finalize(s); }
};

}  // namespace

// Nothing is opened here, so a caller can still choose another folder before the first access. The
// callbacks capture this, which is why the destructor has to take them out again.
PrefsStore::PrefsStore() : folder_(PlayerPrefs::DefaultDataFolder()) {
  Engine& e = Engine::Get();
  pauseSub_ = e.onPause.Add([this](bool paused) {
    if (paused) Save();
  });
  quitSub_ = e.onQuit.Add([this] { Save(); });
  retryHook_ = e.AddHook(FramePhase::EndOfFrame, [this] { RetryWhileHeld(); });
}

PrefsStore::~PrefsStore() {
  // The engine may already be gone at this point, and then there is nothing to unsubscribe from.
  // No save happens here; changes still pending are dropped with the object.
  if (Engine* e = Engine::Current()) {
    e->onPause.Remove(pauseSub_);
    e->onQuit.Remove(quitSub_);
    e->RemoveHook(retryHook_);
  }
  Close();
  Unlock();
}

std::string PrefsStore::path() const { return (fs::path(folder_) / kFileName).string(); }

// Switches to another folder and returns to the unread state; the next access opens the file
// there. The busy time-out carries over.
void PrefsStore::SetFolder(const std::string& folder) {
  if (opened_) {
    // Must run before folder_ changes, because path() is built from it and the pending changes
    // belong to the old folder. Whatever this save cannot write is discarded below.
    Save();
    Close();
  }
  // Naming the same folder again reloads the file but keeps the folder lock, so no other process
  // can slip in between.
  if (folder != folder_) Unlock();
  opened_ = false;
  warnedMemoryOnly_ = false;
  state_ = PlayerPrefs::StoreState::Unread;
  stateReason_.clear();
  heldForWriting_ = false;
  foreign_.clear();
  warnedForeign_.clear();
  misfits_.clear();
  values_.clear();
  dirty_.clear();
  deleted_.clear();
  clearAll_ = false;
  folder_ = folder;
}

void PrefsStore::Close() {
  // A failed sqlite3_open_v2 usually still hands out a connection, so this is also needed after an
  // unsuccessful open.
  if (db_) sqlite3_close_v2(db_);
  // A null db_ is how Save recognises that there is no file to write to.
  db_ = nullptr;
}

// Runs SQL that returns no rows of interest. On failure reason gets the message; on success it is
// left untouched. The code, when asked for, is set either way.
bool PrefsStore::Exec(const char* sql, std::string& reason, int* code) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
  if (code) *code = rc;
  if (rc != SQLITE_OK) {
    reason = msg ? msg : sqlite3_errstr(rc);
    // SQLite allocated the message, so it is freed here, after reason has taken its copy.
    sqlite3_free(msg);
    return false;
  }
  return true;
}

void PrefsStore::SetBusyTimeout(int milliseconds) {
  // Negative values count as 0, which means no waiting. The value is remembered, so it also
  // applies to a file opened later.
  busyTimeoutMs_ = milliseconds < 0 ? 0 : milliseconds;
  if (db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
}

// Takes an advisory lock on a separate file for as long as the descriptor stays open. It is
// independent of SQLite's own locks, and opening or saving the store does not consult it.
PlayerPrefs::FolderLock PrefsStore::LockFolder(std::string& reason) {
  // Asking again while holding the lock succeeds without touching the file.
  if (lockFd_ >= 0) return PlayerPrefs::FolderLock::Taken;
  std::error_code ec;
  // The error is not examined: if the folder is missing, the open below fails and reports it.
  fs::create_directories(folder_, ec);
  const std::string file = (fs::path(folder_) / kLockFileName).string();
  // No O_TRUNC here: the file may belong to a running holder, whose process id must survive a
  // failed attempt. O_CLOEXEC keeps the lock from passing to programs started with exec.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = "cannot create " + file + ": " + std::strerror(errno);
    return PlayerPrefs::FolderLock::CannotWrite;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      reason = "another process holds " + file;
      return PlayerPrefs::FolderLock::InUse;
    }
    reason = "cannot lock " + file + ": " + std::strerror(err);
    return PlayerPrefs::FolderLock::CannotWrite;
  }
  // The holder's process id, for whoever finds the folder in use.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied before writing so that a shorter id leaves no remains: "99" written over "12345" would
  // otherwise leave a second line "45".
  if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) {
    reason = "cannot write " + file + ": " + std::strerror(errno);
    ::close(fd);
    return PlayerPrefs::FolderLock::CannotWrite;
  }
  // The descriptor is kept open on purpose, since the lock lasts just as long as it does.
  lockFd_ = fd;
  return PlayerPrefs::FolderLock::Taken;
}

void PrefsStore::Unlock() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing the descriptor releases the lock
  lockFd_ = -1;
}

// Sorts an error into the three ways an open can fail. The difference matters: a corrupt file gets
// moved aside, while a held or unavailable one stays where it is.
PrefsStore::Opened PrefsStore::Kind(int code) {
  if (IsCorruption(code)) return Opened::Corrupt;
  return IsHeld(code) ? Opened::Held : Opened::Unavailable;
}

// Must be called before anything else uses the connection, because sqlite3_errmsg describes the
// most recent call.
PrefsStore::Opened PrefsStore::Failure(int code, std::string& reason, const std::string& what) {
  reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
  return Kind(code);
}

// Opens, checks and loads the file. Apart from a failed sqlite3_open_v2, a failure leaves db_
// open, and the caller has to call Close.
PrefsStore::Opened PrefsStore::OpenFile(std::string& reason) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    reason = "cannot create the data folder: " + ec.message();
    return Opened::Unavailable;
  }
  // NOMUTEX turns off SQLite's locking of the connection, so two threads must not use this store
  // at the same time.
  int rc =
      sqlite3_open_v2(path().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    Opened result = Failure(rc, reason, "cannot open");
    Close();
    return result;
  }
  // Both settings come before the first statement: switching the journal can already meet another
  // program's lock and should wait for it.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  // journal_mode answers with the mode in force: anything but "wal" is a failure.
  {
    Stmt st;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st.s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW) return Failure(sqlite3_extended_errcode(db_), reason, "cannot use the WAL journal");
    const unsigned char* mode = sqlite3_column_text(st.s, 0);
    // SQLite can refuse the switch without an error and answer with the old mode, so a returned
    // row alone proves nothing.
    if (mode == nullptr || std::string(reinterpret_cast<const char*>(mode)) != "wal") {
      reason = "cannot use the WAL journal (the journal stays in another mode)";
      return Opened::Unavailable;
    }
  }
  int code = SQLITE_OK;
  // In WAL mode, FULL syncs the log at each commit, so a committed save survives a power loss.
  if (!Exec("PRAGMA synchronous=FULL", reason, &code)) return Kind(code);
  {
    Stmt st;
    // The check gives the single row "ok" for a sound file, otherwise rows describing problems.
    // The first row is enough to decide, and it becomes the reason.
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st.s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW) return Failure(sqlite3_extended_errcode(db_), reason, "cannot check the file");
    const unsigned char* t = sqlite3_column_text(st.s, 0);
    std::string result = t ? reinterpret_cast<const char*>(t) : "";
    if (result != "ok") {
      reason = "integrity check failed: " + result;
      return Opened::Corrupt;
    }
  }
  // The value column has no declared type, so SQLite keeps each value in the form it was bound.
  // Load relies on that when it compares the stored form with the type column.
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)", reason,
            &code))
    return Kind(code);
  return Load(reason);
}

// Sorts the rows into three groups: usable values in values_, known types with an unsuitable value
// in misfits_, and keys of unknown types in foreign_.
PrefsStore::Opened PrefsStore::Load(std::string& reason) {
  Stmt st;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st.s, nullptr) != SQLITE_OK)
    return Failure(sqlite3_extended_errcode(db_), reason, "unexpected table layout");
  int rc;
  int skipped = 0;
  int misfit = 0;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st.s, 0);
    if (!k) {
      ++skipped;
      continue;
    }
    // The length comes from SQLite, so a key with a zero byte inside is kept whole.
    std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
    const int type = sqlite3_column_int(st.s, 1);
    // Read before any sqlite3_column_text call on this column, because a text conversion makes the
    // reported type undefined.
    const int stored = sqlite3_column_type(st.s, 2);
    // A float row may hold an integer, so a stored 3 loads as 3.0. An int row holding the text
    // "abc" is a misfit: it reads as absent, but its text stays available. String rows are not
    // tested, as SQLite turns any value into text.
    if ((type == kInt && stored != SQLITE_INTEGER) ||
        (type == kFloat && stored != SQLITE_INTEGER && stored != SQLITE_FLOAT)) {
      const unsigned char* v = sqlite3_column_text(st.s, 2);
      misfits_[key] =
          v ? std::string(reinterpret_cast<const char*>(v), static_cast<size_t>(sqlite3_column_bytes(st.s, 2)))
            : std::string();
      ++misfit;
      continue;
    }
    switch (type) {
      case kInt:
        values_[key] = static_cast<int>(sqlite3_column_int64(st.s, 2));
        break;
      case kFloat:
        values_[key] = static_cast<float>(sqlite3_column_double(st.s, 2));
        break;
      case kString: {
        const unsigned char* v = sqlite3_column_text(st.s, 2);
        values_[key] =
            v ? std::string(reinterpret_cast<const char*>(v), static_cast<size_t>(sqlite3_column_bytes(st.s, 2)))
              : std::string();
        break;
      }
      default:
        ++skipped;
        foreign_.insert(std::move(key));
        break;
    }
  }
  // The loop also ends on an error. The rows read so far are dropped, so a partial read cannot
  // pass for the whole store.
  if (rc != SQLITE_DONE) {
    values_.clear();
    foreign_.clear();
    misfits_.clear();
    return Failure(sqlite3_extended_errcode(db_), reason, "cannot read the values");
  }
  if (skipped)
    Debug::LogWarningFormat("PlayerPrefs: {} entries of an unknown type in {} were left as they are", skipped, path());
  return Opened::Ok;
}

// Renames an unusable file so that a new one can take its place. Returns true when the path is
// free afterwards, which includes the case where no file existed.
bool PrefsStore::MoveAside(const std::string& reason) {
  // The connection has to be closed before its files are renamed.
  Close();
  std::string from = path();
  std::error_code ec;
  if (!fs::exists(from, ec)) return true;  // nothing to keep (the folder itself failed)
  std::string stamp = DateTime(RealUtcTicks(), DateTimeKind::Utc).ToString("yyyyMMdd'T'HHmmss'Z'");
  std::string to = from + ".corrupt-" + stamp;
  // The stamp has a resolution of one second. A second file within the same second gets "-1"
  // appended, the next "-2", so an earlier copy is not overwritten.
  for (int n = 1; fs::exists(to, ec); ++n) to = from + ".corrupt-" + stamp + "-" + std::to_string(n);
  fs::rename(from, to, ec);
  if (ec) {
    Debug::LogErrorFormat(
        "PlayerPrefs: the store at {} cannot be used ({}) and cannot be moved aside ({}); values are kept in "
        "memory for this run only",
        from, reason, ec.message());
    return false;
  }
  // The log can hold committed data that is not yet in the main file, so it moves along under the
  // matching name. Left behind, it would lie next to a new database of the old name.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code e2;
    if (fs::exists(from + suffix, e2)) fs::rename(from + suffix, to + suffix, e2);
  }
  Debug::LogErrorFormat(
      "PlayerPrefs: the store at {} cannot be used ({}); it was moved to {} and a new store was started", from, reason,
      to);
  return true;
}

// Makes one attempt per folder and sets state_ from the outcome. Public operations on values call
// it first.
void PrefsStore::EnsureOpen() {
  if (opened_) return;
  // Set before the attempt, so a failure is not tried again on each access; SetFolder resets it.
  opened_ = true;
  std::string reason;
  Opened result = OpenFile(reason);
  if (result == Opened::Ok) {
    state_ = PlayerPrefs::StoreState::Read;
    return;
  }
  Close();
  values_.clear();
  foreign_.clear();
  misfits_.clear();
  // The errors logged below already tell the user, so later saves fail without repeating it.
  warnedMemoryOnly_ = true;
  stateReason_ = reason;
  if (result == Opened::Held) {
    state_ = PlayerPrefs::StoreState::Held;
    Debug::LogErrorFormat(
        "PlayerPrefs: the store at {} is held by another program ({}); it is left as it is, and this run keeps its "
        "values in memory without writing them",
        path(), reason);
    return;
  }
  if (result == Opened::Unavailable) {
    std::error_code ec;
    // An existing file that cannot be read is told apart from having no file at all.
    state_ = fs::exists(path(), ec) ? PlayerPrefs::StoreState::Unreadable : PlayerPrefs::StoreState::MemoryOnly;
    Debug::LogErrorFormat(
        "PlayerPrefs: cannot read the store at {} ({}); it is left as it is, and this run keeps its values in "
        "memory without writing them",
        path(), reason);
    return;
  }
  // Reached for a corrupt file alone. A successful second open starts with an empty store and
  // counts as a normal read; otherwise the reason of the latest failure is kept.
  if (MoveAside(reason)) {
    std::string again;
    if (OpenFile(again) == Opened::Ok) {
      state_ = PlayerPrefs::StoreState::Read;
      stateReason_.clear();
      warnedMemoryOnly_ = false;
      return;
    }
    Debug::LogErrorFormat("PlayerPrefs: cannot start a store at {} ({}); values are kept in memory for this run only",
                          path(), again);
    stateReason_ = again;
  }
  Close();
  values_.clear();
  foreign_.clear();
  misfits_.clear();
  state_ = PlayerPrefs::StoreState::MemoryOnly;
}

PlayerPrefs::StoreState PrefsStore::Open(std::string& reason) {
  EnsureOpen();
  reason = stateReason_;
  return state_;
}

// The pointer refers into values_. Adding other keys does not move it, but deleting this key or
// clearing the store ends its life.
const PrefsStore::Value* PrefsStore::Find(const std::string& key) {
  EnsureOpen();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

namespace {
/// Same type and same value; floats bit for bit (0 and -0 differ, a NaN equals its own bits).
bool SameValue(const PrefsStore::Value& a, const PrefsStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    // With == a NaN would look changed at each Set, and replacing 0 with -0 would be missed.
    return std::memcmp(fa, &fb, sizeof(float)) == 0;
  }
  return a == b;
}
}  // namespace

void PrefsStore::Set(const std::string& key, Value v) {
  EnsureOpen();
  // Writing the value a key already holds is no change: the next save has nothing to write for it.
  if (auto it = values_.find(key); it != values_.end() && SameValue(it->second, v) && !misfits_.count(key)) return;
  // The value is stored even when its key is foreign, so this run can read it back; such a key
  // just never becomes dirty.
  values_[key] = std::move(v);
  misfits_.erase(key);
  if (foreign_.count(key)) {
    if (warnedForeign_.insert(key).second)
      Debug::LogErrorFormat(
          "PlayerPrefs: \"{}\" in {} holds a value of a type this build does not know; it is kept as it is and "
          "this run's value of it is not saved",
          key, path());
    return;
  }
  // A key is in dirty_ or in deleted_, not in both, and a dirty key has an entry in values_.
  // WriteChanges depends on the latter.
  dirty_.insert(key);
  deleted_.erase(key);
}

bool PrefsStore::Has(const std::string& key) { return Find(key) != nullptr; }

const std::string* PrefsStore::Misfit(const std::string& key) {
  EnsureOpen();
  auto it = misfits_.find(key);
  return it == misfits_.end() ? nullptr : &it->second;
}

void PrefsStore::Delete(const std::string& key) {
  EnsureOpen();
  // Added rather than joined with ||, which would skip the second erase after a successful first
  // one.
  const bool held = values_.erase(key) + misfits_.erase(key) > 0;
  // With a clear-all pending, a key not held in memory needs no delete of its own, as its row goes
  // anyway. A foreign row stays; just this run's value for it is dropped.
  if ((held || !clearAll_) && !foreign_.count(key)) deleted_.insert(key);
  dirty_.erase(key);
}

// The file is not touched until the next save. Earlier pending changes are pointless now, while
// keys set afterwards become dirty and are written after the clearing.
void PrefsStore::DeleteAll() {
  EnsureOpen();
  values_.clear();
  misfits_.clear();
  dirty_.clear();
  deleted_.clear();
  clearAll_ = true;
}

// Writes the pending changes as one transaction, all or nothing. It does not reset the pending
// sets; Save does that once this returns true.
bool PrefsStore::WriteChanges(std::string& reason, int& code) {
  // IMMEDIATE asks for the write lock at once, so a conflict with another program shows here,
  // before anything has changed and with nothing to roll back.
  if (!Exec("BEGIN IMMEDIATE", reason, &code)) return false;
  auto fail = [&](const char* what) {
    // Code and message are taken before the rollback, which would replace them.
    code = sqlite3_extended_errcode(db_);
    reason = std::string(what) + ": " + sqlite3_errmsg(db_);
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
  };
  // Rows of an unknown type stay (see the contract).
  if (clearAll_ &&
      sqlite3_exec(db_, "DELETE FROM prefs WHERE type IN (0, 1, 2)", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("cannot clear the store");
  if (!deleted_.empty()) {
    Stmt del;
    if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del.s, nullptr) != SQLITE_OK)
      return fail("cannot delete");
    for (const auto& k : deleted_) {
      // SQLITE_STATIC means SQLite keeps the pointer without copying. The key lives in the set,
      // which stays unchanged during the loop.
      sqlite3_bind_text(del.s, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
      if (sqlite3_step(del.s) != SQLITE_DONE) return fail("cannot delete");
      // A statement that has been stepped must be reset before new values can be bound.
      sqlite3_reset(del.s);
    }
  }
  if (!dirty_.empty()) {
    Stmt put;
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &put.s,
                           nullptr) != SQLITE_OK)
      return fail("cannot write");
    for (const auto& k : dirty_) {
      const Value& v = values_.at(k);
      sqlite3_bind_text(put.s, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
      if (auto* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(put.s, 2, kInt);
        sqlite3_bind_int64(put.s, 3, *i);
      } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(put.s, 2, kFloat);
        // Widening a float to double is exact, so Load gets the same value back when it narrows
        // it.
        sqlite3_bind_double(put.s, 3, static_cast<double>(*f));
      } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(put.s, 2, kString);
        sqlite3_bind_text(put.s, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
      if (sqlite3_step(put.s) != SQLITE_DONE) return fail("cannot write");
      sqlite3_reset(put.s);
    }
  }
  if (!Exec("COMMIT", reason, &code)) {
    std::string ignored;
    // A commit that fails can leave the transaction open, and the next BEGIN would then be
    // refused.
    Exec("ROLLBACK", ignored);
    return false;
  }
  return true;
}

// Returns true when the file matches memory, also when there was nothing to write. On failure the
// changes stay pending for a later call.
bool PrefsStore::Save() {
  EnsureOpen();
  if (!db_) {
    if (!warnedMemoryOnly_) {
      Debug::LogErrorFormat("PlayerPrefs: no store file is open at {}; values are kept in memory and not saved",
                            path());
      warnedMemoryOnly_ = true;
    }
    return false;
  }
  if (!Pending()) return true;
  std::string reason;
  int code = SQLITE_OK;
  // While another program holds the file, a save waits only a moment: the frame goes on.
  if (heldForWriting_) sqlite3_busy_timeout(db_, PlayerPrefs::kHeldWaitMs);
  const bool written = WriteChanges(reason, code);
  if (heldForWriting_ && db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
  if (!written) {
    if (IsHeld(code)) {
      // Logged when the hold begins, not at each retry.
      if (!heldForWriting_)
        Debug::LogErrorFormat(
            "PlayerPrefs: the store at {} is held by another program ({}); the changes are kept in memory and "
            "saved as soon as it lets go",
            path(), reason);
      heldForWriting_ = true;
      if (Engine* e = Engine::Current()) nextRetryAt_ = e->clock().Elapsed() + PlayerPrefs::kHeldRetrySeconds;
      return false;
    }
    if (IsCorruption(code)) {
      // The file went bad under us: keep it, start a fresh one and write everything we hold.
      if (MoveAside(reason)) {
        std::string again;
        // Set aside because OpenFile loads into values_, and clears it when reading fails.
        auto keep = std::move(values_);
        values_.clear();
        foreign_.clear();
        if (OpenFile(again) == Opened::Ok) {
          values_ = std::move(keep);
          dirty_.clear();
          // The new file is empty, so everything in memory has to be written, not just what
          // changed since the last save.
          for (const auto& [k, v] : values_) dirty_.insert(k);
          deleted_.clear();
          clearAll_ = true;
          if (WriteChanges(again, code)) {
            dirty_.clear();
            clearAll_ = false;
            return true;
          }
        } else {
          values_ = std::move(keep);
          Close();
        }
        reason = again;
      }
    }
    Debug::LogErrorFormat("PlayerPrefs: save to {} failed ({}); the changes are kept for the next save", path(),
                          reason);
    return false;
  }
  if (heldForWriting_) {
    heldForWriting_ = false;
    Debug::LogFormat("PlayerPrefs: the store at {} is free again; the changes kept in memory are saved", path());
  }
  // Forgotten only now, after the commit, so a failed save loses nothing.
  dirty_.clear();
  deleted_.clear();
  clearAll_ = false;
  return true;
}

// Runs at the end of each frame and usually returns at once. A retry that meets the lock again
// moves nextRetryAt_ forward inside Save.
void PrefsStore::RetryWhileHeld() {
  if (!heldForWriting_ || !db_ || !Pending()) return;
  Engine* e = Engine::Current();
  if (!e || e->clock().Elapsed() < nextRetryAt_) return;
  Save();
}

// ---- PlayerPrefs ----

static PrefsStore& Store() { return Engine::Get().Service<PrefsStore>(); }

// There is no conversion between types: a key holding the float 5 gives def here, just as a
// missing key does. The other getters work the same way.
int PlayerPrefs::GetInt(const std::string& key, int def) {
  const auto* v = Store().Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : def;
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) {
  const auto* v = Store().Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  const auto* v = Store().Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : def;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
// A null pointer is stored as an empty string.
void PlayerPrefs::SetString(const std::string& key, const char* value) {
  Store().Set(key, std::string(value ? value : ""));
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }
bool PlayerPrefs::HasString(const std::string& key) {
  const auto* v = Store().Find(key);
  return v && std::holds_alternative<std::string>(*v);
}
// Gives the value as text whatever its type, falling back to the stored text of a misfit. A
// missing key gives an empty string, so use HasKey to tell the cases apart.
std::string PlayerPrefs::GetValueText(const std::string& key) {
  PrefsStore& store = Store();
  if (const auto* v = store.Find(key)) {
    if (const int* i = std::get_if<int>(v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(v)) {
      char buf[32];
      // Writes the shortest text that reads back as the same float, for example 0.1 and not
      // 0.100000001. No terminator is written, hence the end pointer.
      auto end = std::to_chars(buf, buf + sizeof buf, *f).ptr;
      return std::string(buf, end);
    }
    return std::get<std::string>(*v);
  }
  const std::string* misfit = store.Misfit(key);
  return misfit ? *misfit : std::string();
}
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
void PlayerPrefs::SetDataFolder(const std::string& folder) { Store().SetFolder(folder); }
void PlayerPrefs::SetBusyTimeout(int milliseconds) { Store().SetBusyTimeout(milliseconds); }
PlayerPrefs::FolderLock PlayerPrefs::LockDataFolder(std::string& reason) { return Store().LockFolder(reason); }
PlayerPrefs::StoreState PlayerPrefs::Open(std::string& reason) { return Store().Open(reason); }
// Does not open the store: before the first access this reports Unread, whereas Open forces the
// attempt.
PlayerPrefs::StoreState PlayerPrefs::State() { return Store().state(); }
bool PlayerPrefs::IsHeldForWriting() { return Store().heldForWriting(); }
std::string PlayerPrefs::DataFolder() { return Store().folder(); }
std::string PlayerPrefs::StorePath() { return Store().path(); }

std::string PlayerPrefs::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as is a relative HOME. With neither usable, the result is
  // a folder relative to the working directory.
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "velorim").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return (fs::path(home) / ".local" / "share" / "velorim").string();
  return "velorim-data";
}

}  // namespace engine
