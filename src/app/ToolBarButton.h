#pragma once
// A button of the main tool bar: named, flat, of the bar's size, with one of
// the program's icons or none.

class QToolBar;
class QToolButton;

namespace solvane {

QToolButton* NewToolButton(QToolBar* bar, const char* name, const char* icon,
                           bool checkable = false);

}  // namespace solvane
