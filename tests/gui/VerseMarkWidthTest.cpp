// The mark of the active verse washes the page's whole width on every line
// of the verse: one line or several, and the chapter's last verse, measured
// on the rendered page.

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <stdexcept>
#include <string>

#include "LongVerse.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

constexpr uint8_t kVerses = 30;

class TVerseMarkWidthTest : public TWindowTest {
 protected:
  TSuperRichEdit& Bible() { return Control<TSuperRichEdit>("RichEditBible"); }

  void Open(uint8_t chapter, uint8_t verse) {
    ActiveVerse = {1, chapter, verse};
    Windows.MainForm->GotoActiveVerse();
  }

  const TVerseStart& StartOf(int verse) {
    for (const TVerseStart& each : Bible().VerseStarts)
      if (each.Verse == verse) return each;
    throw std::out_of_range("no such verse on the page");
  }

  // The colour at the right end of the text's width, where no verse's text
  // reaches, on the line through `y`.
  QRgb RightEnd(const QImage& shot, int y) {
    QTextDocument& text = *Bible().document();
    qreal right = text.textWidth() - text.rootFrame()->frameFormat().rightMargin();
    return shot.pixel(static_cast<int>(right) - 2, y);
  }

  // Each line of the paragraph is washed to the right end, and once only in
  // its first space, where no letter is drawn.
  void ExpectEveryLineWashed(int paragraph, int linesAtLeast) {
    QImage shot = Bible().viewport()->grab().toImage();
    QTextBlock block = Bible().document()->findBlockByNumber(paragraph);
    QTextLayout& lines = *block.layout();
    EXPECT_GE(lines.lineCount(), linesAtLeast);
    QRgb wash = 0;
    for (int line = 0; line < lines.lineCount(); ++line) {
      QTextLine shown = lines.lineAt(line);
      QTextCursor start(block);
      start.setPosition(block.position() + shown.textStart());
      int y = Bible().cursorRect(start).center().y();
      if (line == 0) wash = RightEnd(shot, y);
      EXPECT_EQ(RightEnd(shot, y), wash) << "line " << line;
      qsizetype blank = block.text().indexOf(' ', shown.textStart() + 1);
      if (blank < 0 || blank >= shown.textStart() + shown.textLength() - 1) continue;
      QTextCursor space(block);
      space.setPosition(block.position() + static_cast<int>(blank));
      EXPECT_EQ(shot.pixel(Bible().cursorRect(space).left() + 2, y), wash) << "line " << line;
    }
    EXPECT_NE(wash, Bible().palette().color(QPalette::Base).rgb());
  }
};

TEST_F(TVerseMarkWidthTest, TheMarkSpansTheWidthOnEveryLineOfTheVerse) {
  home.WriteModule("cursor.txt", ShortVersesAroundALongOne("Cursor", kVerses) +
                                     "1\t2\t1\tVerse one of the second chapter\r\n");
  StartShown();
  const struct {
    const char* Verse;
    uint8_t Chapter, Number;
    int LinesAtLeast;
  } verses[] = {{"one line", 1, 5, 1},
                {"several lines", 1, kLongVerse, 3},
                {"the chapter's last", 1, kVerses, 1},
                {"a chapter's only verse", 2, 1, 1}};
  for (const auto& verse : verses) {
    SCOPED_TRACE(verse.Verse);
    Open(verse.Chapter, verse.Number);
    int paragraph = StartOf(verse.Number).Paragraph;
    ExpectEveryLineWashed(paragraph, verse.LinesAtLeast);
    if (verse.Number == kVerses || verse.Chapter > 1) continue;
    QImage shot = Bible().viewport()->grab().toImage();
    QTextBlock next = Bible().document()->findBlockByNumber(StartOf(verse.Number + 1).Paragraph);
    QTextCursor at(next);
    EXPECT_EQ(RightEnd(shot, Bible().cursorRect(at).center().y()),
              Bible().palette().color(QPalette::Base).rgb())
        << "the next verse is not washed";
  }
}

// The last verse of a chapter that wraps keeps its wash whole when the
// page is narrowed and its lines break elsewhere.
TEST_F(TVerseMarkWidthTest, ALastVerseOfSeveralLinesStaysWashedWhenItWrapsAgain) {
  std::string verse = "Verse";
  for (int word = 0; word < 60; ++word) verse += " and more";
  home.WriteModule("cursor.txt",
                   "#name\tCursor\r\n1\t1\t1\tVerse one\r\n1\t1\t2\t" + verse + "\r\n");
  TMainForm& form = StartShown();
  Open(1, 2);
  int paragraph = StartOf(2).Paragraph;
  QTextBlock block = Bible().document()->findBlockByNumber(paragraph);
  ASSERT_EQ(block, Bible().document()->lastBlock());
  ExpectEveryLineWashed(paragraph, 3);
  int lines = block.layout()->lineCount();
  form.resize(form.width() - 250, form.height());
  QCoreApplication::processEvents();
  ASSERT_GT(block.layout()->lineCount(), lines);
  ExpectEveryLineWashed(paragraph, lines + 1);
}

}  // namespace
}  // namespace solvane::test
