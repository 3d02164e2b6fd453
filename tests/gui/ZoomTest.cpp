// Zoom of the reading pages: the keys, the menu and Ctrl with the wheel
// show them larger or smaller at the same place; the documents, and what is
// saved of them, keep their sizes; the level is kept in tools.ini.

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Book 43 with 120 verses, more than a page.
std::string Module() {
  // Each line ends in CR LF, as in the imported files, and holds book, chapter, verse and text
  // between tabs.
  std::string module = "#name\tKing James\r\n";
  for (int verse = 1; verse <= 120; ++verse)
    module += "43\t1\t" + std::to_string(verse) + "\tVerse " + std::to_string(verse) + ".\r\n";
  return module;
}

// Qt counts wheel turns in eighths of a degree, and 120 of them make one notch: 2 notches send
// 240, away from the reader, and -1 sends -120, towards the reader. sendEvent delivers at once, so
// the caller can check the result on the next line.
void TurnWheel(QWidget& page, int notches, Qt::KeyboardModifiers keys) {
  QPointF centre = QPointF(page.rect().center());
  QWheelEvent wheel(centre, page.mapToGlobal(centre), {}, {0, notches * 120}, Qt::NoButton, keys,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&page, &wheel);
}

class ZoomTest : public TWindowTest {
 protected:
  TSuperRichEdit& Page(const char* name = "RichEditBible") { return Control<TSuperRichEdit>(name); }
  // The size the first verse's text is shown in.
  double ShownSize() {
    // Zoom reaches the font sizes of the shown document itself, which is why they are read here
    // from the first piece of text in the block. What is saved has to be compared separately,
    // through SaveToStream.
    return Page()
        .document()
        ->findBlock(Page().LineIndex(1))
        .begin()
        .fragment()
        .charFormat()
        .fontPointSize();
  }
  void Key(Qt::Key key) { QTest::keyClick(Windows.MainForm, key, Qt::ControlModifier); }
  // The reader has clicked verse 50 and scrolled on a little.
  void ReadVerse50() {
    // The jump comes first so that verse 50 is in view and the click lands on its text. The extra
    // 30 on the scroll bar moves the page off the place the jump chose, so a zoom that merely
    // jumped to the active verse again could be told apart.
    ActiveVerse = {43, 1, 50};
    Windows.MainForm->GotoActiveVerse();
    QTest::mouseClick(Page().viewport(), Qt::LeftButton, {},
                      PointAt(Page(), Page().LineIndex(49) + 4));
    Page().verticalScrollBar()->setValue(Page().verticalScrollBar()->value() + 30);
  }
};

TEST_F(ZoomTest, KeysAndTheWheelZoomThePagesInStepsAtTheSamePlace) {
  const struct {
    const char* Way;
    // The pages are looked up when the function runs, not when the table is built, so each way
    // acts on the windows of its own round.
    std::function<void()> Zoom;
    double Expected;
  } ways[] = {
      {"Ctrl+plus", [this] { Key(Qt::Key_Plus); }, 1.1},
      {"Ctrl+= twice", [this] { Key(Qt::Key_Equal), Key(Qt::Key_Equal); }, 1.25},
      {"Ctrl+minus", [this] { Key(Qt::Key_Minus); }, 0.9},
      {"Ctrl+0 after Ctrl+plus", [this] { Key(Qt::Key_Plus), Key(Qt::Key_0); }, 1},
      {"the wheel away, two notches",
       [this] { TurnWheel(*Page().viewport(), 2, Qt::ControlModifier); }, 1.25},
      {"the wheel towards", [this] { TurnWheel(*Page().viewport(), -1, Qt::ControlModifier); },
       0.9},
      {"the menu's Zoom Out", [this] { Control<QAction>("ZoomOutCmd").trigger(); }, 0.9},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    home.WriteModule("kjv.txt", Module());
    StartShown();
    ReadVerse50();
    std::string saved = Page().SaveToStream();
    double size = ShownSize();
    int top = Page().ParagraphAtTop().Paragraph;
    // A page still at its start would keep its top paragraph under any zoom, so the check further
    // down needs a page that is well scrolled.
    ASSERT_GT(top, 40);
    way.Zoom();
    // One key or wheel turn over the Bible page sets the level of all three reading pages.
    for (const char* page : {"RichEditBible", "RichEditSearch", "RichEditCompare"})
      EXPECT_EQ(Page(page).Zoom(), way.Expected) << page;
    EXPECT_DOUBLE_EQ(ShownSize(), size * way.Expected);
    EXPECT_EQ(ActiveVerse.Verse, 50);
    EXPECT_EQ(Page().VerseHolding(SelectionOf(Page()).first)->Verse, 50);
    EXPECT_EQ(Page().ParagraphAtTop().Paragraph, top);
    EXPECT_EQ(Page().SaveToStream(), saved);
    // Each way must start from level 1 in new windows. The test framework runs the first SetUp and
    // the last TearDown; this pair separates the rounds between them.
    TearDown();
    SetUp();
  }
}

TEST_F(ZoomTest, TheWheelWithoutCtrlScrollsAndTheLevelsStopAtHalfAndFourTimes) {
  home.WriteModule("kjv.txt", Module());
  StartShown();
  TurnWheel(*Page().viewport(), -3, Qt::NoModifier);
  EXPECT_EQ(Page().Zoom(), 1);
  EXPECT_GT(Page().verticalScrollBar()->value(), 0);
  // Twenty presses are more than the steps to the limit, so the surplus ones must do nothing. The
  // second loop then goes the whole way from 4 to 0.5.
  for (int step = 0; step < 20; ++step) Key(Qt::Key_Plus);
  EXPECT_EQ(Page().Zoom(), 4);
  for (int step = 0; step < 20; ++step) Key(Qt::Key_Minus);
  EXPECT_EQ(Page().Zoom(), 0.5);
}

// The notes are the reader's own document: Ctrl with the wheel never
// changes the sizes they are saved with.
TEST_F(ZoomTest, CtrlAndTheWheelLeaveTheNotesSizes) {
  home.WriteModule("kjv.txt", Module());
  StartShown();
  auto& notes = Page("RichEditNotes");
  notes.LoadFromStream("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs30 My note.\\par}");
  // The notes are saved once before the wheel turns, so the comparison is between two outputs of
  // the same writer and not with the RTF typed above.
  std::string saved = notes.SaveToStream();
  TurnWheel(*notes.viewport(), 2, Qt::ControlModifier);
  EXPECT_EQ(notes.SaveToStream(), saved);
  EXPECT_EQ(Page().Zoom(), 1);
}

TEST_F(ZoomTest, TheLevelIsKeptFromOneRunToTheNext) {
  home.WriteModule("kjv.txt", Module());
  StartShown();
  double size = ShownSize();
  Key(Qt::Key_Plus);
  Key(Qt::Key_Plus);
  Windows.MainForm->close();
  // The level is stored in percent, 1.25 as 125. The line ends on both sides make sure that the
  // whole line matches.
  EXPECT_NE(ReadWholeFile(home.Path() + "tools.ini").find("\r\nZoom=125\r\n"), std::string::npos);
  // The windows and the library are let go before the second start, so the level can't come from
  // the old pages and has to be read from the file.
  DestroyWindows();
  LibraryRelease();
  StartShown();
  EXPECT_EQ(Page().Zoom(), 1.25);
  // The size was measured at level 1. A level applied twice on loading would give 1.25 * 1.25 =
  // 1.5625 times that size and fail here.
  EXPECT_DOUBLE_EQ(ShownSize(), size * 1.25);
}

}  // namespace
}  // namespace solvane::test
