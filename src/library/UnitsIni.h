#pragma once
// units.ini: the display options and the Compare mark of every module, one
// section per module file, read at start and written at the end of a run.

#include <string>

#include "library/ProfileFile.h"

namespace solvane {

std::string UnitsIniPath();

// The section of the current module.
void ReadBibleSettings(const TProfileFile& file);
void WriteBibleSettings(TProfileFile& file);

// Every module of the shelf in turn; the file is opened once.
void ReadUnitsIni();
// Saves in one step; throws EWriteError and leaves the old file whole when
// the file cannot be written.
void WriteUnitsIni();

}  // namespace solvane
