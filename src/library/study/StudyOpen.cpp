// Opening study.sqlite: every reason it cannot serve is found before the
// file is changed, so a file that is not ours, is newer or is read-only is
// left exactly as it was.

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "library/Language.h"
#include "library/study/SqliteStatement.h"
#include "library/study/StudySchema.h"
#include "library/study/StudyStore.h"

namespace solvane {

namespace {

// Long enough for the other instance's longest transaction (an import).
constexpr int kBusyTimeoutMs = 5000;

std::string Sentence(const std::string& path, std::string_view english, std::string_view russian) {
  return std::string(PickLang("The study data file ", "Файл учебных данных ")) + path + " " +
         std::string(PickLang(english, russian)) +
         std::string(PickLang("; the program runs without bookmarks, highlights and notes.",
                              "; программа работает без закладок, выделений и заметок."));
}

std::string NotADatabase(const std::string& path) {
  return Sentence(path, "is not a study database", "не является базой учебных данных");
}

// Root may write any file, so a file whose mode has no write bit counts as
// read-only too: its owner meant it to stay as it is.
bool ReadOnly(const struct stat& status, const std::string& path) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

bool HasSqliteHeader(const std::string& path) {
  char header[16] = {};
  std::ifstream in(path, std::ios::binary);
  return in.read(header, sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0;
}

// The reason the existing file at `path` cannot be opened, or empty.
std::string FileProblem(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  if (!S_ISREG(status.st_mode)) return NotADatabase(path);
  if (ReadOnly(status, path)) return Sentence(path, "is read-only", "доступен только для чтения");
  if (status.st_size > 0 && !HasSqliteHeader(path)) return NotADatabase(path);
  return {};
}

std::string OpenFailure(const std::string& path, int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
      return NotADatabase(path);
    case SQLITE_CORRUPT:
      return Sentence(path, "is damaged", "повреждён");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Sentence(path, "is kept locked by another program", "заблокирован другой программой");
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Sentence(path, "is read-only", "доступен только для чтения");
    default: {
      std::string reason = sqlite3_errstr(code);
      return Sentence(path, "cannot be opened (" + reason + ")", "не открывается (" + reason + ")");
    }
  }
}

// What the file holds, read in one transaction: another instance may be
// making the tables of a new file meanwhile.
struct TFileState {
  int Version = 0;
  bool HasTables = false;
};

TFileState ReadState(sqlite3* db) {
  ExecuteSql(db, "BEGIN");
  TFileState state;
  state.Version = StudyVersion(db);
  TStatement tables(db, "SELECT count(*) FROM sqlite_master");
  tables.Step();
  state.HasTables = tables.Int(0) > 0;
  ExecuteSql(db, "COMMIT");
  return state;
}

// Checks what the file holds and readies it; the reason it cannot serve, or empty.
std::string Prepare(sqlite3* db, const std::string& path) {
  TFileState state = ReadState(db);
  if (state.Version > CurrentStudyVersion())
    return Sentence(path, "was written by a newer version of the program",
                    "записан более новой версией программы");
  // Tables without a version are another program's.
  if (state.Version == 0 && state.HasTables) return NotADatabase(path);
  // A chapter's summary of a well-studied chapter is some kilobytes: pages of
  // 8 KiB read it in fewer steps. (A page size holds only for a file still empty.)
  if (!state.HasTables) ExecuteSql(db, "PRAGMA page_size = 8192");
  // FULL: a change reported done is on the disk, not only in the system's cache.
  ExecuteSql(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  // A file of this version needs no write lock, which another instance may hold.
  if (state.Version < CurrentStudyVersion()) MigrateStudy(db);
  return {};
}

// Two instances starting on a new file at once both ready it: SQLite answers
// some of those steps (the change to a WAL journal above all) with BUSY at
// once instead of waiting, so the whole of it is tried again until the busy
// timeout has passed.
std::string PrepareWhileBusy(sqlite3* db, const std::string& path) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    try {
      return Prepare(db, path);
    } catch (const ESqliteFailure& failure) {
      int code = failure.Code() & 0xff;
      if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) ||
          std::chrono::steady_clock::now() >= deadline)
        throw;
      if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

}  // namespace

TStudyStore::TStudyStore(sqlite3* db)
    : db_(db),
      chapterSummary_(std::make_unique<TStatement>(
          db, "SELECT verses FROM chapter_study WHERE book = ? AND chapter = ?")) {}

TStudyStore::~TStudyStore() {
  chapterSummary_.reset();  // SQLite closes no connection with a statement left
  sqlite3_close(db_);
}

std::unique_ptr<TStudyStore> TStudyStore::Open(const std::string& path, std::string& problem) {
  problem = FileProblem(path);
  if (!problem.empty()) return nullptr;
  sqlite3* db = nullptr;
  int code =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    try {
      problem = PrepareWhileBusy(db, path);
      if (problem.empty()) return std::unique_ptr<TStudyStore>(new TStudyStore(db));
    } catch (const ESqliteFailure& failure) {
      problem = OpenFailure(path, failure.Code());
    }
  } else {
    problem = OpenFailure(path, code);
  }
  sqlite3_close(db);
  return nullptr;
}

}  // namespace solvane
