#pragma once
// The rich edit of the four pages. While read-only it keeps its caret
// hidden. In link mode navy text acts as a link: the pointer turns into a
// hand over it, and a press reports the whole navy run in LinkText before
// the press handler runs. A page that the library built comes with where
// its verses or entries start, which the window reads instead of the text.

#include <QCursor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "library/pages/BiblePage.h"
#include "library/search/SearchPage.h"
#include "platform/RichEditBase.h"

namespace solvane {

// What is drawn over a page, bottom to top: each layer has one writer, and
// the page shows them all together.
enum class TPageLayer { StudyWash, CursorMark };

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
  // The last position of the paragraphs from `first` to before `next` (-1:
  // to the end of the page) that holds text: the blank paragraphs that part
  // a verse or an entry from the next are not its own.
  int ParagraphsEnd(int first, int next) const;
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
  // A document of ShowBiblePage, with its verses, or the one ZoomInPlace
  // shows again (`again`, the starts as they are) is built and not yet laid
  // out: what changes only its layout is done here at no further cost.
  std::function<void(QTextDocument& built, const std::vector<TVerseStart>& verses, bool again)>
      OnBiblePageBuilt;

 signals:
  // ShowBiblePage showed a page, its verse starts set: what is drawn over
  // verses is drawn again.
  void BiblePageShown();
  // ZoomInPlace showed the same page again at another size.
  void ShownAgain();

 public:
  // Replaces what `layer` draws over the document shown; the other layers
  // stay. What a layer drew on a document the page no longer shows is gone.
  void SetLayer(TPageLayer layer, const QList<ExtraSelection>& selections);
  // Whether `layer` was drawn on the document shown (even as nothing).
  bool LayerIsCurrent(TPageLayer layer) const;

  // Drawn over the viewport after the text, for marks that are no ranges
  // of text (study markers).
  std::function<void(QPainter& painter)> OnPaintOver;
  // Drawn on the viewport before the text, for washes that no range of text
  // gives: Qt washes only the text of a range in a table's cells, never the
  // cells to their edges.
  std::function<void(QPainter& painter)> OnPaintUnder;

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
  void paintEvent(QPaintEvent* event) override;
  void DocumentBuilt(QTextDocument& built) override;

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
  void ShowLayers();
  struct TBuilding {
    const std::vector<TVerseStart>* Verses;
    bool Again;
  };
  void Building(TBuilding building, const std::function<void()>& build);

  // A layer keeps places, not cursors, so that it can be drawn again on the
  // same text shown at another zoom.
  struct TLayerRange {
    int Anchor, Position;
    QTextCharFormat Format;
  };
  struct TLayer {
    QPointer<QTextDocument> On;  // the document it was drawn on
    std::vector<TLayerRange> Ranges;
  };

  std::optional<TBuilding> building_;  // while ShowBiblePage or ZoomInPlace builds the document
  const QCursor defaultCursor_;        // the viewport's own, shown off links
  std::map<TPageLayer, TLayer> layers_;
};

}  // namespace solvane
