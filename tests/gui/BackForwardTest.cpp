// Back and forward as a reader works them: chapter and book clicks, a jump,
// a module chosen, then Alt+Left and Alt+Right, the mouse's own buttons and
// the lists of the two tool bar buttons; and the place each shows.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <string>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/History.h"
#include "view/PlaceHeading.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Drives the window with simulated clicks and key presses over a generated module, then compares
// the place it shows with a short text such as "Genesis 2:1". The fixture writes two modules
// before the window starts, and its helpers click list rows, press Alt with an arrow or pick from
// a button's list. The place is read back from the heading and the selection, not from the history
// itself, so the tests check what a reader sees. This function builds one module line: three
// numbers and the text, parted by tabs.
std::string Line(int book, int chapter, int verse, const std::string& text) {
  return std::to_string(book) + "\t" + std::to_string(chapter) + "\t" + std::to_string(verse) +
         "\t" + text + "\r\n";
}

// Genesis with 130 chapters of one verse but chapter 1, which has 100 verses
// long enough to scroll; Matthew 1; Mark 1.
std::string Module() {
  std::string module = "#name\tKing James\r\n";
  for (int verse = 1; verse <= 100; ++verse)
    module += Line(1, 1, verse, "Verse " + std::to_string(verse) + " of a page that scrolls.");
  // The history test selects rows up to 120, which needs at least 121 chapters.
  for (int chapter = 2; chapter <= 130; ++chapter) module += Line(1, chapter, 1, "Chapter text.");
  module += Line(40, 1, 1, "Matthew one.") + Line(41, 1, 1, "Mark one.");
  return module;
}

class BackForwardTest : public TWindowTest {
 protected:
  // Hides the base method of the same name so that both modules are on disk before the window
  // starts.
  TMainForm& StartShown() {
    home.WriteModule("kjv.txt", Module());
    home.WriteModule("other.txt", "#name\tOther\r\n" + Line(1, 1, 1, "Other one.") +
                                      Line(1, 2, 1, "Other two."));
    return TWindowTest::StartShown();
  }

  // Rows count from 0, so row 2 of the chapter list is chapter 3. The click goes to the viewport
  // because that is the widget that receives the mouse in a scrolling list, and the row must be in
  // view.
  void ClickItem(const char* list, int row) {
    auto& widget = Control<QListWidget>(list);
    QRect box = widget.visualItemRect(widget.item(row));
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, box.center());
  }

  // Alt+Left or Alt+Right where the keyboard is, as a reader presses them.
  void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Windows.MainForm, key, Qt::AltModifier);
  }

  // The place as the window shows it: the heading and the verse marked.
  std::string Shown() {
    std::string shown = Control<TPlaceHeading>("PlaceHeading").text().toStdString();
    auto& page = Control<TSuperRichEdit>("RichEditBible");
    // The start of the selection decides the verse. A page with no verse there reads as verse 0,
    // which no expected place contains.
    const TVerseStart* verse = page.VerseHolding(SelectionOf(page).first);
    return shown + ":" + std::to_string(verse ? verse->Verse : 0);
  }

  bool Enabled(const char* action) { return Control<QAction>(action).isEnabled(); }

  // Opens the button's list with a press on its arrow, and chooses the item
  // `steps` places away while the list shows.
  QStringList ChooseFromList(const char* button, int steps) {
    auto& tool = Control<QToolButton>(button);
    QStringList names;
    // Must be queued before the click below: the click does not return while the menu is open, so
    // the timer fires inside the menu's own event loop. That also keeps the captured locals alive.
    // If no menu opened, the list of names stays empty and the caller's comparison fails.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* item : menu->actions()) names.append(item->text());
      // Items are found by object name, so 2 steps looks for "Place2".
      QAction* item = menu->findChild<QAction*>(QString("Place%1").arg(steps));
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    });
    // Four pixels from the right edge falls on the arrow, not on the part that moves a single
    // place.
    QTest::mouseClick(&tool, Qt::LeftButton, {}, QPoint(tool.width() - 4, tool.height() / 2));
    return names;
  }
};

TEST_F(BackForwardTest, AltLeftAndAltRightMoveThroughTheChaptersClicked) {
  StartShown();
  EXPECT_FALSE(Enabled("BackCmd"));
  EXPECT_FALSE(Enabled("ForwardCmd"));
  // The window opens at Genesis 1, so these two clicks leave chapters 1 and 2 behind as places to
  // go back to.
  ClickItem("ListBoxCh", 1);
  ClickItem("ListBoxCh", 2);
  ASSERT_EQ(Shown(), "Genesis 3:1");
  Press(Qt::Key_Left);
  EXPECT_EQ(Shown(), "Genesis 2:1");
  EXPECT_EQ(Control<QListWidget>("ListBoxCh").currentRow(), 1);
  EXPECT_EQ(Windows.MainForm->windowTitle(), "Genesis 2 - King James - The Solvane Zedaz Idazo");
  Press(Qt::Key_Left);
  EXPECT_EQ(Shown(), "Genesis 1:1");
  EXPECT_FALSE(Enabled("BackCmd"));
  Press(Qt::Key_Right);
  EXPECT_EQ(Shown(), "Genesis 2:1");
  EXPECT_TRUE(Enabled("ForwardCmd"));
  // The same chapter again is no move; another drops the way forward.
  ClickItem("ListBoxCh", 1);
  // Genesis 3 is still ahead here, since row 1 was already current. The click on row 4 then opens
  // Genesis 5 and drops it.
  EXPECT_TRUE(Enabled("ForwardCmd"));
  ClickItem("ListBoxCh", 4);
  EXPECT_FALSE(Enabled("ForwardCmd"));
  Press(Qt::Key_Left);
  EXPECT_EQ(Shown(), "Genesis 2:1");
  Press(Qt::Key_Left);
  EXPECT_EQ(Shown(), "Genesis 1:1");
}

// Each move starts from Genesis 2, and Back returns there.
TEST_F(BackForwardTest, EveryKindOfMoveRecordsThePlaceItLeaves) {
  const struct {
    const char* Move;
    std::function<void()> Make;
    std::string Reached;
  } moves[] = {
      {"book click", [this] { ClickItem("ListBoxBook", 1); }, "Matthew 1:1"},
      {"testament button",
       [this] {
         auto& button = Control<QRadioButton>("RadioButtonNT");
         // A radio button reacts on its indicator and label, not on its full width, so the click
         // is aimed near the left edge.
         QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
       },
       "Matthew 1:1"},
      {"jump to a verse",
       [] {
         // The target is passed through the global ActiveVerse, which has to be set before the
         // jump is called.
         ActiveVerse = {1, 1, 30};
         Windows.MainForm->GotoActiveVerse();
       },
       "Genesis 1:30"},
      // The place left is opened in the module chosen.
      {"module chosen", [this] { Control<QMenu>("miBibles").actions().at(1)->trigger(); },
       "Genesis 1:1"},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.Move);
    StartShown();
    ClickItem("ListBoxCh", 1);
    move.Make();
    EXPECT_EQ(Shown(), move.Reached);
    Press(Qt::Key_Left);
    EXPECT_EQ(Shown(), "Genesis 2:1");
    Press(Qt::Key_Right);
    EXPECT_EQ(Shown(), move.Reached);
    // Ending and starting the fixture by hand gives each move a new window and history. In this
    // order the calls still pair up with the SetUp before the test and the TearDown after it.
    TearDown();
    SetUp();
  }
}

TEST_F(BackForwardTest, BackReturnsToTheVerseClickedAndShowsItInTheUpperPart) {
  StartShown();
  auto& page = Control<TSuperRichEdit>("RichEditBible");
  ActiveVerse = {1, 1, 30};
  Windows.MainForm->GotoActiveVerse();
  // Line indexes count from 0, so 31 is verse 32. The jump to verse 30 has brought it into view,
  // and the click lands four characters into it.
  int verse32 = page.LineIndex(31);
  QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, PointAt(page, verse32 + 4));
  ASSERT_EQ(Shown(), "Genesis 1:32");
  ClickItem("ListBoxCh", 1);
  Press(Qt::Key_Left);
  // Back gives the verse last clicked, 32, and not verse 30, where the jump had landed.
  EXPECT_EQ(Shown(), "Genesis 1:32");
  EXPECT_EQ(ActiveVerse.Verse, 32);
  int top = PointAt(page, verse32).y();
  EXPECT_GE(top, 0);
  EXPECT_LT(top, page.viewport()->height() / 3) << "in the upper part of the page";
}

TEST_F(BackForwardTest, TheMousesBackAndForwardButtonsMoveAnywhereInTheWindow) {
  StartShown();
  ClickItem("ListBoxCh", 1);
  auto& page = Control<TSuperRichEdit>("RichEditBible");
  QTest::mouseClick(page.viewport(), Qt::BackButton, {}, QPoint(20, 20));
  EXPECT_EQ(Shown(), "Genesis 1:1");
  auto& books = Control<QListWidget>("ListBoxBook");
  QTest::mouseClick(books.viewport(), Qt::ForwardButton, {}, QPoint(20, 5));
  EXPECT_EQ(Shown(), "Genesis 2:1");
  EXPECT_EQ(books.currentRow(), 0) << "the press chose no book";
}

TEST_F(BackForwardTest, TheButtonsListsNameThePlacesAndGoSeveralAtOnce) {
  StartShown();
  for (int row : {1, 2, 3}) ClickItem("ListBoxCh", row);
  // The nearest place comes first. With Genesis 4 on show, two steps back is Genesis 2, which
  // leaves chapters 3 and 4 for the forward list.
  EXPECT_EQ(ChooseFromList("ToolButtonBack", 2),
            QStringList({"Genesis 3:1", "Genesis 2:1", "Genesis 1:1"}));
  EXPECT_EQ(Shown(), "Genesis 2:1");
  EXPECT_EQ(ChooseFromList("ToolButtonForward", 2), QStringList({"Genesis 3:1", "Genesis 4:1"}));
  EXPECT_EQ(Shown(), "Genesis 4:1");
}

TEST_F(BackForwardTest, TheHistoryKeepsTheLastHundredPlaces) {
  StartShown();
  auto& chapters = Control<QListWidget>("ListBoxCh");
  // Rows are set directly because most of them are out of view for a click. The 120 moves leave
  // chapters 1 to 120 behind, of which the last hundred, 21 to 120, are kept.
  for (int row = 1; row <= 120; ++row) chapters.setCurrentRow(row);
  ASSERT_EQ(Shown(), "Genesis 121:1");
  for (size_t step = 0; step < THistory::kMaxPlaces; ++step) Control<QAction>("BackCmd").trigger();
  EXPECT_EQ(Shown(), "Genesis 21:1");
  // Chapters 1 to 20 have been dropped, so nothing is left before Genesis 21.
  EXPECT_FALSE(Enabled("BackCmd"));
}

}  // namespace
}  // namespace solvane::test
