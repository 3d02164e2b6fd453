// What is kept on verses, drawn over the Bible page: the wash of a highlight
// read from the pixels of the page in light and dark, the text readable on
// it, the markers of notes and bookmarks and their tooltips; the page's
// document stays as built, and the verse mark is drawn beside the washes.

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include "StudyTest.h"
#include "library/ActiveVerse.h"
#include "platform/QtText.h"
#include "richtext/Contrast.h"
#include "richtext/HighlightWash.h"
#include "study/StudyMarks.h"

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
  });
  Open();
  TStudyMarks& marks = *Study().Marks;
  EXPECT_TRUE(marks.MarkerBox(3).isEmpty());
  const struct {
    int Verse;
    const char* Tip;
  } cases[] = {{4, "Light before the sun"}, {5, "Read again"}};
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

}  // namespace
}  // namespace solvane::test
