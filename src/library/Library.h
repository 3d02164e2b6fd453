#pragma once
// Start and end of the module library, around the windows of a run.

#include <optional>
#include <string_view>

namespace solvane {

// English titles, the shelf, the two fonts, the scan of Bibles and
// units.ini, in that order. With `onlyModule`, the shelf holds only the
// modules of that name (ScanBibles).
void LibraryStartup(std::optional<std::string_view> onlyModule = std::nullopt);

// Writes units.ini and frees the shelf and the titles. The shelf is freed
// even when units.ini cannot be written; the EWriteError then propagates.
void LibraryEnd();

// Frees the shelf and the titles without writing anything, for programs
// that never save settings.
void LibraryRelease();

// Copies the current module's private font into PrivateFont, as the window
// does when it shows a module.
void ApplyModuleFont();

}  // namespace solvane
