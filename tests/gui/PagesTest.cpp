// The one way the program changes the page, and the status panels that
// report on the notes.

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "WindowTest.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Checks that the format controls and the two status panels agree with the page shown and the
// state of the notes. ShowPage is the program's way to a page and a click on a tab the user's;
// both must leave the format controls enabled on the notes page alone. Some tests call the form's
// status methods themselves, while the others rely on keys and clicks to bring the panels up to
// date.
const char* const kFormatControls[] = {"FontName",         "FontSize",
                                       "UpDown1",          "ToolButtonBold",
                                       "ToolButtonItalic", "ToolButtonUnderline",
                                       "LeftAlign",        "CenterAlign",
                                       "RightAlign",       "ToolButtonBullets"};

using TPagesTest = TWindowTest;

TEST_F(TPagesTest, OnlyTheNotesPageEnablesTheFormatControls) {
  TMainForm& form = Start();
  auto& pages = Control<QTabWidget>("PageControl");
  // Connected after Start, so changes made while the window starts are not counted.
  QSignalSpy changes(&pages, &QTabWidget::currentChanged);
  // The notes page, 3, is entered and left twice, so the controls must switch both ways more than
  // once.
  for (int page : {3, 0, 1, 3, 2}) {
    form.ShowPage(page);
    EXPECT_EQ(pages.currentIndex(), page);
    for (const char* name : kFormatControls)
      EXPECT_EQ(Control(name).isEnabled(), page == 3) << name << " on page " << page;
  }
  EXPECT_EQ(changes.count(), 0) << "the program's own change raises no change event";
}

TEST_F(TPagesTest, TheCaretPanelShowsLineAndColumnOnTheNotesPageOnly) {
  TMainForm& form = Start();
  auto& notes = Control<TSuperRichEdit>("RichEditNotes");
  auto& panel = Control<QLabel>("StatusPanel0");
  form.ShowPage(3);
  form.RefreshNotesStatus();
  EXPECT_EQ(panel.text(), "Line:   1   Col:   1");
  notes.setPlainText("first\nsecond line");
  // "first" and its line break take positions 0 to 5, so 10 lies four characters into the second
  // line: column 5, as columns count from 1.
  notes.SetSel(10, 10);
  form.ShowCaretPosition();
  EXPECT_EQ(panel.text(), "Line:   2   Col:   5");
  form.ShowPage(0);
  form.RefreshNotesStatus();
  EXPECT_TRUE(panel.text().isEmpty());
}

// Where the caret goes is Qt's own moving by shown lines: Down and Up go one
// shown line, Home to the start of the line the caret is on.
TEST_F(TPagesTest, TheCaretPanelCountsTheLinesAWrappedParagraphShows) {
  TMainForm& form = StartShown();
  form.ShowPage(kNotesPage);
  auto& notes = Control<TSuperRichEdit>("RichEditNotes");
  auto& panel = Control<QLabel>("StatusPanel0");
  // Narrow enough for the long paragraph to wrap.
  notes.setFixedWidth(240);
  // Thirty times five characters is 150; trimming drops the last space and the "!" fills its
  // place.
  notes.setPlainText(QString("word ").repeated(30).trimmed() + "!\nend");
  ASSERT_EQ(notes.LineText(0).size(), 150);
  notes.setFocus();
  // Ctrl+Home from the end makes the caret really move; setPlainText left it at the start already.
  QTest::keyClick(&notes, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&notes, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(panel.text(), "Line:   1   Col:   1");
  QTest::keyClick(&notes, Qt::Key_Down);
  EXPECT_EQ(panel.text(), "Line:   2   Col:   1");
  int downs = 1;
  while (notes.textCursor().blockNumber() == 0 && downs < 150) {
    QTest::keyClick(&notes, Qt::Key_Down);
    ++downs;
  }
  ASSERT_GT(downs, 2) << "the paragraph wraps over three lines or more";
  QTest::keyClick(&notes, Qt::Key_End);
  EXPECT_EQ(panel.text(), QString::asprintf("Line: %3d   Col:   4", downs + 1));
  // Up returns to the paragraph's last shown line, number `downs`, and Home goes to the start of
  // that line, not of the paragraph.
  QTest::keyClick(&notes, Qt::Key_Up);
  QTest::keyClick(&notes, Qt::Key_Home);
  EXPECT_EQ(panel.text(), QString::asprintf("Line: %3d   Col:   1", downs));
}

TEST_F(TPagesTest, TheModifiedPanelFollowsTheNotesOnEveryPage) {
  TMainForm& form = Start();
  auto& notes = Control<TSuperRichEdit>("RichEditNotes");
  auto& panel = Control<QLabel>("StatusPanel1");
  form.ShowNotesModified();
  EXPECT_TRUE(panel.text().isEmpty());
  notes.setFocus();
  QTest::keyClicks(&notes, "amen");
  // Unlike the caret position, the mark must show away from the notes page too.
  for (int page : {0, 3}) {
    form.ShowPage(page);
    form.ShowNotesModified();
    EXPECT_EQ(panel.text(), "Modified") << page;
  }
}

TEST_F(TPagesTest, ClickingTheNotesTabEnablesTheFormatBarAndFocusesTheNotes) {
  TMainForm& form = Start();
  form.show();
  // A widget has the focus only in a window that is shown and active, and hasFocus is checked
  // below.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTabBar* tabs = Control<QTabWidget>("PageControl").tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kNotesPage).center());
  EXPECT_TRUE(Control("ToolButtonBold").isEnabled());
  EXPECT_TRUE(Control("RichEditNotes").hasFocus());
  // The test calls no status method here, so the click alone must have filled the panel.
  EXPECT_EQ(Control<QLabel>("StatusPanel0").text(), "Line:   1   Col:   1");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kBiblePage).center());
  EXPECT_FALSE(Control("ToolButtonBold").isEnabled());
  EXPECT_TRUE(Control("RichEditBible").hasFocus());
  EXPECT_TRUE(Control<QLabel>("StatusPanel0").text().isEmpty());
}

}  // namespace
}  // namespace solvane::test
