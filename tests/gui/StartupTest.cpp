// The window as it starts, with and without modules, and its layout.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "WindowTest.h"
#include "library/Shelf.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

using TStartupTest = TWindowTest;

TEST_F(TStartupTest, WithoutModulesTheBiblePageWelcomesAndSearchIsOff) {
  Start();
  // The page's text is compared whole, with "\r" as the paragraph end. The home path is joined to
  // "Bibles" with nothing between, so it must end in a separator.
  QString expected = QString::fromStdString(
      "\r  WELCOME TO THE SOLVANE ZEDAZ IDAZO !\r\r  Please, perform the following steps :\r"
      "     1) Download bibles which you want from  https://solvane.example.org/zips/\r"
      "     2) Unzip it to  " +
      home.Path() + "Bibles  folder\r     3) Set code page and font if it's necessary");
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Text(), expected);
  for (const char* name : {"ToolButtonSearch", "ToolButtonOptions", "ToolButtonCompare"})
    EXPECT_FALSE(Control<QToolButton>(name).isEnabled()) << name;
  EXPECT_FALSE(Control<QGroupBox>("GroupBox").isEnabled());
  EXPECT_FALSE(Control<QAction>("miSearch").isEnabled());
  EXPECT_FALSE(Control<QAction>("miBibleOptions").isEnabled());
  // The menu's Compare stays enabled although the tool button ToolButtonCompare is disabled, so
  // the two cannot simply share one state.
  EXPECT_TRUE(Control<QAction>("miCompare").isEnabled());
  // The Special items are hidden, not just disabled, when there is no module.
  EXPECT_FALSE(Control<QAction>("miSpecial").isVisible());
  EXPECT_FALSE(Control<QAction>("pmSpecial").isVisible());
  EXPECT_TRUE(Control<QMenu>("miBibles").actions().isEmpty());
}

TEST_F(TStartupTest, WithModulesEverythingIsOnAndTheRememberedModuleIsCurrent) {
  AddModule("kjv.txt", "King James");
  AddModule("web.txt", "World English");
  // The remembered module is the second of the two written, so merely taking the first one would
  // fail this test.
  home.Write("tools.ini", "[Application]\r\nFileName=Web.txt\r\n");
  Start();
  // The file was written as web.txt, but the record is expected under the spelling with a capital,
  // as in tools.ini.
  EXPECT_EQ(CurrentBibleRecord().FileName, "Web.txt");
  EXPECT_TRUE(CurrentBibleRecord().Loaded);
  for (const char* name : {"ToolButtonSearch", "ToolButtonOptions", "ToolButtonCompare"})
    EXPECT_TRUE(Control<QToolButton>(name).isEnabled()) << name;
  EXPECT_TRUE(Control<QAction>("miSpecial").isVisible());
  EXPECT_TRUE(Control<TSuperRichEdit>("RichEditBible").Text().startsWith(" 1 In the beginning"));
  EXPECT_EQ(Windows.MainForm->windowTitle(), "Genesis 1 - World English - The Solvane Zedaz Idazo");
}

TEST_F(TStartupTest, TheViewPagesAreReadOnlyAndOnlyTheSearchPageFollowsLinks) {
  Start();
  // The notes page is the one page open to editing.
  const struct {
    const char* Name;
    bool ReadOnly;
    bool LinkMode;
  } pages[] = {{"RichEditBible", true, false},
               {"RichEditSearch", true, true},
               {"RichEditCompare", true, false},
               {"RichEditNotes", false, false}};
  for (const auto& page : pages) {
    auto& edit = Control<TSuperRichEdit>(page.Name);
    EXPECT_EQ(edit.isReadOnly(), page.ReadOnly) << page.Name;
    EXPECT_EQ(edit.LinkMode, page.LinkMode) << page.Name;
  }
}

TEST_F(TStartupTest, TheLeftPanelPlacesItsControlsByItsWidth) {
  // The width is read at startup, so the setting must be written before Start.
  home.Write("tools.ini", "[Application]\r\nSplitter=230\r\n");
  TMainForm& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(Control("PanelLeft").width(), 230);
  // The expected values belong to a panel 230 wide. The group box is 16 pixels narrower than the
  // panel, 214, and the three buttons stand 56 and 55 pixels apart, since positions are whole
  // pixels.
  EXPECT_EQ(Control("ListBoxBook").width(), 158);
  EXPECT_EQ(Control("ListBoxCh").x(), 173);
  EXPECT_EQ(Control("GroupBox").width(), 214);
  EXPECT_EQ(Control("RadioButtonOT").x(), 35);
  EXPECT_EQ(Control("RadioButtonNT").x(), 91);
  EXPECT_EQ(Control("RadioButtonALL").x(), 146);
}

TEST_F(TStartupTest, TheListsFillThePanelAboveTheTestamentButtons) {
  TMainForm& form = Start();
  form.resize(900, 600);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QWidget& panel = Control("PanelLeft");
  QWidget& group = Control("GroupBox");
  // The group box keeps 7 pixels clear below it. The lists give up 18 pixels besides the group's
  // height: those 7 and 11 more for the space above. In a panel 500 high with a group of 50, the
  // group starts at 443 and the lists are 432 high.
  EXPECT_EQ(group.y(), panel.height() - group.height() - 7);
  EXPECT_EQ(Control("ListBoxBook").height(), panel.height() - group.height() - 18);
  EXPECT_EQ(Control("ListBoxCh").height(), panel.height() - group.height() - 18);
}

// In a window wide enough; a narrower one keeps its pages their least width.
// The window's part and the format bar's share one tool bar, in one order.
TEST_F(TStartupTest, TheToolBarHoldsItsControlsInTheDesignedOrder) {
  Start();
  QStringList order;
  auto& bar = Control<QToolBar>("StandardToolBar");
  // A separator is written as a bar and a control by its object name, so the whole order is
  // compared as one string and a failure shows both orders in full.
  for (QAction* item : bar.actions())
    order.append(item->isSeparator() ? "|" : bar.widgetForAction(item)->objectName());
  EXPECT_EQ(order.join(' '),
            "ToolButtonNew ToolButtonOpen ToolButtonSave ToolButtonPrint | ToolButtonBack "
            "ToolButtonForward | ToolButtonSearch ToolButtonGoto | "
            "ToolButtonCut ToolButtonCopy ToolButtonPaste ToolButtonUndo | ToolButtonCompare "
            "ToolButtonOptions | FontName FontSize UpDown1 | ToolButtonBold ToolButtonItalic "
            "ToolButtonUnderline | LeftAlign CenterAlign RightAlign | ToolButtonBullets");
}

TEST_F(TStartupTest, TheListsFollowTheWindowsNewHeight) {
  TMainForm& form = StartShown();
  QWidget& panel = Control("PanelLeft");
  int before = panel.height();
  form.resize(form.width(), form.height() + 40);
  // The panel's new height may arrive only once events have been handled, so the test waits for
  // it; the positions below are read from the settled layout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel.height() == before + 40; }));
  QWidget& group = Control("GroupBox");
  EXPECT_EQ(group.y(), panel.height() - group.height() - 7);
  EXPECT_EQ(Control("ListBoxBook").height(), panel.height() - group.height() - 18);
  EXPECT_EQ(Control("ListBoxCh").height(), panel.height() - group.height() - 18);
}

TEST_F(TStartupTest, TheSplitterKeepsThePanelBetween136And499Pixels) {
  TMainForm& form = Start();
  form.resize(900, 600);
  // The values lie on both sides of each limit: 136 and 499 are accepted, 135 and 500 refused.
  const std::pair<int, bool> cases[] = {{135, false}, {136, true}, {499, true}, {500, false}};
  for (auto [size, expected] : cases) {
    // Starts as the opposite of the expected answer, so a handler that leaves the argument
    // untouched fails.
    bool accept = !expected;
    form.SplitterCanResize(size, accept);
    EXPECT_EQ(accept, expected) << size;
  }
  // The upper limit also depends on the window: at 700 wide a panel of 499 would leave 201 pixels,
  // which is refused although 499 passed at 900.
  form.resize(700, 600);
  bool accept = true;
  form.SplitterCanResize(499, accept);
  EXPECT_FALSE(accept) << "499 leaves a window 700 wide too little room for its pages";
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QWidget& splitter = Control("Splitter");
  QWidget& panel = Control("PanelLeft");
  int start = panel.width();
  QTest::mousePress(&splitter, Qt::LeftButton, {}, QPoint(1, 50));
  // The press was at x 1, so moving to 101 asks for a panel 100 pixels wider.
  QTest::mouseMove(&splitter, QPoint(1 + 100, 50));
  EXPECT_EQ(panel.width(), start + 100);
  // Asks for a width of at least 500: from a start of 200, x is 301, which is 300 right of the
  // press. A refused width leaves the panel at the last accepted one instead of moving it to the
  // limit.
  QTest::mouseMove(&splitter, QPoint(1 + 499 - start + 1, 50));
  EXPECT_EQ(panel.width(), start + 100) << "a width past 499 is refused";
  QTest::mouseRelease(&splitter, Qt::LeftButton, {}, QPoint(1 + 100, 50));
}

TEST_F(TStartupTest, AHighlightedMenuItemShowsItsHintInPlaceOfThePanels) {
  AddModule("kjv.txt", "King James", "KJV");
  TMainForm& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto& bar = Control<QStatusBar>("StatusBar");
  auto& menu = Control<QMenu>("miBibles");
  // The menu is made active in the bar and then its item in the menu, which highlights the item as
  // a pointer or key would. The hint shown is the third argument given to AddModule.
  form.menuBar()->setActiveAction(menu.menuAction());
  menu.setActiveAction(menu.actions().at(0));
  EXPECT_EQ(bar.currentMessage(), "KJV");
  EXPECT_FALSE(Control<QLabel>("StatusPanel0").isVisible());
  menu.close();
  // An empty tip sent straight to the window ends the hint, and the panels must come back.
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
  QStatusTipEvent none("");
  QApplication::sendEvent(&form, &none);
  EXPECT_TRUE(bar.currentMessage().isEmpty());
  EXPECT_TRUE(Control<QLabel>("StatusPanel0").isVisible());
}

TEST_F(TStartupTest, TheModuleFontIsTheLastPreferredFaceTheScreenHas) {
  Start();
  auto& fonts = Control<QComboBox>("FontName");
  // Later names win, because each face found overwrites the one before: with DejaVu Sans and Arial
  // installed but none after Arial, the result is Arial. With none of them the first value
  // remains.
  std::string expected = "MS Sans Serif";
  for (const char* face :
       {"DejaVu Sans", "Liberation Sans", "Arial", "Tahoma", "@Arial Unicode MS"})
    if (fonts.findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) expected = face;
  EXPECT_EQ(DefaultBibleFont.Name, expected);
  EXPECT_EQ(fonts.currentText().toStdString(), expected);
}

TEST_F(TStartupTest, TheDefaultFontIsChosenInTheFontDialog) {
  home.Write("tools.ini", "[Application]\r\nFontName=Serif\r\nFontSize=14\r\n");
  TMainForm& form = Start();
  // No font choice is set yet, so the scripted dialog answers as if cancelled, but it still
  // records the font it was offered.
  form.SelectFont();
  EXPECT_EQ(dialogs->FontDialogs, 1);
  EXPECT_EQ(dialogs->FontOffered.family(), "Serif");
  EXPECT_EQ(dialogs->FontOffered.pointSize(), 14);
  EXPECT_EQ(DefaultBibleFont.Name, "Serif") << "a cancelled dialog changes nothing";
  QFont chosen("Monospace", 20);
  // Bold and italic are set and underline is not, so the checks below can tell the three styles
  // apart.
  chosen.setBold(true);
  chosen.setItalic(true);
  dialogs->FontChoice = chosen;
  Control<QAction>("miDefaultFont").trigger();
  EXPECT_EQ(DefaultBibleFont.Name, "Monospace");
  EXPECT_EQ(DefaultBibleFont.Size, 20);
  EXPECT_TRUE(DefaultBibleFont.Bold);
  EXPECT_TRUE(DefaultBibleFont.Italic);
  EXPECT_FALSE(DefaultBibleFont.Underline);
  // A family two foundries ship is kept by its face, which names both.
  dialogs->FontChoice = QFont("Nimbus Sans [urw]", 12);
  Control<QAction>("miDefaultFont").trigger();
  // The bracketed part is dropped from the stored name: "Nimbus Sans [urw]" becomes "Nimbus Sans".
  EXPECT_EQ(DefaultBibleFont.Name, "Nimbus Sans");
}

}  // namespace
}  // namespace solvane::test
