// The actions of the main window: created in one list, hooked in another.

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

#include "app/MainForm.h"
#include "platform/Application.h"
#include "platform/ThemedIcon.h"

namespace solvane {

namespace {

// An action with its shortcut and image; its caption and hint are rows of the
// language table.
QAction* NewAction(QMainWindow* owner, const char* name, const QKeySequence& shortcut = {},
                   const char* icon = nullptr) {
  auto* action = new QAction(owner);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  if (icon) action->setIcon(ThemedIcon(icon));
  // Window-wide, so the shortcuts work from every control of the window.
  owner->addAction(action);
  return action;
}

}  // namespace

void TMainForm::CreateActions() {
  FileNewCmd = NewAction(this, "FileNewCmd", Qt::CTRL | Qt::Key_N, "new");
  FileOpenCmd = NewAction(this, "FileOpenCmd", Qt::CTRL | Qt::Key_O, "open");
  FileSaveCmd = NewAction(this, "FileSaveCmd", Qt::CTRL | Qt::Key_S, "save");
  FilePrintCmd = NewAction(this, "FilePrintCmd", Qt::CTRL | Qt::Key_P, "print");
  FileExitCmd = NewAction(this, "FileExitCmd", Qt::ALT | Qt::Key_X);
  FileSaveAsCmd = NewAction(this, "FileSaveAsCmd");
  EditUndoCmd = NewAction(this, "EditUndoCmd", Qt::CTRL | Qt::Key_Z, "undo");
  EditCutCmd = NewAction(this, "EditCutCmd", Qt::CTRL | Qt::Key_X, "cut");
  EditCopyCmd = NewAction(this, "EditCopyCmd", Qt::CTRL | Qt::Key_C, "copy");
  EditPasteCmd = NewAction(this, "EditPasteCmd", Qt::CTRL | Qt::Key_V, "paste");
  EditFontCmd = NewAction(this, "EditFontCmd");
  EditDelCmd = NewAction(this, "EditDelCmd");
  SearchCmd = NewAction(this, "SearchCmd", Qt::CTRL | Qt::Key_F, "search");
  GotoCmd = NewAction(this, "GotoCmd", Qt::CTRL | Qt::Key_L, "goto");
  SpecialCmd = NewAction(this, "SpecialCmd");
}

void TMainForm::HookActions() {
  connect(FileExitCmd, &QAction::triggered, this, Guarded([this] { close(); }));
  connect(FilePrintCmd, &QAction::triggered, this, Guarded([this] { FilePrint(); }));
  connect(EditFontCmd, &QAction::triggered, this, Guarded([this] { SelectFont(); }));
  connect(SearchCmd, &QAction::triggered, this, Guarded([this] { ToolButtonSearchClick(); }));
  connect(ToolButtonCompare, &QToolButton::clicked, this,
          Guarded([this] { ToolButtonCompareClick(); }));
  connect(miCompare, &QAction::triggered, this, Guarded([this] { miCompareClick(); }));
  connect(ToolButtonOptions, &QToolButton::clicked, this,
          Guarded([this] { ToolButtonOptionsClick(); }));
  // Only the user's own choice of a tab: ShowPage changes the page quietly.
  connect(PageControl, &QTabWidget::currentChanged, this, Guarded([this] { PageControlChange(); }));
}

}  // namespace solvane
