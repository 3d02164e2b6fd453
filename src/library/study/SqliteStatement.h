#pragma once
// SQLite's C interface in the few shapes the study store uses: a prepared
// statement that finalizes itself and a write transaction that rolls back
// unless committed, both failing with EStudyError in words for the user.

#include <cstdint>
#include <string>
#include <string_view>

#include "library/study/StudyStore.h"

struct sqlite3_stmt;

namespace solvane {

// What ThrowStudyError throws: the message for the user, SQLite's result code
// for the caller that words the failure of its own step.
class ESqliteFailure : public EStudyError {
 public:
  ESqliteFailure(const std::string& message, int code) : EStudyError(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// The user's sentence for SQLite's result `code` on `db`: a lock held past
// the busy timeout, a full disk, or SQLite's own words.
std::string StudyFailureText(sqlite3* db, int code);
[[noreturn]] void ThrowStudyError(sqlite3* db, int code);

// Runs statements that return no rows.
void ExecuteSql(sqlite3* db, const char* sql);

class TStatement {
 public:
  TStatement(sqlite3* db, const char* sql);
  ~TStatement();
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  // Parameters count from 1, as in SQLite; each returns the statement for a chain.
  TStatement& Bind(int index, int64_t value);
  TStatement& Bind(int index, std::string_view text);
  TStatement& BindBlob(int index, std::string_view bytes);
  // An id of 0 binds NULL, so that SQLite gives the row a new id.
  TStatement& BindId(int index, int64_t id);
  // Binds book, chapter and verse to the parameters from `index` on.
  TStatement& BindVerse(int index, const TVerseKey& verse);

  // True while there is a row to read; false when done.
  bool Step();
  // Steps a statement that returns no row, then readies it for new parameters.
  void Run();
  void Reset();

  int64_t Int(int column) const;
  std::string Text(int column) const;
  // Valid until the next Step or Reset.
  std::string_view Blob(int column) const;
  // Columns from `column` on as book, chapter and verse.
  TVerseKey Verse(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE takes the write lock at once, so a second instance waits
// the busy timeout here rather than failing halfway through a change.
class TWriteTransaction {
 public:
  explicit TWriteTransaction(sqlite3* db);
  ~TWriteTransaction();
  TWriteTransaction(const TWriteTransaction&) = delete;
  TWriteTransaction& operator=(const TWriteTransaction&) = delete;
  void Commit();

 private:
  sqlite3* db_;
  bool done_ = false;
};

}  // namespace solvane
