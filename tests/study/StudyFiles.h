#pragma once
// A study database in a temporary folder, opened as the program opens it,
// and a look into it with SQLite alone.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "library/study/StudyStore.h"
#include "support/TempFolder.h"

namespace solvane::test {

// Opens the store at `path`; a problem fails the case.
inline std::unique_ptr<TStudyStore> OpenStudy(const std::string& path) {
  std::string problem;
  std::unique_ptr<TStudyStore> store = TStudyStore::Open(path, problem);
  EXPECT_TRUE(store) << problem;
  EXPECT_EQ(problem, "");
  return store;
}

// The first column of each row of `sql` on the file, joined by commas.
inline std::string QueryFile(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        if (!result.empty()) result += ",";
        result += text ? reinterpret_cast<const char*>(text) : "NULL";
      }
    } else {
      result = std::string("error: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

class TStudyFolder : public ::testing::Test {
 protected:
  std::string Path() const { return folder_.Path() + "study.sqlite"; }
  TTempFolder folder_;
};

}  // namespace solvane::test
