// Another program holding the saved game's file locked, for the store-lock tests.
//   prefs_lock_holder <store file> read|write
// read:  takes the file whole (PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; a SELECT), so no
//        other connection can read or write it;
// write: holds the write lock of the WAL file (BEGIN IMMEDIATE and a SELECT), so others read it
//        but cannot write it.
// Prints "held" once the lock is taken, keeps it until its standard input ends (or a line comes),
// then commits and exits 0. Exit 2: bad arguments; 3: the lock cannot be taken.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool Exec(sqlite3* db, const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  std::fprintf(stderr, "prefs_lock_holder: %s: %s\n", sql, msg ? msg : sqlite3_errmsg(db));
  sqlite3_free(msg);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[2], "read") != 0 && std::strcmp(argv[2], "write") != 0)) {
    std::fprintf(stderr, "usage: prefs_lock_holder <store file> read|write\n");
    return 2;
  }
  const bool whole = std::strcmp(argv[2], "read") == 0;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "prefs_lock_holder: cannot open %s: %s\n", argv[1], sqlite3_errmsg(db));
    return 3;
  }
  sqlite3_busy_timeout(db, 2000);
  const bool held = whole ? Exec(db, "PRAGMA locking_mode=EXCLUSIVE") && Exec(db, "BEGIN EXCLUSIVE") &&
                                Exec(db, "SELECT count(*) FROM prefs")
                          : Exec(db, "BEGIN IMMEDIATE") && Exec(db, "SELECT count(*) FROM prefs");
  if (!held) {
    sqlite3_close(db);
    return 3;
  }
  std::printf("held\n");
  std::fflush(stdout);
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
  }
  const bool committed = Exec(db, "COMMIT");
  sqlite3_close(db);
  return committed ? 0 : 3;
}
