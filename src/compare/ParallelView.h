#pragma once
// The parallel view of the Compare page: the chapter of the active verse in
// the current module and in every module marked for comparison, side by
// side, a row for each verse, kept in step with the Bible page. A tool row
// above the page chooses it ("Whole chapter") or the one verse the Compare
// page has always shown ("One verse"); the choice is kept in tools.ini.
// The active verse is washed in every column; a click in a column or Up
// and Down choose another, and the window makes it the active verse.

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTextDocument>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "library/pages/ParallelPage.h"

class QPainter;
class QToolButton;
class QWidget;

namespace solvane {

class TCompareHint;
class TProfileFile;
class TSuperRichEdit;

class TParallelView : public QObject {
  Q_OBJECT

 public:
  // Puts the tool row above `comparePage` on its sheet, and the view's own
  // page below it, in its place while the whole chapter is chosen.
  explicit TParallelView(TSuperRichEdit& comparePage);

  void ApplyLanguage();
  // Key "ParallelView" of tools.ini, a flag; one verse when missing.
  void Load(const TProfileFile& file, std::string_view section);
  void Save(TProfileFile& file, std::string_view section) const;

  bool WholeChapter() const { return wholeChapter_; }
  void SetWholeChapter(bool on);
  TSuperRichEdit& Page() const { return *page_; }

  // The Compare page came forward, or the modules compared changed: the
  // view shows the chapter of the active verse, built again only when the
  // chapter, the module or the marks differ from the one it shows, and
  // marks the verse. Raises ETooLargeToShow for a chapter that would not
  // fit the page, which is left empty.
  void Show();
  // The Bible page showed a chapter, maybe the same in other looks: the
  // view builds it again when it next shows.
  void ChapterShown();
  // The active verse changed: the view marks it while it shows its chapter.
  void Follow();
  // Copy Special: the rows a selection spans, or the marked one, in every
  // column, on the clipboard as one table.
  void CopyVerses() const;

 signals:
  // A click in a column or a key chose the verse of another row.
  void VerseChosen(int verse);
  // The Compare tab now shows the other page.
  void ChoiceChanged();
  void OptionsAsked();  // the hint's link, with no module marked
  void MenuAsked();     // a right click

 private:
  // What a built table shows; another place or mark needs another table.
  struct TBuilt {
    int Module = 0, Book = 0, Chapter = 0;
    std::vector<bool> Marked;
    bool operator==(const TBuilt&) const = default;
  };
  static TBuilt Wanted();
  void Build(const TBuilt& wanted);
  int RowAt(int position) const;
  int RowOfVerse(int verse) const;
  void Mark(int row);
  // Where the marked row lies in the document; empty for none.
  QRectF MarkedRow() const;
  void PaintMark(QPainter& painter) const;
  void KeyDown(int& key, Qt::KeyboardModifiers shift);
  void MouseUp(Qt::MouseButton button, QPoint point);
  void Choose(int row);

  TSuperRichEdit& compare_;
  QWidget* row_;
  QToolButton* ToolButtonOneVerse;
  QToolButton* ToolButtonWholeChapter;
  TSuperRichEdit* page_;
  TCompareHint* hint_;
  bool wholeChapter_ = false;
  std::optional<TBuilt> built_;
  std::vector<int> verses_;           // of the rows shown
  int marked_ = -1;                   // the row washed
  QPointer<QTextDocument> markedOn_;  // the table it was marked on
};

}  // namespace solvane
