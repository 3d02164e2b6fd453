/*
 * Wraps prepared statements and the write transaction so that a failed prepare, step or
 * transaction command becomes an ESqliteFailure with a sentence for the user. A statement is
 * bound, stepped and read column by column, then reset before it is bound again. A transaction
 * rolls back in its destructor unless Commit succeeded, so an exception anywhere between undoes
 * the whole change.
 */
#include "library/study/SqliteStatement.h"

#include <sqlite3.h>

#include "library/Language.h"

namespace solvane {

std::string StudyFailureText(sqlite3* db, int code) {
  // Connections may report extended result codes; the low byte is the primary one, so every
  // variant of BUSY meets the same case.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return std::string(PickLang(
          "The study data are kept busy by another instance of the program; the change was not "
          "saved.",
          "Учебные данные заняты другим экземпляром программы; изменение не сохранено."));
    case SQLITE_FULL:
      return std::string(PickLang("The disk is full; the change to the study data was not saved.",
                                  "Диск заполнен; изменение учебных данных не сохранено."));
    default:
      return std::string(PickLang("The study data could not be saved: ",
                                  "Не удалось сохранить учебные данные: ")) +
             sqlite3_errmsg(db) + ".";
  }
}

void ThrowStudyError(sqlite3* db, int code) {
  throw ESqliteFailure(StudyFailureText(db, code), code);
}

void ExecuteSql(sqlite3* db, const char* sql) {
  int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) ThrowStudyError(db, code);
}

TStatement::TStatement(sqlite3* db, const char* sql) : db_(db) {
  int code = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
  if (code != SQLITE_OK) ThrowStudyError(db, code);
}

TStatement::~TStatement() { sqlite3_finalize(statement_); }

TStatement& TStatement::Bind(int index, int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

TStatement& TStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may die before the
  // statement runs.
  sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

TStatement& TStatement::BindBlob(int index, std::string_view bytes) {
  sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  return *this;
}

TStatement& TStatement::BindId(int index, int64_t id) {
  if (id == 0) {
    sqlite3_bind_null(statement_, index);
    return *this;
  }
  return Bind(index, id);
}

TStatement& TStatement::BindVerse(int index, const TVerseKey& verse) {
  return Bind(index, verse.Book).Bind(index + 1, verse.Chapter).Bind(index + 2, verse.Verse);
}

bool TStatement::Step() {
  int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Ends the failed run, so that the statement does not stay active; `code` keeps the result for
  // the exception.
  sqlite3_reset(statement_);
  ThrowStudyError(db_, code);
}

void TStatement::Run() {
  while (Step()) {
  }
  Reset();
}

void TStatement::Reset() {
  sqlite3_reset(statement_);
  // A reset alone keeps the old parameters; clearing them leaves NULL wherever the next use binds
  // nothing.
  sqlite3_clear_bindings(statement_);
}

int64_t TStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string TStatement::Text(int column) const {
  // The text is fetched before its length, since the fetch may convert the value and change its
  // size. NULL reads as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

std::string_view TStatement::Blob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

TVerseKey TStatement::Verse(int column) const {
  return {static_cast<int>(Int(column)), static_cast<int>(Int(column + 1)),
          static_cast<int>(Int(column + 2))};
}

TWriteTransaction::TWriteTransaction(sqlite3* db) : db_(db) { ExecuteSql(db, "BEGIN IMMEDIATE"); }

TWriteTransaction::~TWriteTransaction() {
  if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TWriteTransaction::Commit() {
  ExecuteSql(db_, "COMMIT");
  // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
  done_ = true;
}

}  // namespace solvane
