#pragma once
// The folder that holds Bibles, Titles, tools.ini and units.ini: the home
// folder. A portable build keeps it beside the program; an installed one
// (its program folder has the shipped data folder of the install beside it,
// <prefix>/bin and <prefix>/share/solvane) keeps it per user, because the
// folders under the install prefix are not the user's to write.

#include <string>

namespace solvane {

// SOLVANE_HOME when it is set and not empty; otherwise, for an installed
// program, $XDG_DATA_HOME/solvane (~/.local/share/solvane when that is not
// set); otherwise the folder of the running program file. Always ends with
// a separator.
std::string AppPath();

// Gives an installed program's home folder its Bibles and, the first time,
// a copy of the shipped Titles. A portable build's folders are left alone.
// What cannot be made is left out: the shelf is empty then, and the write of
// the settings at the end reports the folder.
void PrepareHomeFolder();

}  // namespace solvane
