// The edit commands on each page, their enabled states, and Copy Special of
// the verses a selection of the Bible page touches.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "platform/LoadRtfIntoView.h"
#include "support/ExpectedRtf.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// John 1 and 3; the Bible page opens on chapter 1.
const char kModule[] =
    "#name\tJohn\r\n"
    "43\t1\t1\tIn the beginning\r\n"
    "43\t3\t15\tbefore\r\n"
    "43\t3\t16\tFor God so loved\r\n"
    "43\t3\t17\t[sent] not\r\n"
    "43\t3\t18\tbelieves\r\n"
    "43\t3\t19\tafter\r\n";

// Every expected Copy Special text starts with this and adds its own closing brace. RTF counts
// font sizes in half-points, so fs24 is the FontSize=12 that StartOnJohn3 writes to tools.ini, and
// Arial is its FontName. Change the settings there and these strings must change too.
const std::string kHeader = std::string(kExpectedFontTableStart) + "{\\f1 \\fcharset1 Arial;}\r\n" +
                            kExpectedColourTable + "\\f1\\cf1\\fs24\\ql\r\n";

// Copy Special of verses 16 to 18: one reference over the three.
const std::string kVerses16To18 = kHeader +
                                  "\\f1\\cf3 John 3:16-18\\par \r\n"
                                  "\\cf1 For God so loved\\i0\\par\r\n"
                                  "\\cf1 \\cf4\\i sent\\cf1\\i0  not\\i0\\par\r\n"
                                  "\\cf1 believes\\i0\\par\r\n}\r\n";

// The enabled states of the edit commands, in the order of the Edit menu.
struct TEditStates {
  // States and the table of cases fill these by position. All six are bool, so a changed order
  // still compiles and compares the wrong commands.
  bool Undo, Cut, Copy, Paste, Clear, Special;
  // Compares member by member, so one EXPECT_EQ checks all six commands at once.
  bool operator==(const TEditStates&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TEditStates. Without it a failed comparison would print raw bytes instead of named 0 and 1
// values.
void PrintTo(const TEditStates& s, std::ostream* os) {
  *os << "Undo " << s.Undo << " Cut " << s.Cut << " Copy " << s.Copy << " Paste " << s.Paste
      << " Clear " << s.Clear << " Special " << s.Special;
}

// Each test first starts the window, through Start or StartOnJohn3, and then works on its controls
// by their object names. Actions, tool buttons and pages are all fetched that way, so renaming a
// control breaks these tests at run time, not when they are compiled.
class TEditCommandsTest : public TWindowTest {
 protected:
  // The window shows John 3 on its Bible page; the other view pages hold
  // a line of text each, and the clipboard is empty.
  TMainForm& StartOnJohn3() {
    // Module and settings are written before Start, so that the window finds them as it comes up.
    home.WriteModule("john.txt", kModule);
    home.Write("tools.ini", "[Application]\r\nFontName=Arial\r\nFontSize=12\r\n");
    TMainForm& form = Start();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    // Key presses and the focus check of the Notes test need an active window, not just a visible
    // one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    auto& chapters = Control<QListWidget>("ListBoxCh");
    // Rows count from 0, so row 2 is chapter 3: chapter 2 has a row although the module holds no
    // verse of it. The item's rectangle is in viewport coordinates, so the click goes to the
    // viewport.
    QTest::mouseClick(chapters.viewport(), Qt::LeftButton, {},
                      chapters.visualItemRect(chapters.item(2)).center());
    // The table of enabled states selects one character on each of these pages, which an empty
    // page could not give.
    for (const char* page : {"RichEditSearch", "RichEditCompare"})
      LoadRtfIntoView("{\\rtf1 page text\\par}", Control<TSuperRichEdit>(page), "A page");
    // The clipboard is shared by the whole application, and text left by an earlier test would
    // enable Paste.
    QApplication::clipboard()->clear();
    return form;
  }

  bool Enabled(const char* action) { return Control<QAction>(action).isEnabled(); }

  // The calls stand in the order of the members of TEditStates, which are filled by position.
  TEditStates States() {
    return {Enabled("EditUndoCmd"),  Enabled("EditCutCmd"), Enabled("EditCopyCmd"),
            Enabled("EditPasteCmd"), Enabled("EditDelCmd"), Enabled("SpecialCmd")};
  }

  // Every tool button and menu item of a command shows the command's state.
  void ExpectClientsFollow(const char* when) {
    // Pairs each action with the controls that stand for it. The lists differ in length because
    // not every command has a button or a popup item: Clear has its Edit menu item alone, Copy has
    // three clients.
    const struct {
      const char* Action;
      std::vector<const char*> Clients;
    } commands[] = {
        {"EditUndoCmd", {"ToolButtonUndo", "miUndo"}},
        {"EditCutCmd", {"ToolButtonCut", "miCut", "pmCut"}},
        {"EditCopyCmd", {"ToolButtonCopy", "miCopy", "pmCopy"}},
        {"EditPasteCmd", {"ToolButtonPaste", "miPaste", "pmPaste"}},
        {"EditDelCmd", {"miClear"}},
        {"SpecialCmd", {"miSpecial", "pmSpecial"}},
    };
    // Clients are tool buttons as well as menu actions. Both have a Qt property called "enabled",
    // so one lookup as QObject serves for either kind.
    for (const auto& command : commands)
      for (const char* client : command.Clients)
        EXPECT_EQ(Control<QObject>(client).property("enabled").toBool(), Enabled(command.Action))
            << client << ", " << when;
  }

  // The names stand in the order of the page constants, which also serve as tab indexes. The index
  // is not checked, so it must be from 0 to 3.
  TSuperRichEdit& Page(int index) {
    static const char* const names[] = {"RichEditBible", "RichEditSearch", "RichEditCompare",
                                        "RichEditNotes"};
    return Control<TSuperRichEdit>(names[index]);
  }

  QStringList ClipboardFormats() { return QApplication::clipboard()->mimeData()->formats(); }
  // Gives the exact bytes. If the clipboard has no RTF the result is an empty string, so a
  // comparison fails without a crash.
  std::string ClipboardRtf() {
    return QApplication::clipboard()->mimeData()->data("text/rtf").toStdString();
  }
};

TEST_F(TEditCommandsTest, ThePopupMenuShowsTheImagesOfTheToolBar) {
  Start();
  const struct {
    const char* Item;
    const char* Button;  // whose image the item shows, or none
  } items[] = {{"pmCut", "ToolButtonCut"},
               {"pmCopy", "ToolButtonCopy"},
               {"pmPaste", "ToolButtonPaste"},
               {"pmSpecial", nullptr}};
  for (const auto& item : items) {
    const QIcon shown = Control<QAction>(item.Item).icon();
    // Checked before the keys are compared: a null QIcon has the cache key 0, so two missing
    // images would otherwise count as equal.
    ASSERT_EQ(shown.isNull(), !item.Button) << item.Item;
    if (item.Button) {
      // Copies of a QIcon share their cache key, so equal keys mean the item carries the button's
      // own image and not one that merely looks like it.
      EXPECT_EQ(shown.cacheKey(), Control<QToolButton>(item.Button).icon().cacheKey()) << item.Item;
    }
    // Qt can hide the icons of menu items, so having an icon does not yet mean that it is shown.
    EXPECT_TRUE(Control<QAction>(item.Item).isIconVisibleInMenu()) << item.Item;
  }
}

// The rows run in order on one window. Copy needs one character on the Search, Compare and Notes
// pages but two on the Bible page, where a click alone already selects one. Copy Special is
// enabled on the Bible page only, from one character on.
TEST_F(TEditCommandsTest, EnabledStatesFollowThePageTheSelectionAndTheClipboard) {
  TMainForm& form = StartOnJohn3();
  // The keys go straight to the Notes control while the Bible page is in front. The rows for the
  // other pages therefore also show that Undo stays off there although the notes have something to
  // undo.
  QTest::keyClicks(&Page(kNotesPage), "notes");  // something to undo
  const struct {
    const char* When;
    int Page;
    int SelectionLength;
    bool ClipboardHolds;
    TEditStates Expected;
  } cases[] = {
      {"Bible page, a caret", kBiblePage, 0, true, {false, false, false, false, false, false}},
      {"Bible page, a click's one character",
       kBiblePage,
       1,
       true,
       {false, false, false, false, false, true}},
      {"Bible page, two characters",
       kBiblePage,
       2,
       false,
       {false, false, true, false, false, true}},
      {"Search page, one character",
       kSearchPage,
       1,
       true,
       {false, false, true, false, false, false}},
      {"Compare page, a caret", kComparePage, 0, true, {false, false, false, false, false, false}},
      {"Compare page, one character",
       kComparePage,
       1,
       false,
       {false, false, true, false, false, false}},
      {"Notes page, a caret", kNotesPage, 0, false, {true, false, false, false, false, false}},
      {"Notes page, one character", kNotesPage, 1, false, {true, true, true, false, true, false}},
      {"Notes page, the clipboard full",
       kNotesPage,
       1,
       true,
       {true, true, true, true, true, false}},
      {"Bible page again, shown by the program",
       kBiblePage,
       2,
       true,
       {false, false, true, false, false, true}},
  };
  for (const auto& c : cases) {
    // Several rows of the view pages have a full clipboard, to show that Paste stays off there
    // whatever it holds.
    if (c.ClipboardHolds) QApplication::clipboard()->setText("held");
    else QApplication::clipboard()->clear();
    // The Bible page is shown by a call of the form and the others through the tab control, so the
    // states must follow either way of changing the page.
    if (c.Page == kBiblePage) form.ShowPage(c.Page);
    else Control<QTabWidget>("PageControl").setCurrentIndex(c.Page);
    // SetSel takes a start and an end. From 0 the end equals the length, and 0 to 0 leaves a
    // caret.
    Page(c.Page).SetSel(0, c.SelectionLength);
    EXPECT_EQ(States(), c.Expected) << c.When;
    ExpectClientsFollow(c.When);
  }
}

// A click selects the first character of the verse's paragraph: enough for
// Copy Special, which copies that verse, in its paragraph with the reference.
TEST_F(TEditCommandsTest, CopySpecialOfTheClickedVerse) {
  StartOnJohn3();
  TSuperRichEdit& bible = Page(kBiblePage);
  const int verse16 = bible.LineIndex(1);
  ASSERT_TRUE(bible.LineText(1).startsWith(" 16 For God"));
  // The number takes four characters, " 16 ", and "For " four more, so offset 8 is the G of God.
  // The click lands inside the verse, yet the selection must come out at the start of its
  // paragraph.
  QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, verse16 + 8));
  ASSERT_EQ(SelectionOf(bible), std::make_pair(verse16, verse16 + 1));
  ASSERT_TRUE(Enabled("SpecialCmd"));
  ASSERT_FALSE(Enabled("EditCopyCmd"));
  // A disabled QAction ignores trigger, so the assertion on SpecialCmd above keeps a disabled
  // command from showing up here as a wrong clipboard.
  Control<QAction>("pmSpecial").trigger();
  EXPECT_EQ(ClipboardFormats(), QStringList{"text/rtf"});
  // With one verse no paragraph ends after the reference: text and reference share a line. In
  // kVerses16To18 the reference is a paragraph of its own.
  EXPECT_EQ(ClipboardRtf(),
            kHeader + "\\f1\\cf3 John 3:16 \r\n\\cf1 For God so loved\\i0\\par\r\n}\r\n");
  EXPECT_EQ(SelectionOf(bible), std::make_pair(verse16, verse16 + 1));
}

// A selection from inside verse 16 to inside verse 18 copies the three
// verses, without numbers, under a reference of their own, and stays.
TEST_F(TEditCommandsTest, CopySpecialOfTheVersesASelectionTouches) {
  StartOnJohn3();
  TSuperRichEdit& bible = Page(kBiblePage);
  // Six characters in, past the four of the number, both ends fall inside a word: before the r of
  // "For" and before the l of "believes". Whole verses must be copied all the same.
  const std::pair<int, int> selection{bible.LineIndex(1) + 6, bible.LineIndex(3) + 6};
  bible.SetSel(selection.first, selection.second);
  Control<QAction>("miSpecial").trigger();
  EXPECT_EQ(ClipboardFormats(), QStringList{"text/rtf"});
  EXPECT_EQ(ClipboardRtf(), kVerses16To18);
  EXPECT_EQ(SelectionOf(bible), selection);
}

// From verse 15, where the cursor starts on a chapter without verse 1, down
// to 16, then Shift+Down twice: the verses 16 to 18 are copied.
TEST_F(TEditCommandsTest, CopySpecialOfTheVersesShiftAndTheArrowsSelect) {
  StartOnJohn3();
  TSuperRichEdit& bible = Page(kBiblePage);
  bible.setFocus();
  QTest::keyClick(&bible, Qt::Key_Down);
  QTest::keyClick(&bible, Qt::Key_Down);
  // Checked before Shift is held, because this is where the selection will be anchored. A wrong
  // start would otherwise look like a fault of the copy.
  ASSERT_EQ(ActiveVerse.Verse, 16);
  QTest::keyClick(&bible, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&bible, Qt::Key_Down, Qt::ShiftModifier);
  // The active verse follows the moving end of the selection while the anchor stays in verse 16.
  ASSERT_EQ(ActiveVerse.Verse, 18);
  Control<QAction>("miSpecial").trigger();
  EXPECT_EQ(ClipboardRtf(), kVerses16To18);
}

// The Notes page takes every command, from its keys, the tool bar and the
// Edit menu alike.
TEST_F(TEditCommandsTest, TheNotesPageCutsCopiesPastesUndoesClearsAndSelectsAll) {
  StartOnJohn3();
  Control<QTabWidget>("PageControl").setCurrentIndex(kNotesPage);
  TSuperRichEdit& notes = Page(kNotesPage);
  QTest::keyClicks(&notes, "one two");
  // Offsets 4 to 7 cover "two". The space before it stays, so four characters remain, which the
  // check after Ctrl+A counts.
  notes.SetSel(4, 7);
  QTest::keyClick(&notes, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(notes.Text(), "one ");
  EXPECT_EQ(QApplication::clipboard()->text(), "two");
  QTest::keyClick(&notes, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(notes.Text(), "one two");
  // One undo takes back the paste alone. Had it reached the cut as well, "two" would be back.
  QTest::keyClick(&notes, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(notes.Text(), "one ");
  QTest::keyClick(&notes, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(SelectionOf(notes), std::make_pair(0, 4));
  QTest::keyClick(&notes, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "one ");

  // From here the commands come from tool buttons and menu items. Cutting "one" out of "one "
  // leaves the single space that the next checks build on.
  notes.SetSel(0, 3);
  QTest::mouseClick(&Control<QToolButton>("ToolButtonCut"), Qt::LeftButton);
  EXPECT_EQ(notes.Text(), " ");
  EXPECT_EQ(QApplication::clipboard()->text(), "one");
  EXPECT_TRUE(ClipboardFormats().contains("text/rtf")) << "the control's formats carry RTF";
  QTest::mouseClick(&Control<QToolButton>("ToolButtonPaste"), Qt::LeftButton);
  EXPECT_EQ(notes.Text(), "one ");
  QTest::mouseClick(&Control<QToolButton>("ToolButtonUndo"), Qt::LeftButton);
  EXPECT_EQ(notes.Text(), " ");
  Control<QAction>("miSelectAll").trigger();
  EXPECT_EQ(SelectionOf(notes), std::make_pair(0, 1));
  // Clicks on three tool buttons came before this, and the page must still have the keyboard.
  EXPECT_TRUE(notes.hasFocus());
  // Clear does not touch the clipboard: the paste that follows still brings the "one" cut earlier.
  Control<QAction>("miClear").trigger();
  EXPECT_EQ(notes.Text(), "");
  Control<QAction>("pmPaste").trigger();
  EXPECT_EQ(notes.Text(), "one");
  notes.SetSel(0, 2);
  QTest::mouseClick(&Control<QToolButton>("ToolButtonCopy"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "on");
}

// The view pages copy and select all from their keys; the other keys
// change nothing there, nor does Ctrl+C copy the character a click selects.
TEST_F(TEditCommandsTest, AViewPageOnlyCopiesAndSelectsAll) {
  StartOnJohn3();
  TSuperRichEdit& bible = Page(kBiblePage);
  const QString text = bible.Text();
  bible.setFocus();
  // A marker: if it is still there after Ctrl+C, nothing was copied.
  QApplication::clipboard()->setText("held");
  QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, 5));
  ASSERT_EQ(bible.SelLength(), 1);
  QTest::keyClick(&bible, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "held");
  QTest::keyClick(&bible, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(SelectionOf(bible), std::make_pair(0, static_cast<int>(text.size())));
  QTest::keyClick(&bible, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(" 15 before"));
  // The whole page is still selected here, so a Cut or Delete that got through would empty it.
  // Delete is sent bare, the others with Ctrl.
  for (Qt::Key key : {Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Delete})
    QTest::keyClick(&bible, key, key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
  EXPECT_EQ(bible.Text(), text);
  // The same commands fired as actions, without the keys. They are disabled on this page and must
  // leave the text alone.
  Control<QAction>("EditCutCmd").trigger();
  Control<QAction>("EditDelCmd").trigger();
  EXPECT_EQ(bible.Text(), text);
}

}  // namespace
}  // namespace solvane::test
