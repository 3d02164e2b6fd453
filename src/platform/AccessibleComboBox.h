#pragma once
// A combo box as a screen reader announces it: by its purpose, its
// accessible name, with its choice as its value. On X11 Qt names a combo
// box by its current text and expects a label beside it, which a combo box
// on a tool bar or under a group's check box does not have.

namespace solvane {

// Once per program, after the application object exists.
void InstallAccessibleComboBox();

}  // namespace solvane
