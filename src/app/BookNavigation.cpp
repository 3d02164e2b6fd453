// The left panel: the module shown, the book list under its testament
// filter, the chapter list, and the clicks that move the place being read.

#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/MainForm.h"
#include "app/ProgramName.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "library/Titles.h"
#include "library/pages/BookList.h"
#include "platform/Application.h"
#include "platform/ListBox.h"
#include "platform/ListItems.h"
#include "platform/QtText.h"

namespace solvane {

namespace {

constexpr int kEnglishTitlesSize = 9;  // points

}  // namespace

// Only the user's selection in a list runs its action, also of the item
// already selected (the program selects with the list's signals blocked); a
// testament button's action runs when it becomes checked, by the user or by
// the program.
void TMainForm::HookBibleView() {
  ListBoxBook->OnClick = Guarded([this] { ListBoxBookClick(); });
  ListBoxCh->OnClick = Guarded([this] { ListBoxChClick(); });
  const std::pair<QRadioButton*, void (TMainForm::*)()> buttons[] = {
      {RadioButtonOT, &TMainForm::RadioButtonOTClick},
      {RadioButtonNT, &TMainForm::RadioButtonNTClick},
      {RadioButtonALL, &TMainForm::RadioButtonALLClick}};
  for (auto [button, click] : buttons)
    connect(button, &QRadioButton::toggled, this, [this, click](bool checked) {
      if (checked) RunHandler([this, click] { (this->*click)(); });
    });
}

void TMainForm::ShowCurrentModule() {
  const RBible& bible = CurrentBibleRecord();
  {
    // The module change fills the book list and renders the chapter right
    // after this, in the module's own titles and font: the filter's handler
    // would only do the same work once more before it.
    QSignalBlocker ot(RadioButtonOT), nt(RadioButtonNT), all(RadioButtonALL);
    for (QRadioButton* button : {RadioButtonOT, RadioButtonNT, RadioButtonALL}) {
      // A checked radio button cannot be unchecked while it is exclusive.
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(true);
    }
    if (bible.HasOT && !bible.HasNT) RadioButtonOT->setChecked(true);
    if (bible.HasNT && !bible.HasOT) RadioButtonNT->setChecked(true);
    if (bible.HasOT && bible.HasNT) RadioButtonALL->setChecked(true);
  }
  RadioButtonOT->setEnabled(bible.HasOT);
  RadioButtonNT->setEnabled(bible.HasNT);
  RadioButtonALL->setEnabled(bible.HasOT && bible.HasNT);
  // PrivateFont came with the module change itself (MakeModuleCurrent).
  QFont titles = ListBoxBook->font();
  titles.setPointSize(bible.DefaultTitles ? kEnglishTitlesSize : std::max(bible.TitlesSize, 1));
  ListBoxBook->setFont(titles);
  setWindowTitle(ToQString(bible.Name + " - ") + ToQString(ProgramName));
  StatusPanels[3]->setText(" " + ToQString(bible.Copyright));
}

// Titles are Unicode here, so the list needs no character set of the
// module's.
void TMainForm::FillBookList() {
  ActiveVerse = {0, 1, 1};
  TTestament filter = RadioButtonNT->isChecked()   ? TTestament::NewOnly
                      : RadioButtonOT->isChecked() ? TTestament::OldOnly
                                                   : TTestament::All;
  RBookList list = ComputeBookList(filter);
  QStringList titles;
  for (const std::u16string& title : list.Titles) titles.append(ToQString(title));
  SetListItems(*ListBoxBook, titles);
  SelectRowQuietly(*ListBoxCh, 0);
  OpenBookList(list);
  update();
}

void TMainForm::ListBoxBookClick() {
  QListWidgetItem* item = ListBoxBook->currentItem();
  if (!item) return;
  ActiveVerse.Book = static_cast<uint8_t>(TitleToBook(ToUtf16View(item->text())));
  SelectRowQuietly(*ListBoxCh, 0);
  ActiveVerse.Chapter = 1;
  ActiveVerse.Verse = 1;
  RenderChapter();
}

void TMainForm::ListBoxChClick() {
  int row = ListBoxCh->currentRow();
  if (row < 0) return;
  ActiveVerse.Chapter = static_cast<uint8_t>(row + 1);
  ActiveVerse.Verse = 1;
  RenderChapter();
}

void TMainForm::RadioButtonOTClick() { OpenFilteredBooks(); }
void TMainForm::RadioButtonNTClick() { OpenFilteredBooks(); }
void TMainForm::RadioButtonALLClick() { OpenFilteredBooks(); }

// The first listed book opens at chapter 1.
void TMainForm::OpenFilteredBooks() {
  FillBookList();
  RenderChapter();
}

}  // namespace solvane
