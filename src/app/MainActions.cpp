// The actions of the main window: created in one list, hooked in another.

#include <QAction>
#include <QIcon>
#include <QTabWidget>
#include <QToolButton>

#include "app/MainForm.h"
#include "platform/Application.h"

namespace solvane {

namespace {

QAction* NewAction(QMainWindow* owner, const char* name, const char* caption, const char* hint,
                   const QKeySequence& shortcut = {}, const char* icon = nullptr) {
  auto* action = new QAction(QString::fromUtf8(caption), owner);
  action->setObjectName(name);
  action->setStatusTip(QString::fromUtf8(hint));
  action->setShortcut(shortcut);
  if (icon) action->setIcon(QIcon(QString(":/icons/%1.svg").arg(icon)));
  // Window-wide, so the shortcuts work from every control of the window.
  owner->addAction(action);
  return action;
}

}  // namespace

void TMainForm::CreateActions() {
  FileNewCmd =
      NewAction(this, "FileNewCmd", "&New", "Create a new file", Qt::CTRL | Qt::Key_N, "new");
  FileOpenCmd = NewAction(this, "FileOpenCmd", "&Open...", "Open an existing file",
                          Qt::CTRL | Qt::Key_O, "open");
  FileSaveCmd =
      NewAction(this, "FileSaveCmd", "&Save", "Save current file", Qt::CTRL | Qt::Key_S, "save");
  FilePrintCmd = NewAction(this, "FilePrintCmd", "&Print", "Print current file",
                           Qt::CTRL | Qt::Key_P, "print");
  FileExitCmd =
      NewAction(this, "FileExitCmd", "E&xit", "Exit this application", Qt::ALT | Qt::Key_X);
  FileSaveAsCmd =
      NewAction(this, "FileSaveAsCmd", "Save &As...", "Save current file under a new name");
  EditUndoCmd =
      NewAction(this, "EditUndoCmd", "&Undo", "Undo the last action", Qt::CTRL | Qt::Key_Z, "undo");
  EditCutCmd =
      NewAction(this, "EditCutCmd", "Cu&t", "Delete selected item", Qt::CTRL | Qt::Key_X, "cut");
  EditCopyCmd = NewAction(this, "EditCopyCmd", "&Copy", "Copy selected item to clipboard",
                          Qt::CTRL | Qt::Key_C, "copy");
  EditPasteCmd = NewAction(this, "EditPasteCmd", "&Paste", "Paste contents of clipboard",
                           Qt::CTRL | Qt::Key_V, "paste");
  EditFontCmd = NewAction(this, "EditFontCmd", "&Font...", "");
  EditDelCmd = NewAction(this, "EditDelCmd", "Clear", "Delete selected item");
  SearchCmd = NewAction(this, "SearchCmd", "Search...", "Search", Qt::CTRL | Qt::Key_F, "search");
  SpecialCmd = NewAction(this, "SpecialCmd", "Copy Special", "");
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
