// What is kept on verses, drawn over the Bible page: the wash of a highlight
// read from the pixels of the page in light and dark, the text readable on
// it, the markers of notes and bookmarks in room of their own and their
// tooltips; the page's document, what is copied and every position stay as
// built, and the verse mark is drawn beside the washes.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QRawFont>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>

#include "StudyTest.h"
#include "library/ActiveVerse.h"
#include "platform/QtText.h"
#include "richtext/Contrast.h"
#include "richtext/HighlightWash.h"
#include "study/StudyMarks.h"
#include "view/Zoom.h"

namespace solvane::test {
namespace {

class TStudyMarksTest : public TStudyTest {
 protected:
  // Highlights and notes made before the program starts, as a former run left them.
  void Keep(const std::function<void(TStudyStore&)>& change) {
    std::string problem;
    auto store = TStudyStore::Open(StorePath(), problem);
    ASSERT_TRUE(store) << problem;
    change(*store);
  }

  void Choose(const char* item) {
    Control<QAction>(item).trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // The pixels of a verse's first line on the page as shown.
  std::vector<QColor> LinePixels(int verse) {
    QImage shot = Bible().viewport()->grab().toImage();
    QTextCursor at(Bible().document());
    at.setPosition(Paragraph(verse).position() + 4);
    QRect line = Bible().cursorRect(at);
    std::vector<QColor> pixels;
    for (int y = line.top() + 1; y < line.bottom(); ++y)
      for (int x = 0; x < shot.width(); ++x) pixels.push_back(shot.pixelColor(x, y));
    return pixels;
  }

  QColor Expected(THighlightColour colour) {
    QPalette palette = Bible().palette();
    return ToQColor(HighlightWash(colour, ToRgb(palette.color(QPalette::Base)),
                                  ToRgb(palette.color(QPalette::Text))));
  }

  static long Count(const std::vector<QColor>& pixels, const QColor& colour) {
    return std::ranges::count(pixels, colour);
  }

  // The ink of each glyph on the first line of `verse`, on the viewport.
  std::vector<QRectF> GlyphBoxes(int verse) {
    QTextBlock block = Paragraph(verse);
    QTextLine line = block.layout()->lineAt(0);
    QPointF origin =
        Bible().document()->documentLayout()->blockBoundingRect(block).topLeft() -
        QPointF(Bible().horizontalScrollBar()->value(), Bible().verticalScrollBar()->value());
    std::vector<QRectF> boxes;
    for (const QGlyphRun& run : block.layout()->glyphRuns(line.textStart(), line.textLength())) {
      for (qsizetype glyph = 0; glyph < run.glyphIndexes().size(); ++glyph) {
        QRectF ink = run.rawFont().boundingRect(run.glyphIndexes()[glyph]);
        if (!ink.isEmpty()) boxes.push_back(ink.translated(run.positions()[glyph] + origin));
      }
    }
    return boxes;
  }

  // How wide the space after the number of `verse` is shown.
  qreal GapWidth(int verse) {
    QString number = QString::number(verse);
    int at = static_cast<int>(Paragraph(verse).text().indexOf(number) + number.size());
    QTextLine line = Paragraph(verse).layout()->lineForTextPosition(at);
    return line.cursorToX(at + 1) - line.cursorToX(at);
  }

  // What copying the whole page puts on the clipboard, by format.
  std::map<QString, QByteArray> CopiedPage() {
    Bible().SelectAllText();
    Control<QAction>("EditCopyCmd").trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    std::map<QString, QByteArray> formats;
    for (const QString& format : copied->formats()) formats[format] = copied->data(format);
    Bible().SetSel(0, 0);
    return formats;
  }

  // The pixel farthest in luminance from the wash: the core of a letter.
  static double TextContrastOn(const std::vector<QColor>& pixels, const QColor& wash) {
    double best = 1;
    for (const QColor& pixel : pixels)
      best = std::max(best, ContrastRatio(ToRgb(pixel), ToRgb(wash)));
    return best;
  }
};

TEST_F(TStudyMarksTest, AHighlightedVerseShowsItsWashBehindReadableTextInLightAndDark) {
  Keep([](TStudyStore& store) { store.SetHighlight({1, 1, 2}, 3, THighlightColour::Green); });
  Open();
  std::string document = Bible().SaveToStream();
  for (const char* theme : {"miThemeLight", "miThemeDark"}) {
    SCOPED_TRACE(theme);
    Choose(theme);
    QColor wash = Expected(THighlightColour::Green);
    std::vector<QColor> second = LinePixels(2);
    EXPECT_GT(Count(second, wash), 200) << "verse 2 on its wash " << wash.name().toStdString();
    EXPECT_GT(Count(LinePixels(3), wash), 200) << "the range reaches verse 3";
    EXPECT_EQ(Count(LinePixels(4), wash), 0) << "verse 4 is not highlighted";
    EXPECT_EQ(Count(LinePixels(1), wash), 0) << "verse 1 carries only the cursor's mark";
    EXPECT_GE(TextContrastOn(second, wash), kBodyTextContrast);
  }
  EXPECT_EQ(Bible().SaveToStream(), document) << "the page's document stays as built";
}

TEST_F(TStudyMarksTest, TheWashStaysThroughAZoomAndBesideTheMovingVerseMark) {
  Keep([](TStudyStore& store) { store.SetHighlight({1, 1, 3}, 3, THighlightColour::Blue); });
  Open();
  Control<QAction>("ZoomInCmd").trigger();
  QColor wash = Expected(THighlightColour::Blue);
  EXPECT_GT(Count(LinePixels(3), wash), 200) << "after a zoom";
  CursorTo(3);
  ASSERT_EQ(ActiveVerse.Verse, 3);
  QList<QTextEdit::ExtraSelection> layers = Bible().extraSelections();
  ASSERT_EQ(layers.size(), 2) << "the wash and the verse mark";
  EXPECT_EQ(layers.front().format.background().color(), wash);
  CursorTo(2);  // one more step down
  EXPECT_EQ(ActiveVerse.Verse, 4);
  EXPECT_GT(Count(LinePixels(3), wash), 200) << "the mark left verse 3, its wash stays";
}

TEST_F(TStudyMarksTest, ANotedVerseShowsAMarkerWhoseTooltipIsTheNotesFirstLine) {
  Keep([](TStudyStore& store) {
    store.SetNote({1, 1, 4}, "", "Light before the sun\nand more below");
    store.AddBookmark({1, 1, 5}, "Read again", "");
    // One line for each label, the same label in two folders once.
    store.AddBookmark({1, 1, 6}, "Begin", "Law");
    store.AddBookmark({1, 1, 6}, "End", "");
    store.AddBookmark({1, 1, 6}, "Begin", "Prophets");
  });
  Open();
  TStudyMarks& marks = *Study().Marks;
  EXPECT_TRUE(marks.MarkerBox(3).isEmpty());
  const struct {
    int Verse;
    const char* Tip;
  } cases[] = {{4, "Light before the sun"}, {5, "Read again"}, {6, "Begin\nEnd"}};
  QImage shot = Bible().viewport()->grab().toImage();
  QColor marker = Bible().palette().color(QPalette::Active, QPalette::Highlight);
  for (const auto& kept : cases) {
    QRect box = marks.MarkerBox(kept.Verse);
    ASSERT_FALSE(box.isEmpty()) << kept.Verse;
    QTextCursor number(Bible().document());
    number.setPosition(Paragraph(kept.Verse).position() + 1);
    EXPECT_GE(box.left(), Bible().cursorRect(number).left()) << "after the verse's number";
    EXPECT_EQ(shot.pixelColor(box.center() + QPoint(0, -1)), marker) << kept.Verse;
    QHelpEvent hover(QEvent::ToolTip, box.center(), Bible().viewport()->mapToGlobal(box.center()));
    QCoreApplication::sendEvent(Bible().viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), kept.Tip);
    QToolTip::hideText();
  }
}

// The marker lies in the space after the number, clear of the number's ink
// and of the words' by a pixel at least, with one marker or two, at the
// normal size and twice it.
TEST_F(TStudyMarksTest, EachMarkerHasRoomOfItsOwnBetweenTheNumberAndTheWords) {
  Keep([](TStudyStore& store) {
    store.SetNote({1, 1, 4}, "", "one marker");
    store.SetNote({1, 1, 5}, "", "two markers");
    store.AddBookmark({1, 1, 5}, "and a bookmark", "");
  });
  Open();
  QColor marker = Bible().palette().color(QPalette::Active, QPalette::Highlight);
  for (int percent : {100, 200}) {
    Windows.MainForm->findChild<TZoom*>()->ZoomTo(percent);
    QImage shot = Bible().viewport()->grab().toImage();
    for (int verse : {4, 5}) {
      SCOPED_TRACE(testing::Message() << percent << "% verse " << verse);
      QRect box = Study().Marks->MarkerBox(verse);
      ASSERT_FALSE(box.isEmpty());
      EXPECT_EQ(shot.pixelColor(box.topLeft() + QPoint(box.width(), box.width()) / 2), marker);
      std::vector<QRectF> glyphs = GlyphBoxes(verse);
      ASSERT_GT(glyphs.size(), 10u);
      QRectF clear = QRectF(box).adjusted(-1, -1, 1, 1);
      int before = 0, after = 0;
      for (const QRectF& glyph : glyphs) {
        EXPECT_FALSE(glyph.intersects(clear))
            << "a glyph at " << glyph.x() << " touches " << box.x() << "+" << box.width();
        (glyph.right() <= box.left() ? before : after) += 1;
      }
      EXPECT_EQ(before, 1) << "the verse's number, one digit, before the marker";
    }
  }
}

// The room is shown on the page only: the document, the text and its
// positions, what a copy carries and where a click lands stay as built.
TEST_F(TStudyMarksTest, TheRoomIsInTheViewOnlyAndGoesWithTheMark) {
  Open();
  std::string document = Bible().SaveToStream();
  QString text = Bible().Text();
  std::map<QString, QByteArray> copied = CopiedPage();
  qreal narrow = GapWidth(2);
  Keep([](TStudyStore& store) { store.AddBookmark({1, 1, 2}, "marked", ""); });
  Study().ShowChapter();
  EXPECT_GT(GapWidth(2), narrow + 3) << "the space after the number widened";
  EXPECT_EQ(GapWidth(3), narrow) << "an unmarked verse as built";
  EXPECT_EQ(Bible().SaveToStream(), document);
  EXPECT_EQ(Bible().Text(), text);
  EXPECT_EQ(CopiedPage(), copied);
  QRect box = Study().Marks->MarkerBox(2);
  QTest::mouseClick(Bible().viewport(), Qt::LeftButton, {}, box.center());
  EXPECT_EQ(ActiveVerse.Verse, 2) << "a click on the marker is in its verse";
  int start = 0, end = 0;
  Bible().GetSel(start, end);
  EXPECT_EQ(start, Paragraph(2).position());
  Keep([](TStudyStore& store) {
    store.Remove(TStudyKind::Bookmark, store.Entries().Entries.front().Id);
  });
  Study().ShowChapter();
  EXPECT_EQ(GapWidth(2), narrow) << "the room goes with the marker";
}

// A chapter longer than the view, read far down; its verses end near the
// end of a line, each a little longer than the last.
class TStudyMarksLongChapterTest : public TStudyMarksTest {
 protected:
  void SetUp() override {
    TStudyMarksTest::SetUp();
    std::string text = "#name\tStudy\r\n";
    for (int verse = 1; verse <= 80; ++verse)
      text += "1\t1\t" + std::to_string(verse) + "\tWords that fill most of a line of the page " +
              "as it is shown in this window, and then" + std::string(verse / 2, 'o') + "n\r\n";
    home.WriteModule("study.txt", text);
  }
};

// Markers made above the view widen lines there, some of which wrap anew,
// and again at another zoom: the paragraph at the top of the view stays
// where it was.
TEST_F(TStudyMarksLongChapterTest, MarkersAboveTheViewKeepThePlaceRead) {
  Open();
  Bible().ScrollParagraphTo({60, 0});
  TSuperRichEdit::TScrollPlace top = Bible().ParagraphAtTop();
  ASSERT_EQ(top.Paragraph, 60);
  qreal height = Bible().document()->size().height();
  Keep([](TStudyStore& store) {
    for (int verse = 1; verse <= 60; ++verse) store.AddBookmark({1, 1, verse}, "above", "");
  });
  Study().ShowChapter();
  EXPECT_GT(GapWidth(30), GapWidth(70) + 3);
  ASSERT_GT(Bible().document()->size().height(), height) << "some lines wrapped anew";
  EXPECT_EQ(Bible().ParagraphAtTop().Paragraph, top.Paragraph);
  EXPECT_EQ(Bible().ParagraphAtTop().Offset, top.Offset);
  Windows.MainForm->findChild<TZoom*>()->ZoomTo(200);
  EXPECT_GT(GapWidth(30), GapWidth(70) + 6) << "the room measured again at the new size";
  EXPECT_EQ(Bible().ParagraphAtTop().Paragraph, top.Paragraph) << "through a zoom";
  EXPECT_EQ(Bible().ParagraphAtTop().Offset, top.Offset) << "through a zoom";
}

}  // namespace
}  // namespace solvane::test
