// The Search command from the keyboard to the results, and a press on a
// result's reference that opens its verse on the Bible page.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <array>
#include <iterator>
#include <utility>

#include "BrokenVerses.h"
#include "CaretPlaces.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/Utf8.h"
#include "search/SearchForm.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// The tests count on these words: "earth" is in two verses, "formed" in one, "Jesus" in two and
// "the" in five of the six. Verse 2:7 directly follows 2:1, so its line index is 1 and not 6. A
// changed verse can shift several expectations.
constexpr char kModule[] =
    "#name\tKing James\r\n"
    "1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n"
    "1\t1\t2\tAnd the earth was without form.\r\n"
    "1\t2\t1\tThus the heavens were finished.\r\n"
    "1\t2\t7\tAnd the LORD God formed man.\r\n"
    "40\t1\t1\tThe book of the generation of Jesus Christ.\r\n"
    "40\t3\t16\tAnd Jesus, when he was baptized, went up straightway.\r\n";

class SearchTest : public TWindowTest {
 protected:
  // Hides the fixture's StartShown so that the module is written before the window starts. A test
  // that wants no module has to call Start instead.
  TMainForm& StartShown(const char* module = kModule) {
    home.WriteModule("kjv.txt", module);
    return TWindowTest::StartShown();
  }

  // Ctrl+F, the query typed into the dialog, and Search.
  void Search(const QString& query) {
    // The query is captured by value because the hook stays in the dialogs after this call
    // returns. It runs while the form is shown, and RunModal then reports Accepted unless a test
    // has queued another result.
    dialogs->OnModal = [query](QDialog& form) {
      auto* edit = form.findChild<QLineEdit*>("Edit");
      edit->clear();
      QTest::keyClicks(edit, query);
    };
    QTest::keyClick(Windows.MainForm, Qt::Key_F, Qt::ControlModifier);
  }

  // A press on the reference of the result entry at `paragraph`.
  void PressReference(int paragraph, Qt::MouseButton button = Qt::LeftButton) {
    // The paragraph is a text block number, and blank blocks between results count too: the second
    // of two one-block results is at 2. Three characters in lies well inside a reference such as
    // "Genesis 1:1". The pointer is moved there before the press, as a real mouse would be.
    auto& results = Control<TSuperRichEdit>("RichEditSearch");
    QTextCursor cursor(results.document()->findBlockByNumber(paragraph));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    QPoint point = results.cursorRect(cursor).center();
    QTest::mouseMove(results.viewport(), point);
    QTest::mousePress(results.viewport(), button, {}, point);
    QTest::mouseRelease(results.viewport(), button, {}, point);
  }

  QString Panel(int index) {
    return Control<QLabel>(("StatusPanel" + std::to_string(index)).c_str()).text();
  }
  // The list must have a current row, since the item is read directly.
  QString Selected(const char* list) { return Control<QListWidget>(list).currentItem()->text(); }
  int Page() { return Control<QTabWidget>("PageControl").currentIndex(); }
};

TEST_F(SearchTest, CtrlFSearchesAndShowsTheResultsOnTheSearchPage) {
  StartShown();
  Search("earth");
  EXPECT_EQ(dialogs->ModalForms, QStringList({"SearchForm"}));
  EXPECT_EQ(Page(), kSearchPage);
  EXPECT_EQ(Panel(2), " 2 verses found");
  auto& results = Control<TSuperRichEdit>("RichEditSearch");
  EXPECT_TRUE(results.hasFocus());
  // An empty paragraph parts two results, hence the two returns in a row.
  EXPECT_TRUE(results.Text().startsWith(
      "Genesis 1:1 In the beginning God created the heaven and the earth.\r\r"
      "Genesis 1:2 And the earth was without form."));
  // The Bible page and the place being read stay as they were.
  EXPECT_EQ(ActiveVerse.Book, 1);
  EXPECT_TRUE(Control<TSuperRichEdit>("RichEditBible").Text().startsWith(" 1 In the beginning"));
}

TEST_F(SearchTest, TheDialogOpensInTheModulesFontAndCancelSearchesNothing) {
  home.WriteUnitsIni("[Kjv.txt]\r\nDefaultFont=0\r\nFontName=Liberation Serif\r\nFontSize=14\r\n");
  StartShown();
  // Queued before the search because RunModal takes its result from the queue after the hook has
  // typed the query. The dialog is thus cancelled with a query in it, and the empty panel shows
  // that it was not run.
  dialogs->ModalResults = {QDialog::Rejected};
  Search("earth");
  EXPECT_EQ(Windows.SearchForm->Edit->font().family(), "Liberation Serif");
  EXPECT_EQ(Page(), kBiblePage);
  EXPECT_EQ(Panel(2), "");
}

TEST_F(SearchTest, WithoutModulesCtrlFOpensNothing) {
  // Start is called directly because this class's StartShown would write a module. The window
  // still has to be shown by hand to receive the key.
  TMainForm& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  Search("earth");
  EXPECT_TRUE(dialogs->ModalForms.isEmpty());
}

TEST_F(SearchTest, APressOnAReferenceOpensItsVerse) {
  StartShown();
  Search("formed");
  ASSERT_EQ(Panel(2), " 1 verses found");
  PressReference(0);
  EXPECT_EQ(Page(), kBiblePage);
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
            (std::array<uint8_t, 3>{1, 2, 7}));
  EXPECT_EQ(Selected("ListBoxBook"), "Genesis");
  EXPECT_EQ(Selected("ListBoxCh"), "2");
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  EXPECT_TRUE(bible.Text().startsWith(" 1 Thus the heavens"));
  int start = 0, end = 0;
  bible.GetSel(start, end);
  // Verse 7 is the second line of chapter 2, so its index from 0 is 1. The selection is one
  // character long, the space that opens the line.
  EXPECT_EQ(bible.LineFromChar(start), 1) << "the line of verse 7";
  EXPECT_EQ(end - start, 1);
}

// The results' own cursor: a new search marks the first, Up and Down move
// the mark whole entry by entry, and Enter opens the one marked as a press
// on its reference does. A press marks the entry it opens.
TEST_F(SearchTest, UpAndDownMarkAResultAndEnterOpensIt) {
  StartShown();
  Search("the");
  auto& results = Control<TSuperRichEdit>("RichEditSearch");
  ASSERT_EQ(results.EntryStarts.size(), 5u);
  // The bounds of an entry's text without its paragraph end: the start of the next paragraph less
  // one. The first entry has 66 characters, so the blank paragraph after it starts at 67 and the
  // pair is 0 and 66.
  auto entry = [&](int index) {
    int first = results.LineIndex(results.EntryStarts[index].Paragraph);
    return std::make_pair(first, results.LineIndex(results.EntryStarts[index].Paragraph + 1) - 1);
  };
  auto marked = [&] { return MarkedText(results); };
  EXPECT_EQ(marked(), entry(0));
  // Each row goes on from the mark the row before left. Up on the first entry stays there, End and
  // Home go to entries 4 and 0, and the last row leaves entry 2, Genesis 2:1, for Enter to open.
  const struct {
    Qt::Key Key;
    int Entry;
  } moves[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_End, 4},
               {Qt::Key_Up, 3}, {Qt::Key_Home, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}};
  for (const auto& move : moves) {
    QTest::keyClick(&results, move.Key);
    EXPECT_EQ(marked(), entry(move.Entry)) << "key " << move.Key;
    // The mark is not the selection: the caret stands at the start of the marked entry with
    // nothing selected.
    EXPECT_EQ(SelectionOf(results),
              std::make_pair(entry(move.Entry).first, entry(move.Entry).first))
        << "key " << move.Key;
  }
  EXPECT_EQ(Page(), kSearchPage) << "the keys only move the mark";
  QTest::keyClick(&results, Qt::Key_Return);
  EXPECT_EQ(Page(), kBiblePage);
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
            (std::array<uint8_t, 3>{1, 2, 1}));
  EXPECT_EQ(Selected("ListBoxCh"), "2");
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").SelText(), " ");

  Control<QTabWidget>("PageControl").setCurrentIndex(kSearchPage);
  QTest::mouseMove(results.viewport(), QPoint(200, 200));
  PressReference(results.EntryStarts[3].Paragraph);
  EXPECT_EQ(ActiveVerse.Verse, 7);
  EXPECT_EQ(marked(), entry(3));
  // The mark outlives the visit to the Bible page, so Down goes from entry 3 to entry 4, Matthew
  // 1:1. Enter on the keypad has to work like Return.
  Control<QTabWidget>("PageControl").setCurrentIndex(kSearchPage);
  QTest::keyClick(&results, Qt::Key_Down);
  QTest::keyClick(&results, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
            (std::array<uint8_t, 3>{40, 1, 1}));
}

TEST_F(SearchTest, AReferenceTheFilterHidesSwitchesItToAllAndARightPressJumpsToo) {
  StartShown();
  Control<QRadioButton>("RadioButtonOT").click();
  // Of books 1 and 40 only Genesis passes the filter. The search below still finds both verses of
  // Matthew, so the filter limits the list and not the search.
  ASSERT_EQ(Control<QListWidget>("ListBoxBook").count(), 1);
  Search("Jesus");
  ASSERT_EQ(Panel(2), " 2 verses found");
  PressReference(2, Qt::RightButton);
  Control<QMenu>("PopupMenu").close();
  EXPECT_TRUE(Control<QRadioButton>("RadioButtonALL").isChecked());
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
            (std::array<uint8_t, 3>{40, 3, 16}));
  EXPECT_EQ(Selected("ListBoxBook"), "Matthew");
  EXPECT_EQ(Selected("ListBoxCh"), "3");
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").SelText(), " ");
}

TEST_F(SearchTest, APressOnTheTextOfAResultJumpsNowhere) {
  StartShown();
  Search("earth");
  auto& results = Control<TSuperRichEdit>("RichEditSearch");
  // The end of the first block lies in the verse's text, past the reference. Verse 1 is where the
  // window started, so an unchanged place means no jump.
  QTextCursor cursor(results.document()->findBlockByNumber(0));
  cursor.movePosition(QTextCursor::EndOfBlock);
  QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, results.cursorRect(cursor).center());
  EXPECT_EQ(Page(), kSearchPage);
  EXPECT_EQ(ActiveVerse.Verse, 1);
}

// Each entry starts where the window shows its reference.
TEST_F(SearchTest, EachEntryStartNamesTheTextBlockItsReferenceOpens) {
  StartShown(kBrokenVerses);
  Search("word");
  auto& results = Control<TSuperRichEdit>("RichEditSearch");
  ASSERT_EQ(results.EntryStarts.size(), std::size(kBrokenVerseFields));
  int block = 0;
  for (size_t i = 0; i < results.EntryStarts.size(); ++i) {
    const TEntryStart& entry = results.EntryStarts[i];
    EXPECT_EQ(entry.Reference, u"Genesis 1:" + DecodeUtf8(kBrokenVerseFields[i]));
    // An entry takes as many blocks as its verse, given by the difference of two neighbours in
    // kBrokenVerseBlocks, and one more for the blank paragraph after it. A difference of 1 moves
    // the start on by 2, a difference of 2 by 3.
    if (i > 0) block += kBrokenVerseBlocks[i] - kBrokenVerseBlocks[i - 1] + 1;
    EXPECT_EQ(entry.Paragraph, block) << kBrokenVerseFields[i];
    QString opening = QString("Genesis 1:%1 word").arg(kBrokenVerseFields[i]);
    EXPECT_TRUE(results.LineText(block).startsWith(opening))
        << results.LineText(block).toStdString();
  }
}

// The jump selects the verse whose line opens with the number the
// reference reads as; with none the selection stays at the page's start.
TEST_F(SearchTest, AJumpSelectsTheVerseWhoseLineOpensWithTheNumberOfTheReference) {
  StartShown(kBrokenVerses);
  const struct {
    const char* Query;
    int Verse;
    int SelectedBlock;  // -1: nothing selected
  } jumps[] = {{"paragraph", 2, 1},
               {"separator", 4, 5},
               {"padded", 7, -1},
               {"number", 0, -1},
               {"large", 44, -1}};
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  for (const auto& jump : jumps) {
    Windows.MainForm->RunSearch(jump.Query);
    ASSERT_EQ(Panel(2), " 1 verses found") << jump.Query;
    // The pointer comes to the reference from elsewhere, so that it moves.
    QTest::mouseMove(Control<TSuperRichEdit>("RichEditSearch").viewport(), QPoint(200, 200));
    PressReference(0);
    EXPECT_EQ(Page(), kBiblePage) << jump.Query;
    EXPECT_EQ(ActiveVerse.Verse, jump.Verse) << jump.Query;
    // With no block expected, the pair is 0 and 0, a bare caret at the start of the page;
    // otherwise it covers the first character of the block.
    int first = jump.SelectedBlock < 0 ? 0 : bible.LineIndex(jump.SelectedBlock);
    int length = jump.SelectedBlock < 0 ? 0 : 1;
    int start = 0, end = 0;
    bible.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(first, first + length)) << jump.Query;
  }
}

// Results of an earlier module name a book the module now shown lacks.
TEST_F(SearchTest, AReferenceToABookTheModuleLacksShowsAnEmptyChapter) {
  home.WriteModule("ot.txt", "#name\tOld only\r\n1\t1\t1\tOnly the Old Testament.\r\n");
  StartShown();
  Search("Jesus");
  // The second item in the menu is the module with Genesis alone. The next check makes sure the
  // switch has set the filter to OT, so that the later change to ALL comes from the jump.
  Control<QMenu>("miBibles").actions().at(1)->trigger();
  ASSERT_TRUE(Control<QRadioButton>("RadioButtonOT").isChecked());
  Control<QTabWidget>("PageControl").setCurrentIndex(kSearchPage);
  PressReference(0);
  EXPECT_TRUE(Control<QRadioButton>("RadioButtonALL").isChecked());
  EXPECT_EQ(ActiveVerse.Book, 40);
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Text(), "");
  // The list has no row for book 40, so Genesis stays selected although ActiveVerse names book 40.
  EXPECT_EQ(Selected("ListBoxBook"), "Genesis");
}

}  // namespace
}  // namespace solvane::test
