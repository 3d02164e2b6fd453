#pragma once
// Where the study data of the home folder are kept.

#include <string>

namespace solvane {

// study.sqlite in the home folder (library/AppPath), beside tools.ini.
std::string StudyDatabasePath();

}  // namespace solvane
