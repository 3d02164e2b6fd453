// The main menu and the pages' pop-up menu, item by item in their order.

#include <QMenu>
#include <QMenuBar>

#include "app/HelpLinks.h"
#include "app/MainForm.h"
#include "platform/ActionLink.h"
#include "platform/Application.h"

namespace solvane {

namespace {

QMenu* NewMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromUtf8(caption), parent);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* NewItem(QMenu* menu, const char* name, const char* caption, const char* hint = "") {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  item->setStatusTip(QString::fromUtf8(hint));
  return item;
}

// An item that shows an action: the action's caption, hint and shortcut.
QAction* LinkedItem(QMenu* menu, const char* name, QAction* action) {
  QAction* item = NewItem(menu, name, "");
  item->setText(CaptionWithShortcut(action->text(), action));
  item->setStatusTip(action->statusTip());
  LinkToAction(item, action);
  return item;
}

// An item of the pop-up menu, which shows the tool bar's images as well.
QAction* ImagedItem(QMenu* menu, const char* name, QAction* action) {
  QAction* item = LinkedItem(menu, name, action);
  item->setIcon(action->icon());
  return item;
}

}  // namespace

void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");

  miTools = NewMenu(this, "miTools", "&Tools");
  miSearch = LinkedItem(miTools, "miSearch", SearchCmd);
  miCompare = NewItem(miTools, "miCompare", "Compare...");
  miPrint = LinkedItem(miTools, "miPrint", FilePrintCmd);
  miTools->addSeparator();
  miDefaultFont = NewItem(miTools, "miDefaultFont", "Default Font");
  miBibleOptions = NewItem(miTools, "miBibleOptions", "Bible Options");
  miCharset = NewMenu(miTools, "miCharset", "Encoding");
  miTools->addMenu(miCharset);
  miInterface = NewMenu(miTools, "miInterface", "Interface");
  miTools->addMenu(miInterface);
  miEnglish = NewItem(miInterface, "miEnglish", "English");
  miRussian = NewItem(miInterface, "miRussian", "Russian");
  miEnglish->setCheckable(true);
  miRussian->setCheckable(true);
  miTools->addSeparator();
  miExit = LinkedItem(miTools, "miExit", FileExitCmd);
  bar->addMenu(miTools);

  miEdit = NewMenu(this, "miEdit", "&Edit");
  miUndo = LinkedItem(miEdit, "miUndo", EditUndoCmd);
  miEdit->addSeparator();
  miCut = LinkedItem(miEdit, "miCut", EditCutCmd);
  miCopy = LinkedItem(miEdit, "miCopy", EditCopyCmd);
  miPaste = LinkedItem(miEdit, "miPaste", EditPasteCmd);
  miClear = LinkedItem(miEdit, "miClear", EditDelCmd);
  miSelectAll = NewItem(miEdit, "miSelectAll", "Select All");
  miSelectAll->setShortcut(Qt::CTRL | Qt::Key_A);
  miEdit->addSeparator();
  miSpecial = LinkedItem(miEdit, "miSpecial", SpecialCmd);
  bar->addMenu(miEdit);

  miBibles = NewMenu(this, "miBibles", "&Bible");
  bar->addMenu(miBibles);

  miNotes = NewMenu(this, "miNotes", "&Notes");
  miNoteNew = LinkedItem(miNotes, "miNoteNew", FileNewCmd);
  miNoteOpen = LinkedItem(miNotes, "miNoteOpen", FileOpenCmd);
  miNoteSave = LinkedItem(miNotes, "miNoteSave", FileSaveCmd);
  miNoteSaveAs = LinkedItem(miNotes, "miNoteSaveAs", FileSaveAsCmd);
  miNotes->addSeparator();
  bar->addMenu(miNotes);

  miHelp = NewMenu(this, "miHelp", "&Help");
  miSBPage = NewItem(miHelp, "miSBPage", "The Solvane Bible Page", ProjectPageHint().c_str());
  miDownloadPage = NewItem(miHelp, "miDownloadPage", "Bible Downloads", DownloadPageHint().c_str());
  miHome = NewItem(miHelp, "miHome", "Home page", HomePageHint().c_str());
  miHelp->addSeparator();
  miHelpAbout = NewItem(miHelp, "miHelpAbout", "&About...", " Show program information");
  bar->addMenu(miHelp);

  PopupMenu = NewMenu(this, "PopupMenu", "");
  pmCut = ImagedItem(PopupMenu, "pmCut", EditCutCmd);
  pmCopy = ImagedItem(PopupMenu, "pmCopy", EditCopyCmd);
  pmPaste = ImagedItem(PopupMenu, "pmPaste", EditPasteCmd);
  PopupMenu->addSeparator();
  pmSpecial = ImagedItem(PopupMenu, "pmSpecial", SpecialCmd);
}

void TMainForm::HookMenus() {
  connect(miEnglish, &QAction::triggered, this, Guarded([this] { miEnglishClick(); }));
  connect(miRussian, &QAction::triggered, this, Guarded([this] { miRussianClick(); }));
  connect(miDefaultFont, &QAction::triggered, this, Guarded([this] { SelectFont(); }));
  connect(miBibleOptions, &QAction::triggered, this, Guarded([this] { miBibleOptionsClick(); }));
  connect(miSBPage, &QAction::triggered, this, Guarded([this] { miSBPageClick(); }));
  connect(miDownloadPage, &QAction::triggered, this, Guarded([this] { miDownloadPageClick(); }));
  connect(miHome, &QAction::triggered, this, Guarded([this] { miHomeClick(); }));
  connect(miHelpAbout, &QAction::triggered, this, Guarded([this] { HelpAbout(); }));
}

}  // namespace solvane
