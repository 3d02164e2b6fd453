#pragma once
// A cursor for the keyboard over a page the library built: it stops at the
// verses of the Bible page, or at the entries of the Search page, where the
// library says they start. Up and Down move it by one, Page Up and Page
// Down by a screen, Home and End to the ends; with Shift the selection
// grows by whole stops from where it began. Enter chooses the stop marked.
// The mark is drawn over the page, never written into its document, and
// the real caret goes with each move, so that a screen reader hears of it.

#include <QObject>
#include <vector>

namespace solvane {

class TSuperRichEdit;

// Which starts of the page are the cursor's stops.
enum class TCursorStops { Verses, Entries };

class TPageCursor : public QObject {
  Q_OBJECT

 public:
  // Takes the page's key-down event.
  TPageCursor(TSuperRichEdit& page, TCursorStops stops);

  // Marks `stop` on the page shown, leaving caret and scroll as they are;
  // a stop the page lacks (-1) leaves it unmarked.
  void Mark(int stop);
  // The stop marked on the page shown; -1 for none.
  int Marked() const;
  // The stop whose paragraphs hold `position`; -1 before the first.
  int StopHolding(int position) const;

 signals:
  // A key moved the cursor to `stop`, which is marked and holds the caret.
  void Moved(int stop);
  // Enter was pressed on the marked stop.
  void Chosen(int stop);

 private:
  void KeyDown(int& key, Qt::KeyboardModifiers shift);
  std::vector<int> StopParagraphs() const;
  // The stop one screen from `from` in `direction` (+1 down, -1 up), and the
  // page scrolled by that screen, so that the cursor keeps its place on it.
  int StopAScreenAway(int from, int direction);
  void MoveTo(int stop, bool extend);
  int FirstPosition(int stop) const;
  int EndPosition(int stop) const;  // the last position of its last paragraph with text
  void ShowWhole(int first, int end);

  TSuperRichEdit& page_;
  const TCursorStops stops_;
  int marked_ = -1;
  int anchor_ = -1;  // where a selection grown with Shift began
};

}  // namespace solvane
