/*
 * Puts the study database's file name behind the program's data path.
 */
#include "library/study/StudyPath.h"

#include "library/AppPath.h"

namespace solvane {

std::string StudyDatabasePath() { return AppPath() + "study.sqlite"; }

}  // namespace solvane
