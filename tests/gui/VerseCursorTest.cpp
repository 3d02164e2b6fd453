// The keyboard's cursor on the Bible page: the keys move the active verse,
// a mark over the page shows it without changing the page, and the verse
// reached stays in view. On the Search page the keys move between results
// and Enter opens the one marked.

#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "BrokenVerses.h"
#include "CaretPlaces.h"
#include "LongVerse.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

constexpr int kVerses = 60;

// Genesis 1 of short verses around a verse 12 that wraps over several lines,
// and a chapter 2 of one verse.
std::string LongChapter() {
  return ShortVersesAroundALongOne("Cursor", kVerses) + "1\t2\t1\tThe second chapter\r\n";
}

class TVerseCursorTest : public TWindowTest {
 protected:
  TSuperRichEdit& ShowChapter() {
    home.WriteModule("cursor.txt", LongChapter());
    StartShown();
    auto& bible = Control<TSuperRichEdit>("RichEditBible");
    bible.setFocus();
    return bible;
  }

  TSuperRichEdit& Bible() { return Control<TSuperRichEdit>("RichEditBible"); }

  // From the first position of the paragraph of verse `verse` to the last
  // of the verse's paragraphs: here every verse is one paragraph.
  std::pair<int, int> WholeVerse(int verse) {
    QTextBlock block = Bible().document()->findBlockByNumber(verse - 1);
    return {block.position(), block.position() + block.length() - 1};
  }

  // Whether the caret's place in front of `position` is in view.
  bool Shows(const TSuperRichEdit& page, int position) {
    QTextCursor at(page.document());
    at.setPosition(position);
    return page.viewport()->rect().contains(page.cursorRect(at));
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers shift = {}) {
    QTest::keyClick(&Bible(), key, shift);
  }
};

TEST_F(TVerseCursorTest, UpAndDownMoveTheActiveVerseAndTheMarkByOneWholeVerse) {
  TSuperRichEdit& bible = ShowChapter();
  ASSERT_EQ(ActiveVerse.Verse, 1);
  EXPECT_EQ(MarkedText(bible), WholeVerse(1)) << "a new chapter marks its first verse";
  const struct {
    Qt::Key Key;
    int Verse;
  } moves[] = {{Qt::Key_Up, 1},         {Qt::Key_Down, 2}, {Qt::Key_Down, 3},
               {Qt::Key_Up, 2},         {Qt::Key_Home, 1}, {Qt::Key_End, kVerses},
               {Qt::Key_Down, kVerses}, {Qt::Key_Home, 1}};
  for (const auto& move : moves) {
    Press(move.Key);
    EXPECT_EQ(ActiveVerse.Verse, move.Verse) << "key " << move.Key;
    EXPECT_EQ(MarkedText(bible), WholeVerse(move.Verse)) << "key " << move.Key;
    int first = WholeVerse(move.Verse).first;
    EXPECT_EQ(SelectionOf(bible), std::make_pair(first, first)) << "key " << move.Key;
    EXPECT_TRUE(Shows(bible, first)) << "key " << move.Key;
    EXPECT_EQ(bible.cursorWidth(), 0) << "the page shows no caret";
  }
  EXPECT_TRUE(bible.hasFocus());
}

// The verse reached shows whole, its last line too, as far as the screen
// holds it from its first line.
TEST_F(TVerseCursorTest, AVerseReachedFromAboveShowsWhole) {
  TSuperRichEdit& bible = ShowChapter();
  bible.setFixedHeight(bible.cursorRect().height() * 10);
  QTest::qWait(0);
  for (int verse = 1; verse < kLongVerse; ++verse) Press(Qt::Key_Down);
  ASSERT_EQ(ActiveVerse.Verse, kLongVerse);
  auto [first, end] = WholeVerse(kLongVerse);
  EXPECT_TRUE(Shows(bible, first));
  EXPECT_TRUE(Shows(bible, end));
}

// A screen of verses: the verse reached lies a viewport's height from the
// one left, and shows where that one showed.
TEST_F(TVerseCursorTest, PageKeysMoveByAScreenOfVerses) {
  TSuperRichEdit& bible = ShowChapter();
  QScrollBar& bar = *bible.verticalScrollBar();
  const int screen = bible.viewport()->height();
  auto top = [&](int verse) {
    QTextCursor at(bible.document());
    at.setPosition(WholeVerse(verse).first);
    return bible.cursorRect(at).top() + bar.value();
  };
  Press(Qt::Key_PageDown);
  const int reached = ActiveVerse.Verse;
  ASSERT_GT(reached, kLongVerse);
  EXPECT_LE(top(reached - 1), top(1) + screen);
  EXPECT_GE(top(reached + 1), top(1) + screen);
  EXPECT_EQ(bar.value(), screen) << "scrolled by the screen";
  EXPECT_EQ(MarkedText(bible), WholeVerse(reached));
  Press(Qt::Key_PageUp);
  EXPECT_EQ(ActiveVerse.Verse, 1);
  EXPECT_EQ(bar.value(), 0);
  for (int page = 0; page < 10; ++page) Press(Qt::Key_PageDown);
  EXPECT_EQ(ActiveVerse.Verse, kVerses) << "the last verse stops the cursor";
  EXPECT_TRUE(Shows(bible, WholeVerse(kVerses).first));
}

// Shift grows the selection by whole verses from the verse where it began,
// and a move without Shift starts again from the verse reached.
TEST_F(TVerseCursorTest, ShiftUpAndDownSelectWholeVersesFromWhereTheyBegan) {
  TSuperRichEdit& bible = ShowChapter();
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Shift;
    std::pair<int, int> Selection;
    int Caret;
    int Verse;
  } moves[] = {
      {Qt::Key_Down,
       Qt::ShiftModifier,
       {WholeVerse(3).first, WholeVerse(4).second},
       WholeVerse(4).second,
       4},
      {Qt::Key_Down,
       Qt::ShiftModifier,
       {WholeVerse(3).first, WholeVerse(5).second},
       WholeVerse(5).second,
       5},
      {Qt::Key_Up,
       Qt::ShiftModifier,
       {WholeVerse(3).first, WholeVerse(4).second},
       WholeVerse(4).second,
       4},
      {Qt::Key_Up,
       Qt::ShiftModifier,
       {WholeVerse(3).first, WholeVerse(3).first},
       WholeVerse(3).first,
       3},
      {Qt::Key_Up,
       Qt::ShiftModifier,
       {WholeVerse(2).first, WholeVerse(3).second},
       WholeVerse(2).first,
       2},
      {Qt::Key_Down, {}, {WholeVerse(3).first, WholeVerse(3).first}, WholeVerse(3).first, 3},
      {Qt::Key_Down,
       Qt::ShiftModifier,
       {WholeVerse(3).first, WholeVerse(4).second},
       WholeVerse(4).second,
       4},
  };
  for (size_t i = 0; i < std::size(moves); ++i) {
    Press(moves[i].Key, moves[i].Shift);
    EXPECT_EQ(SelectionOf(bible), moves[i].Selection) << "move " << i;
    EXPECT_EQ(bible.textCursor().position(), moves[i].Caret) << "move " << i;
    EXPECT_EQ(ActiveVerse.Verse, moves[i].Verse) << "move " << i;
    EXPECT_EQ(MarkedText(bible), WholeVerse(moves[i].Verse)) << "move " << i;
  }
}

// The cursor steps by the verses the library built, whatever paragraphs
// their text makes: a verse of several paragraphs is one step, and marked
// whole. Each step reads the verse's number as a click in it does.
TEST_F(TVerseCursorTest, ADownStepsOverAWholeVerseOfSeveralParagraphs) {
  home.WriteModule("broken.txt", kBrokenVerses);
  StartShown();
  TSuperRichEdit& bible = Bible();
  bible.setFocus();
  QTextDocument& page = *bible.document();
  const int verses[] = {1, 2, 3, 4, 5, 7, 0, 44};
  for (size_t i = 0; i < std::size(verses); ++i) {
    if (i > 0) Press(Qt::Key_Down);
    QTextBlock first = page.findBlockByNumber(kBrokenVerseBlocks[i]);
    QTextBlock last = i + 1 < std::size(verses)
                          ? page.findBlockByNumber(kBrokenVerseBlocks[i + 1]).previous()
                          : page.lastBlock();
    EXPECT_EQ(ActiveVerse.Verse, verses[i]) << kBrokenVerseFields[i];
    EXPECT_EQ(SelectionOf(bible), std::make_pair(first.position(), first.position()))
        << kBrokenVerseFields[i];
    EXPECT_EQ(MarkedText(bible),
              std::make_pair(first.position(), last.position() + last.length() - 1))
        << kBrokenVerseFields[i];
  }
}

// Of two verses that read as the same number, the one clicked is marked,
// and the keys go on from it.
TEST_F(TVerseCursorTest, OfTwoVersesOfOneNumberTheOneClickedIsMarked) {
  home.WriteModule("twice.txt",
                   "#name\tTwice\r\n1\t1\t1\tFirst\r\n1\t1\t2\tSecond\r\n"
                   "1\t1\t2\tSecond again\r\n1\t1\t3\tThird\r\n");
  StartShown();
  TSuperRichEdit& bible = Bible();
  QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, WholeVerse(3).first + 5));
  ASSERT_EQ(ActiveVerse.Verse, 2);
  EXPECT_EQ(MarkedText(bible), WholeVerse(3));
  Press(Qt::Key_Down);
  EXPECT_EQ(ActiveVerse.Verse, 3);
}

// The mark is drawn over the page: the page's document stays as the
// library built it.
TEST_F(TVerseCursorTest, TheMarkLeavesThePageAsItWasBuilt) {
  TSuperRichEdit& bible = ShowChapter();
  const std::string built = bible.SaveToStream();
  Press(Qt::Key_Down);
  Press(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(bible.SaveToStream(), built);
  EXPECT_FALSE(bible.document()->isUndoAvailable());
}

// A click, a chapter chosen in the list and a jump from a search result
// move the mark as the keys do, and the keys go on from there.
TEST_F(TVerseCursorTest, TheMarkFollowsTheActiveVerseWhereverItChanges) {
  TSuperRichEdit& bible = ShowChapter();
  QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, WholeVerse(5).first + 4));
  ASSERT_EQ(ActiveVerse.Verse, 5);
  EXPECT_EQ(MarkedText(bible), WholeVerse(5));
  Press(Qt::Key_Down);
  EXPECT_EQ(ActiveVerse.Verse, 6);

  auto& chapters = Control<QListWidget>("ListBoxCh");
  QTest::mouseClick(chapters.viewport(), Qt::LeftButton, {},
                    chapters.visualItemRect(chapters.item(1)).center());
  ASSERT_EQ(ActiveVerse.Chapter, 2);
  EXPECT_EQ(MarkedText(bible), WholeVerse(1));

  ActiveVerse = {1, 1, 30};
  Windows.MainForm->GotoActiveVerse();
  EXPECT_EQ(MarkedText(bible), WholeVerse(30));
  bible.setFocus();
  Press(Qt::Key_Up);
  EXPECT_EQ(ActiveVerse.Verse, 29);
}

// What a screen reader asks of the page after each move: the caret at the
// first character of the verse reached, and that verse's text around it.
// (The event that tells it the caret moved needs a desktop's accessibility
// bus; the end-to-end test hears it there.)
TEST_F(TVerseCursorTest, TheAccessibleTextOfThePageHasTheCaretAtTheVerseReached) {
  TSuperRichEdit& bible = ShowChapter();
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&bible);
  ASSERT_TRUE(page && page->textInterface());
  QAccessibleTextInterface& text = *page->textInterface();
  for (auto [key, verse] : {std::pair{Qt::Key_Down, 2}, {Qt::Key_End, kVerses}}) {
    Press(key);
    EXPECT_EQ(text.cursorPosition(), WholeVerse(verse).first) << "verse " << verse;
    int start = 0, end = 0;
    QString line =
        text.textAtOffset(text.cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_TRUE(line.startsWith(QString(" %1 Verse %1").arg(verse))) << line.toStdString();
  }
}

}  // namespace
}  // namespace solvane::test
