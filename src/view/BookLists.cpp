// The book list under its testament filter, the chapter list, and the clicks
// that move the place being read.

#include <QRadioButton>
#include <QSignalBlocker>

#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "library/Titles.h"
#include "library/pages/BiblePage.h"
#include "library/pages/BookList.h"
#include "platform/ListBox.h"
#include "platform/ListItems.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"

namespace solvane {

namespace {

constexpr int kEnglishTitlesSize = 9;  // points

}  // namespace

// The module change fills the book list and renders the chapter right after
// this, in the module's own titles and font: the filter's handler would only
// do the same work once more before it.
void TLeftPanel::ShowModule(const RBible& bible) {
  {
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
}

// Titles are Unicode here, so the list needs no character set of the
// module's.
void TLeftPanel::FillBookList() {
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
  emit BooksListed();
}

void TLeftPanel::ListBoxBookClick() {
  QListWidgetItem* item = ListBoxBook->currentItem();
  if (!item) return;
  ActiveVerse.Book = static_cast<uint8_t>(TitleToBook(ToUtf16View(item->text())));
  SelectRowQuietly(*ListBoxCh, 0);
  ActiveVerse.Chapter = 1;
  ActiveVerse.Verse = 1;
  emit ChapterChosen();
}

void TLeftPanel::ListBoxChClick() {
  int row = ListBoxCh->currentRow();
  if (row < 0) return;
  ActiveVerse.Chapter = static_cast<uint8_t>(row + 1);
  ActiveVerse.Verse = 1;
  emit ChapterChosen();
}

void TLeftPanel::RadioButtonOTClick() { OpenFilteredBooks(); }
void TLeftPanel::RadioButtonNTClick() { OpenFilteredBooks(); }
void TLeftPanel::RadioButtonALLClick() { OpenFilteredBooks(); }

// The first listed book opens at chapter 1.
void TLeftPanel::OpenFilteredBooks() {
  FillBookList();
  emit ChapterChosen();
}

void TLeftPanel::ShowAllBooks() { RadioButtonALL->setChecked(true); }

void TLeftPanel::ListChapters(int count) {
  if (ListBoxCh->count() != count) FillChapterList(count);
}

void TLeftPanel::FillChapterList(int count) {
  QStringList items;
  for (const std::string& item : ChapterListItems(count)) items.append(ToQString(item));
  SetListItems(*ListBoxCh, items);
}

int TLeftPanel::FindBookInList(int book) const {
  QString title = ToQString(CurrentTitles()[book]);
  int position = 0;
  for (int row = 0; row < ListBoxBook->count(); ++row)
    if (ListBoxBook->item(row)->text() == title) position = row + 1;
  return position;
}

void TLeftPanel::SelectBookRow(int row) { SelectRowQuietly(*ListBoxBook, row); }

void TLeftPanel::SelectChapterRow(int row) { SelectRowQuietly(*ListBoxCh, row); }

}  // namespace solvane
