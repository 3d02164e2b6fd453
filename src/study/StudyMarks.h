#pragma once
// What the reader keeps on the verses, drawn over the Bible page: a wash of
// the highlight's colour behind a verse's text, and a small marker after
// the number of a verse with a note or a bookmark, in room of its own
// (study/MarkerGaps), whose tooltip reads the note's first line or the
// bookmark's labels. The page's document stays as the library built it; all
// of it is drawn where the page is shown and follows the zoom and the theme.

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "library/pages/BiblePage.h"
#include "library/study/StudyTypes.h"
#include "study/MarkerGaps.h"

class QPainter;
class QTextBlock;
class QTextLine;

namespace solvane {

class TSuperRichEdit;

class TStudyMarks : public QObject {
  Q_OBJECT

 public:
  explicit TStudyMarks(TSuperRichEdit& page);

  // Draws `verses` over the chapter the page shows, until the page shows
  // another document.
  void Show(std::vector<TVerseStudy> verses);
  // Where the marker of `verse` is on the page's viewport; empty for a verse
  // without one, or a page that no longer shows what Show drew.
  QRect MarkerBox(int verse) const;
  // What hovering the marker of `verse` shows; empty without a marker.
  QString MarkerText(int verse) const;
  // The marks of the chapter a new page shows, asked as its document is
  // built, so that the markers' room is laid out with it.
  std::function<std::vector<TVerseStudy>()> ChapterMarks;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Current() const;
  std::pair<int, int> ShownSpan() const;         // the first and last position in view
  std::vector<TVerseStudy> ShownVerses() const;  // those whose numbers are in view
  void DrawWashes();
  void LayOutRoom(QTextDocument& built, const std::vector<TVerseStart>& starts, bool again);
  // After the numbers of the verses with a marker.
  std::vector<int> MarkedSpaces(const QTextDocument& document,
                                const std::vector<TVerseStart>& starts) const;
  void LayWashes();
  void PaintMarkers(QPainter& painter) const;
  bool ShowTip(QEvent* event) const;
  std::pair<qreal, qreal> GapAfter(const QTextBlock& block, const QTextLine& line, int at) const;
  // The verse's first paragraph on the page; -1 when the page lacks it.
  int StartOf(int verse) const;

  TSuperRichEdit& page_;
  // Kept from the start: the filter still hears the page while it is torn
  // down, when it can no longer be asked for its viewport.
  QWidget* viewport_;
  std::vector<TVerseStudy> verses_;
  TMarkerGaps gaps_;
};

}  // namespace solvane
