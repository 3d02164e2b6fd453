// Clicks on the pages of the main window: a left click in a verse of the
// Bible page makes it the active verse, a right click opens the pop-up menu.

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "BrokenVerses.h"
#include "CaretPlaces.h"
#include "LongVerse.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/pages/BiblePage.h"
#include "platform/LoadRtfIntoView.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

constexpr int kVerses = 13;

// Chapter 1 of book 1 with short verses around a verse 12 long enough to
// wrap over several lines of the narrow page.
std::string ChapterOne() { return ShortVersesAroundALongOne("Clicks", kVerses); }

class TVerseClickTest : public TWindowTest {
 protected:
  // The window shows chapter 1 of book 1 on its Bible page.
  TSuperRichEdit& ShowChapter() {
    home.WriteModule("clicks.txt", ChapterOne());
    TMainForm& form = Start();
    auto& bible = Control<TSuperRichEdit>("RichEditBible");
    LoadRtfIntoView(BuildBiblePage(1, 1).Document, bible, "Genesis 1");
    bible.setFixedWidth(240);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return bible;
  }
};

TEST_F(TVerseClickTest, ALeftClickAnywhereInAVerseMakesItActiveAndSelectsItsFirstSpace) {
  TSuperRichEdit& bible = ShowChapter();
  EXPECT_EQ(bible.cursorWidth(), 0) << "the page shows no caret";
  const int verse12 = bible.LineIndex(kLongVerse - 1);
  ASSERT_TRUE(bible.LineText(kLongVerse - 1).startsWith(" 12 Verse 12 and more"));
  const int verse12End = verse12 + static_cast<int>(bible.LineText(kLongVerse - 1).size());
  ASSERT_GT(PointAt(bible, verse12End - 3).y(), PointAt(bible, verse12).y()) << "no wrap";
  const struct {
    const char* Place;
    int Position;
    int Verse;
    int ParagraphStart;
  } clicks[] = {
      {"on the number, between its digits", verse12 + 2, 12, verse12},
      {"in the text", verse12 + 8, 12, verse12},
      {"on a wrapped line", verse12End - 3, 12, verse12},
      {"at the first position of the page", 0, 1, 0},
  };
  std::vector<std::pair<int, int>> reported;
  bible.OnSelectionChange = [&] { reported.push_back(SelectionOf(bible)); };
  for (const auto& click : clicks) {
    ActiveVerse.Verse = 0;
    reported.clear();
    QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, click.Position));
    EXPECT_EQ(ActiveVerse.Verse, click.Verse) << click.Place;
    auto firstSpace = std::make_pair(click.ParagraphStart, click.ParagraphStart + 1);
    EXPECT_EQ(SelectionOf(bible), firstSpace) << click.Place;
    EXPECT_EQ(bible.cursorWidth(), 0) << click.Place;
    // The caret where the press put it, then the verse's first space: the
    // steps of the search for the number are not reported.
    ASSERT_FALSE(reported.empty()) << click.Place;
    EXPECT_LE(reported.size(), 2u) << click.Place;
    EXPECT_EQ(reported.back(), firstSpace) << click.Place;
  }
}

// A click in any paragraph of a verse reads its number field: one that is
// no number reads as 0, and 300 is kept in a byte as 44.
TEST_F(TVerseClickTest, AClickInAnyParagraphOfAVerseReadsTheNumberItsPageShows) {
  home.WriteModule("broken.txt", kBrokenVerses);
  StartShown();
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  ASSERT_EQ(bible.LineCount(), 11);
  const struct {
    int Block;
    int Verse;
    int VerseBlock;
  } clicks[] = {{0, 1, 0}, {2, 2, 1}, {4, 3, 3}, {6, 4, 5},
                {7, 5, 7}, {8, 7, 8}, {9, 0, 9}, {10, 44, 10}};
  for (const auto& click : clicks) {
    ActiveVerse.Verse = 99;
    int end = bible.LineIndex(click.Block) + static_cast<int>(bible.LineText(click.Block).size());
    QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, end - 1));
    EXPECT_EQ(ActiveVerse.Verse, click.Verse) << "block " << click.Block;
    int first = bible.LineIndex(click.VerseBlock);
    EXPECT_EQ(SelectionOf(bible), std::make_pair(first, first + 1)) << "block " << click.Block;
  }
}

// The library's count of paragraphs is the window's count of text blocks.
TEST_F(TVerseClickTest, EachVerseStartNamesTheTextBlockItsNumberOpens) {
  home.WriteModule("broken.txt", kBrokenVerses);
  StartShown();
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  ASSERT_EQ(bible.VerseStarts.size(), std::size(kBrokenVerseFields));
  for (size_t i = 0; i < bible.VerseStarts.size(); ++i) {
    int block = bible.VerseStarts[i].Paragraph;
    EXPECT_EQ(block, kBrokenVerseBlocks[i]) << kBrokenVerseFields[i];
    QString opening = QString(" %1 word").arg(kBrokenVerseFields[i]);
    EXPECT_TRUE(bible.LineText(block).startsWith(opening)) << bible.LineText(block).toStdString();
  }
}

TEST_F(TVerseClickTest, ADragThatSelectsTextLeavesTheActiveVerse) {
  TSuperRichEdit& bible = ShowChapter();
  const int verse12 = bible.LineIndex(kLongVerse - 1);
  ActiveVerse.Verse = 7;
  QTest::mousePress(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, verse12 + 8));
  QTest::mouseMove(bible.viewport(), PointAt(bible, verse12 + 20));
  QTest::mouseRelease(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, verse12 + 20));
  EXPECT_EQ(SelectionOf(bible), std::make_pair(verse12 + 8, verse12 + 20));
  EXPECT_EQ(ActiveVerse.Verse, 7);
}

// Every menu but the window's own that shows is counted and closed, so that
// a menu run modally cannot hold up the case.
class TForeignMenus : public QObject {
 public:
  explicit TForeignMenus(QMenu& own) : own_(own) { qApp->installEventFilter(this); }
  int Shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() == QEvent::Show && menu && menu != &own_) {
      ++Shown;
      QTimer::singleShot(0, menu, &QMenu::close);
    }
    return false;
  }

 private:
  QMenu& own_;
};

// The click comes through the window as the system delivers it, so that Qt
// makes its context menu event of the press too.
TEST_F(TVerseClickTest, ARightClickOnEveryPageOpensThePopupMenuAndLeavesTheVerse) {
  ShowChapter();
  TMainForm& form = *Windows.MainForm;
  auto& menu = Control<QMenu>("PopupMenu");
  TForeignMenus foreign(menu);
  const struct {
    TPage Page;
    const char* Edit;
  } pages[] = {{kBiblePage, "RichEditBible"},
               {kSearchPage, "RichEditSearch"},
               {kComparePage, "RichEditCompare"},
               {kNotesPage, "RichEditNotes"}};
  for (const auto& page : pages) {
    form.ShowPage(page.Page);
    auto& edit = Control<TSuperRichEdit>(page.Edit);
    ActiveVerse.Verse = 7;
    QPoint point = edit.viewport()->mapTo(&form, PointAt(edit, 0) + QPoint(30, 0));
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, point);
    EXPECT_TRUE(menu.isVisible()) << page.Edit;
    EXPECT_EQ(ActiveVerse.Verse, 7) << page.Edit;
    menu.close();
  }
  EXPECT_EQ(foreign.Shown, 0) << "another menu opened";
}

}  // namespace
}  // namespace solvane::test
