#pragma once
// The left panel of the main window: the book list under its testament
// filter, the chapter list, and the testament buttons. A choice in them
// moves ActiveVerse; the window shows the chapter it asks for.

#include <QWidget>

class QGroupBox;
class QRadioButton;

namespace solvane {

class TListBox;
struct RBible;

class TLeftPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TLeftPanel(QWidget* parent);

  void ApplyLanguage();

  // The buttons the module has testaments for, and the size of its titles.
  void ShowModule(const RBible& bible);
  // The books of the current module under the filter checked; ActiveVerse
  // opens the first of them.
  void FillBookList();
  // A list already `count` chapters long keeps its selection.
  void ListChapters(int count);
  // The row after the last item with the title of `book`, else 0: with a
  // title given to two books it is the later one's.
  int FindBookInList(int book) const;
  // Checks All, which lists every book and opens the first of them.
  void ShowAllBooks();
  // The program's own selections: they run no handler.
  void SelectBookRow(int row);
  void SelectChapterRow(int row);
  void FocusBookList();
  void DisableTestaments();

 signals:
  void BooksListed();
  // ActiveVerse now names the chapter to show.
  void ChapterChosen();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void HookControls();
  void ListBoxBookClick();
  void ListBoxChClick();
  void RadioButtonOTClick();
  void RadioButtonNTClick();
  void RadioButtonALLClick();
  void OpenFilteredBooks();
  void FillChapterList(int count);
  void PanelLeftResize();
  void PlaceLeftPanelRows();

  TListBox* ListBoxBook;
  TListBox* ListBoxCh;
  QGroupBox* GroupBox;
  QRadioButton* RadioButtonOT;
  QRadioButton* RadioButtonNT;
  QRadioButton* RadioButtonALL;
};

}  // namespace solvane
