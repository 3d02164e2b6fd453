// The main menu and the pages' pop-up menu, item by item in their order.

#include <QMenu>
#include <QMenuBar>

#include "app/MainForm.h"
#include "app/Theme.h"
#include "platform/ActionLink.h"
#include "platform/Application.h"
#include "view/ReadableWidth.h"
#include "view/Zoom.h"

namespace solvane {

namespace {

// Menus and items are created without texts: the language table gives
// them their captions and hints.
QMenu* NewMenu(QWidget* parent, const char* name) {
  // The parent owns the menu and deletes it with itself. Being a child does not place it: it shows
  // in the bar or in another menu only after addMenu.
  auto* menu = new QMenu(parent);
  menu->setObjectName(name);
  // The entry a menu has in a bar or in another menu is its menuAction, a separate object, so it
  // is given the name as well.
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* NewItem(QMenu* menu, const char* name) {
  // addAction appends, so the order of the calls in CreateMenus is the order on the screen. The
  // menu owns the item.
  QAction* item = menu->addAction(QString());
  item->setObjectName(name);
  return item;
}

// An item that shows an action: its hint and its shortcut.
QAction* LinkedItem(QMenu* menu, const char* name, QAction* action) {
  QAction* item = NewItem(menu, name);
  LinkToAction(item, action);
  return item;
}

// An item that shows an action, placed in its menu later.
QAction* UnplacedItem(QMenu* menu, const char* name, QAction* action) {
  QAction* item = LinkedItem(menu, name, action);
  // removeAction takes the item off the menu without deleting it; the menu is still its parent and
  // frees it in the end.
  menu->removeAction(item);
  return item;
}

// An item of the pop-up menu, which shows the tool bar's images as well.
QAction* ImagedItem(QMenu* menu, const char* name, QAction* action) {
  QAction* item = LinkedItem(menu, name, action);
  // The icon is taken as it is at this moment, so the action needs its image before CreateMenus
  // runs.
  item->setIcon(action->icon());
  return item;
}

}  // namespace

// Runs once, after CreateActions and after Zoom is made, because the items link to the actions and
// the Tools menu takes in Zoom->Menu. HookMenus comes later and relies on the pointers set here.
void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");

  miTools = NewMenu(this, "miTools");
  miSearch = LinkedItem(miTools, "miSearch", SearchCmd);
  miCompare = NewItem(miTools, "miCompare");
  miPrint = LinkedItem(miTools, "miPrint", FilePrintCmd);
  miTools->addSeparator();
  miDefaultFont = NewItem(miTools, "miDefaultFont");
  miBibleOptions = NewItem(miTools, "miBibleOptions");
  miTools->addMenu(Zoom->Menu);
  // This object and Theme below are handed the Tools menu itself, so the point at which they are
  // made counts in the order of the menu.
  ReadableWidth = new TReadableWidth(*miTools, this);
  // Left empty here. FormCreate has it filled by BuildEncodingMenu, or hides its entry when
  // UnicodePlatform is true.
  miCharset = NewMenu(miTools, "miCharset");
  miTools->addMenu(miCharset);
  miInterface = NewMenu(miTools, "miInterface");
  miTools->addMenu(miInterface);
  miEnglish = NewItem(miInterface, "miEnglish");
  miRussian = NewItem(miInterface, "miRussian");
  miEnglish->setCheckable(true);
  miRussian->setCheckable(true);
  Theme = new TTheme(*miTools, this);
  miTools->addSeparator();
  miExit = LinkedItem(miTools, "miExit", FileExitCmd);
  bar->addMenu(miTools);

  miEdit = NewMenu(this, "miEdit");
  miUndo = LinkedItem(miEdit, "miUndo", EditUndoCmd);
  miEdit->addSeparator();
  miCut = LinkedItem(miEdit, "miCut", EditCutCmd);
  miCopy = LinkedItem(miEdit, "miCopy", EditCopyCmd);
  miPaste = LinkedItem(miEdit, "miPaste", EditPasteCmd);
  miClear = LinkedItem(miEdit, "miClear", EditDelCmd);
  miSelectAll = NewItem(miEdit, "miSelectAll");
  // The shortcut sits on the item itself, as there is no linked action to carry one.
  miSelectAll->setShortcut(Qt::CTRL | Qt::Key_A);
  miEdit->addSeparator();
  miSpecial = LinkedItem(miEdit, "miSpecial", SpecialCmd);
  bar->addMenu(miEdit);

  miBibles = NewMenu(this, "miBibles");
  // Made with miBibles as its owner but kept out of it, for its place is below the modules, which
  // are not listed yet.
  miGoto = UnplacedItem(miBibles, "miGoto", GotoCmd);
  bar->addMenu(miBibles);

  miNotes = NewMenu(this, "miNotes");
  miNoteNew = LinkedItem(miNotes, "miNoteNew", FileNewCmd);
  miNoteOpen = LinkedItem(miNotes, "miNoteOpen", FileOpenCmd);
  miNoteSave = LinkedItem(miNotes, "miNoteSave", FileSaveCmd);
  miNoteSaveAs = LinkedItem(miNotes, "miNoteSaveAs", FileSaveAsCmd);
  miNotes->addSeparator();
  bar->addMenu(miNotes);

  miHelp = NewMenu(this, "miHelp");
  miSBPage = NewItem(miHelp, "miSBPage");
  miDownloadPage = NewItem(miHelp, "miDownloadPage");
  miHome = NewItem(miHelp, "miHome");
  miHelp->addSeparator();
  miHelpAbout = NewItem(miHelp, "miHelpAbout");
  bar->addMenu(miHelp);

  // Not added to the bar; FormCreate passes it on to TStudyCommands.
  PopupMenu = NewMenu(this, "PopupMenu");
  pmCut = ImagedItem(PopupMenu, "pmCut", EditCutCmd);
  pmCopy = ImagedItem(PopupMenu, "pmCopy", EditCopyCmd);
  pmPaste = ImagedItem(PopupMenu, "pmPaste", EditPasteCmd);
  PopupMenu->addSeparator();
  pmSpecial = ImagedItem(PopupMenu, "pmSpecial", SpecialCmd);
}

// Connects eight items that have no linked action. Call it once, after CreateMenus: a second call
// would connect them twice, and each click would run its handler twice. With the window as context
// object, the connections end when it is destroyed.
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
