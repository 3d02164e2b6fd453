#pragma once
// The tables of study.sqlite and the steps that bring a database of any
// earlier version to the current one. PRAGMA user_version holds the version;
// a later version appends its step to StudyMigrations and nothing else.

#include <span>

struct sqlite3;

namespace solvane {

// The SQL that takes a database of version i to version i + 1, at index i
// (a step may fill what it made from code of its own after it).
std::span<const char* const> StudyMigrations();
int CurrentStudyVersion();

int StudyVersion(sqlite3* db);
// Runs the steps the database lacks, in one transaction with the new version.
void MigrateStudy(sqlite3* db);

}  // namespace solvane
