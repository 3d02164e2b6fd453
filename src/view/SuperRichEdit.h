#pragma once
// The rich edit of the four pages. While read-only it keeps its caret
// hidden. In link mode navy text acts as a link: the pointer turns into a
// hand over it, and a press reports the whole navy run in LinkText before
// the press handler runs. A page that the library built comes with where
// its verses or entries start, which the window reads instead of the text.

#include <QCursor>
#include <QString>
#include <functional>
#include <vector>

#include "library/pages/BiblePage.h"
#include "library/search/SearchPage.h"
#include "platform/RichEditBase.h"

namespace solvane {

class TSuperRichEdit : public TRichEditBase {
  Q_OBJECT

 public:
  explicit TSuperRichEdit(QWidget* parent = nullptr);

  bool LinkMode = false;
  QString LinkText;  // the navy run under the last press; emptied by every press

  // Where the verses of the Bible page and the entries of the Search page
  // start, as the library built the page last shown by ShowBiblePage or
  // ShowSearchPage. Text put on the page in another way leaves them as
  // they are: they describe that text as far as it is the same page.
  std::vector<TVerseStart> VerseStarts;
  std::vector<TEntryStart> EntryStarts;

  // Shows a page with its starts. A page too large to show leaves the
  // control empty and without starts, and raises as LoadRtfIntoView does.
  void ShowBiblePage(const TBiblePage& page, const QString& what);
  void ShowSearchPage(const TSearchPage& page, const QString& what);

  // The verse whose paragraphs hold `position`; nullptr before the first.
  const TVerseStart* VerseHolding(int position) const;
  // The entry whose reference begins at `position`; nullptr for any other
  // place.
  const TEntryStart* EntryOpeningAt(int position) const;

  // A paragraph and how far its top lies below the top of the view,
  // negative when it begins above it.
  struct TScrollPlace {
    int Paragraph = 0;
    int Offset = 0;
  };
  // The paragraph at the top of the view.
  TScrollPlace ParagraphAtTop() const;
  // Scrolls as far as the page reaches towards showing `place`.
  void ScrollParagraphTo(const TScrollPlace& place);
  // Shows the page at another zoom (TRichEditBase::SetZoom) with the
  // paragraph at the top, the selection and the marks drawn over it kept.
  void ZoomInPlace(double scale);
  // Ctrl and the wheel: `steps` notches away from the reader, negative
  // towards. Without a handler the page scrolls.
  std::function<void(int steps)> OnZoomWheel;

  // A fifth down the view: a verse jumped to reads in the upper part of the
  // page, with the lines before it for context.
  void ScrollParagraphNearTop(int paragraph);

 protected:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint point) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Colours are read by moving the caret: an empty selection has the colour
  // of the character before the caret, or after it at a paragraph's start,
  // where every navy run of the pages begins.
  bool SelectionIsNavy() const;
  bool NavyAt(int position);  // places the caret at `position` first
  void ShowPointerFor(QPoint point);
  void CaptureLinkAt(QPoint point);
  bool PointerIsHand() const;
  void HideCaretIfReadOnly();

  const QCursor defaultCursor_;  // the viewport's own, shown off links
};

}  // namespace solvane
