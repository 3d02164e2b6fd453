// The Bible menu: one item per module in shelf order, continued in "More"
// submenus when the screen cannot hold them all.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/MainForm.h"
#include "library/BibleMenuLayout.h"
#include "library/Shelf.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "platform/SystemFacts.h"
#include "study/StudyCommands.h"

namespace solvane {

namespace {

// A menu takes "&" as the mark of its access key.
QString MenuText(const std::string& text) { return ToQString(text).replace('&', "&&"); }

}  // namespace

void TMainForm::BuildBibleMenu() {
  int perLevel = BibleMenuPerLevel(ScreenHeight(), menuBar()->sizeHint().height());
  QMenu* parent = miBibles;
  for (const TBibleMenuLevel& level : BibleMenuLevels(Shelf->Count(), perLevel)) {
    QMenu* more = nullptr;
    if (level.More) {
      more = new QMenu("More", parent);
      more->setObjectName("miMore");
      parent->addMenu(more);
    }
    for (int index = level.First; index <= level.Last; ++index) AddBibleMenuItem(index + 1, parent);
    if (more) parent = more;
  }
  // Going to a reference is part of the menu once there is a module to read.
  if (Shelf->Count() == 0) return;
  miBibles->addSeparator();
  miBibles->addAction(miGoto);
  Study->AddToMenu(*miBibles);
}

void TMainForm::AddBibleMenuItem(int position, QMenu* parent) {
  int index = position - 1;
  const RBible& bible = Shelf->Get(index);
  QAction* item = parent->addAction(MenuText(bible.Name));
  item->setStatusTip(ToQString(bible.Abbreviation));
  item->setData(index);
  item->setCheckable(true);
  item->setChecked(index == CurrentBible);
  connect(item, &QAction::triggered, this, Guarded([this, item] { BibleMenuItemClick(item); }));
}

void TMainForm::UncheckMenu(QMenu* menu) {
  for (QAction* item : menu->actions()) {
    item->setChecked(false);
    if (QMenu* submenu = item->menu()) UncheckMenu(submenu);
  }
}

void TMainForm::BibleMenuItemClick(QAction* item) {
  UncheckMenu(miBibles);
  item->setChecked(true);
  CurrentBible = item->data().toInt();
  // The place left is a book and chapter, which Back opens in the module
  // then current.
  RActiveVerse left = PlaceShown();
  ChangeModule();
  RecordMove(left);
}

}  // namespace solvane
