// tools.ini: how it is read at start-up and what closing writes.

#include <sys/stat.h>

#include <QAction>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <filesystem>

#include "WindowTest.h"
#include "library/Font.h"
#include "library/Shelf.h"
#include "support/QGeometryPrinter.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Starts the main window on a temporary home with two modules and checks how tools.ini shapes it
// and what closing writes back. A test writes the file first, since it is read while the window
// starts, then looks at the controls and at globals such as DefaultBibleFont and LangRussian, or
// closes the window and compares the whole file byte for byte. The globals and the library outlive
// a window, so a test that starts several must destroy the windows and release the library between
// cases.
class TAppSettingsTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    AddModule("kjv.txt", "King James");
    AddModule("web.txt", "World English");
  }

  // Puts the section header in front, so callers pass only the key lines, each with its own \r\n.
  // The returned form is good until DestroyWindows.
  TMainForm& StartWith(const std::string& settings) {
    home.Write("tools.ini", "[Application]\r\n" + settings);
    return Start();
  }

  std::string ToolsIni() { return ReadWholeFile(home.Path() + "tools.ini"); }
  double BibleZoom() { return Control<TSuperRichEdit>("RichEditBible").Zoom(); }
};

// With no tools.ini in the home, each value checked here is a built-in default. The screen size is
// asserted first because the placement follows from it: 800 - 100 = 700 for the size, and 100 / 2
// = 50 for the position.
TEST_F(TAppSettingsTest, AFirstStartTakesTheDefaults) {
  TMainForm& form = Start();
  // The screen less 100 pixels each way, centred: the screen is 800 x 800.
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
  EXPECT_EQ(form.pos(), QPoint(50, 50));
  EXPECT_EQ(form.size(), QSize(700, 700));
  EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Control("PanelLeft").width(), 230);
  EXPECT_EQ(DefaultBibleFont.Size, 12);
  EXPECT_FALSE(LangRussian);
  EXPECT_TRUE(Control<QAction>("miEnglish").isChecked());
  EXPECT_EQ(CurrentBibleRecord().FileName, "Kjv.txt");
}

// Numbers may be decimal, 0x hex or $ hex: 0x300 is 768, $20 is 32, and $96 is 150, a zoom of 1.5.
// Words and file names must match in case, so "maximized", "dark" and "web.txt" fall back to the
// default. Text that is no number also gives the key's default, which is on for ReadableWidth but
// off for Interface and ParallelView. Zoom is brought to a step the view offers: 104 becomes 100
// and 1 becomes 50.
TEST_F(TAppSettingsTest, ValuesAreReadAsTheProfileRulesSay) {
  const struct {
    const char* Settings;
    std::function<void(TMainForm&)> Check;
  } cases[] = {
      {"State=maximized\r\n",
       [](TMainForm& f) { EXPECT_FALSE(f.windowState() & Qt::WindowMaximized); }},
      {"State=Maximized\r\n",
       [](TMainForm& f) { EXPECT_TRUE(f.windowState() & Qt::WindowMaximized); }},
      {"Interface=2\r\n", [](TMainForm&) { EXPECT_TRUE(LangRussian); }},
      {"Interface=abc\r\n", [](TMainForm&) { EXPECT_FALSE(LangRussian); }},
      {"Width=0x300\r\n", [](TMainForm& f) { EXPECT_EQ(f.width(), 768); }},
      {"Left=0x10\r\nTop=$20\r\n", [](TMainForm& f) { EXPECT_EQ(f.pos(), QPoint(16, 32)); }},
      {"FileName=web.txt\r\n",
       [](TMainForm&) { EXPECT_EQ(CurrentBibleRecord().FileName, "Kjv.txt"); }},
      {"FileName=Web.txt\r\n",
       [](TMainForm&) { EXPECT_EQ(CurrentBibleRecord().FileName, "Web.txt"); }},
      {"FontName=Serif\r\nFontSize=20\r\n",
       [](TMainForm&) {
         // Joined into one string, so a failure shows the name and the size together.
         EXPECT_EQ(DefaultBibleFont.Name + "/" + std::to_string(DefaultBibleFont.Size), "Serif/20");
       }},
      {"Splitter=0x100\r\n", [this](TMainForm&) { EXPECT_EQ(Control("PanelLeft").width(), 256); }},
      {"Theme=Dark\r\n",
       [this](TMainForm&) { EXPECT_TRUE(Control<QAction>("miThemeDark").isChecked()); }},
      {"Theme=dark\r\n",
       [this](TMainForm&) { EXPECT_TRUE(Control<QAction>("miThemeSystem").isChecked()); }},
      {"Zoom=125\r\n", [this](TMainForm&) { EXPECT_EQ(BibleZoom(), 1.25); }},
      {"Zoom=$96\r\n", [this](TMainForm&) { EXPECT_EQ(BibleZoom(), 1.5); }},
      {"Zoom=104\r\n", [this](TMainForm&) { EXPECT_EQ(BibleZoom(), 1); }},
      {"Zoom=1\r\n", [this](TMainForm&) { EXPECT_EQ(BibleZoom(), 0.5); }},
      {"Zoom=abc\r\n", [this](TMainForm&) { EXPECT_EQ(BibleZoom(), 1); }},
      {"ReadableWidth=0\r\n",
       [this](TMainForm&) { EXPECT_FALSE(Control<QAction>("miReadableWidth").isChecked()); }},
      {"ReadableWidth=abc\r\n",
       [this](TMainForm&) { EXPECT_TRUE(Control<QAction>("miReadableWidth").isChecked()); }},
      {"ParallelView=1\r\n",
       [this](TMainForm&) {
         EXPECT_TRUE(Control<QToolButton>("ToolButtonWholeChapter").isChecked());
       }},
      {"ParallelView=abc\r\n",
       [this](TMainForm&) { EXPECT_TRUE(Control<QToolButton>("ToolButtonOneVerse").isChecked()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    // The check has to run before the windows go, as it reads the live form and its controls.
    c.Check(StartWith(c.Settings));
    DestroyWindows();
    LibraryRelease();
    // Interface=2 sets this global to true and destroying the window does not clear it; the reset
    // keeps that language out of the following cases.
    LangRussian = false;
  }
}

// The left panel takes the widths a drag of the splitter may give it, and a
// font a size that twice fits in an int and an RTF reader takes. The panel
// is at most 499 pixels wide, and narrower where the screen would leave the
// pages less than their least width (this screen is 800 pixels wide).
TEST_F(TAppSettingsTest, NumbersOutOfRangeAreBroughtIntoIt) {
  // A marker rather than a width: the least real width in the table is 136, so 0 cannot be taken
  // for one.
  constexpr int kWidest = 0;  // about as wide as the screen lets it be
  // The rows lie on and just past each limit: 135 is raised to 136, while 136 stays. Font size
  // 1073741824 is 2 to the 30th, so doubling it would overflow an int; it comes down to 1638, and
  // 0 or less goes up to 1. Even 499, which is within the panel's own range, is marked kWidest,
  // because the screen may allow less.
  const struct {
    const char* Settings;
    int Panel;
    int FontSize;
  } cases[] = {
      {"Splitter=3000\r\nFontSize=1073741824\r\n", kWidest, 1638},
      {"Splitter=500\r\nFontSize=0x7fffffff\r\n", kWidest, 1638},
      {"Splitter=135\r\nFontSize=-2147483648\r\n", 136, 1},
      {"Splitter=-5\r\nFontSize=0\r\n", 136, 1},
      {"Splitter=499\r\nFontSize=1638\r\n", kWidest, 1638},
      {"Splitter=136\r\nFontSize=1\r\n", 136, 1},
      {"Splitter=400\r\nFontSize=12\r\n", 400, 12},
  };
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    TMainForm& form = StartWith(c.Settings);
    int panel = Control("PanelLeft").width();
    if (c.Panel != kWidest) {
      EXPECT_EQ(panel, c.Panel);
    } else {
      // Wide, and never so wide that the window cannot keep its pages on the screen.
      int frame = form.frameGeometry().width() - form.width();
      // The size hint covers the inside of the window only, so the frame's width is added before
      // comparing with the screen.
      EXPECT_LE(form.minimumSizeHint().width() + frame, area.width());
      // The exact width depends on the least width of the pages, so a range is checked. The last
      // row asks for 400 and gets it, which is why the limit cannot be lower.
      EXPECT_GE(panel, 400);
      EXPECT_LE(panel, 499);
    }
    EXPECT_EQ(DefaultBibleFont.Size, c.FontSize);
    // The edit box must show the corrected number, not the one from the file.
    EXPECT_EQ(Control<QLineEdit>("FontSize").text(), QString::number(c.FontSize));
    DestroyWindows();
    LibraryRelease();
  }
}

// The window takes no more than the free part of the screen it opens on
// (the only one here), and all of it shows.
TEST_F(TAppSettingsTest, TheWindowIsFittedToTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // A size too large is cut to the screen, and a position too far out is moved until the whole
  // frame shows. QRect's right() is the last pixel inside, left + width - 1, so on an 800 pixel
  // wide screen a 600 wide window starts at 799 - 599 = 200. In the second row left and width are
  // both the largest int, so adding them plainly would overflow.
  const struct {
    const char* Settings;
    QRect Frame;
  } cases[] = {
      {"Width=99999999\r\nHeight=99999999\r\n", area},
      {"Left=0x7fffffff\r\nTop=0x7fffffff\r\nWidth=0x7fffffff\r\nHeight=0x7fffffff\r\n", area},
      {"Left=-2147483648\r\nTop=-40\r\nWidth=600\r\nHeight=400\r\n",
       QRect(area.topLeft(), QSize(600, 400))},
      {"Left=99999999\r\nTop=99999999\r\nWidth=600\r\nHeight=400\r\n",
       QRect(area.right() - 599, area.bottom() - 399, 600, 400)},
      {"Left=10\r\nTop=20\r\nWidth=600\r\nHeight=400\r\n", QRect(10, 20, 600, 400)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    EXPECT_EQ(StartWith(c.Settings).frameGeometry(), c.Frame);
    DestroyWindows();
    LibraryRelease();
  }
}

// Shown, the window of a file that asked for more than any screen stays on
// the screen with its pages in view, and closing keeps what was in force.
TEST_F(TAppSettingsTest, AHostileFileLeavesTheWindowAndItsPagesOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  TMainForm& form = StartWith("Width=99999999\r\nHeight=99999999\r\nSplitter=3000\r\n");
  form.show();
  // The platform may still adjust the frame while showing the window, so the geometry is read only
  // after it is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_TRUE(area.contains(form.frameGeometry())) << testing::PrintToString(form.frameGeometry());
  QWidget& pages = Control("PageControl");
  // The pages are a child widget with coordinates of their own; they are mapped to the screen to
  // compare with area.
  QRect shown(pages.mapToGlobal(QPoint(0, 0)), pages.size());
  EXPECT_TRUE(area.contains(shown)) << testing::PrintToString(shown);
  EXPECT_GT(shown.width(), 200);
  // Taken before closing, as the file must hold the width in force and not the 3000 asked for.
  int panel = Control("PanelLeft").width();
  form.close();
  // Keys the file already had keep their places, here Width, Height and Splitter, and the missing
  // ones are appended in the writer's order.
  EXPECT_EQ(ToolsIni(), "[Application]\r\nWidth=" + std::to_string(area.width()) +
                            "\r\nHeight=" + std::to_string(area.height()) + "\r\nSplitter=" +
                            std::to_string(panel) + "\r\nLeft=" + std::to_string(area.left()) +
                            "\r\nTop=" + std::to_string(area.top()) + "\r\nState=Normal\r\n" +
                            "FileName=Kjv.txt\r\nFontName=" + DefaultBibleFont.Name +
                            "\r\nFontSize=12\r\nInterface=0\r\nTheme=System\r\nZoom="
                            "100\r\nReadableWidth=1\r\nParallelView=0\r\n");
}

// Width and Height are the window's outer size, frame included, as Left
// and Top place the frame: read so, and written so.
TEST_F(TAppSettingsTest, TheSavedPlacementIsTheWindowsOuterBounds) {
  TMainForm& form = StartWith("Left=10\r\nTop=20\r\nWidth=600\r\nHeight=400\r\n");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Without a frame, inner and outer bounds would be equal and the test could not tell which of
  // them is saved.
  ASSERT_NE(form.frameGeometry(), form.geometry()) << "the platform draws no frame";
  EXPECT_EQ(form.frameGeometry(), QRect(10, 20, 600, 400));
  // Moving places the frame's corner, so 30 and 40 come back as Left and Top, while the outer size
  // stays 600 x 400.
  form.move(30, 40);
  form.close();
  EXPECT_EQ(ToolsIni(),
            "[Application]\r\nLeft=30\r\nTop=40\r\nWidth=600\r\nHeight=400\r\nState=Normal\r\n"
            "FileName=Kjv.txt\r\nFontName=" +
                DefaultBibleFont.Name +
                "\r\nFontSize=12\r\nSplitter=230\r\nInterface=0\r\nTheme=System\r\nZoom="
                "100\r\nReadableWidth=1\r\nParallelView=0\r\n");
}

// Restored, a window that started maximized takes the saved outer bounds.
TEST_F(TAppSettingsTest, AWindowStartedMaximizedIsRestoredToTheSavedBounds) {
  TMainForm& form =
      StartWith("Left=10\r\nTop=20\r\nWidth=600\r\nHeight=400\r\nState=Maximized\r\n");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_TRUE(form.windowState() & Qt::WindowMaximized);
  form.setWindowState(Qt::WindowNoState);
  // Restoring may reach the window through events, so they are handled before the geometry is
  // read.
  QCoreApplication::processEvents();
  EXPECT_EQ(form.frameGeometry(), QRect(10, 20, 600, 400));
}

// There is no file beforehand, so this is the full set of keys in the writer's own order. The
// window is never shown, and the size given to resize is saved unchanged.
TEST_F(TAppSettingsTest, ClosingWritesTheKeysInTheirOrder) {
  TMainForm& form = Start();
  form.move(60, 70);
  form.resize(800, 500);
  form.close();
  EXPECT_EQ(ToolsIni(),
            "[Application]\r\nLeft=60\r\nTop=70\r\nWidth=800\r\nHeight=500\r\nState=Normal\r\n"
            "FileName=Kjv.txt\r\nFontName=" +
                DefaultBibleFont.Name +
                "\r\nFontSize=12\r\nSplitter=230\r\nInterface=0\r\nTheme=System\r\nZoom="
                "100\r\nReadableWidth=1\r\nParallelView=0\r\n");
}

// The saved bounds must be those from before maximizing, not the screen's. Other, a key the
// program does not set here, survives in its place, and the new keys follow it.
TEST_F(TAppSettingsTest, ClosingMaximizedKeepsTheLastNormalPlacement) {
  TMainForm& form = StartWith("Left=1\r\nTop=2\r\nWidth=300\r\nHeight=200\r\nOther=kept\r\n");
  form.setWindowState(Qt::WindowMaximized);
  form.miRussianClick();
  form.close();
  EXPECT_EQ(ToolsIni(),
            "[Application]\r\nLeft=1\r\nTop=2\r\nWidth=300\r\nHeight=200\r\nOther=kept\r\n"
            "State=Maximized\r\nFileName=Kjv.txt\r\nFontName=" +
                DefaultBibleFont.Name +
                "\r\nFontSize=12\r\nSplitter=230\r\nInterface=1\r\nTheme=System\r\nZoom="
                "100\r\nReadableWidth=1\r\nParallelView=0\r\n");
}

TEST_F(TAppSettingsTest, WithoutModulesClosingWritesNothing) {
  // SetUp has already added two modules, so they must go before the start.
  std::filesystem::remove_all(home.Path() + "Bibles");
  TMainForm& form = Start();
  // Changes a setting that would be saved otherwise, so the absent file shows that nothing at all
  // was written.
  form.miRussianClick();
  form.close();
  EXPECT_FALSE(std::filesystem::exists(home.Path() + "tools.ini"));
}

// A folder in the file's place, or a read-only file, which is kept as it is.
TEST_F(TAppSettingsTest, AFailedWriteIsReportedAndTheWindowStillCloses) {
  const std::string readOnly = "[Application]\r\nSplitter=200\r\n";
  for (bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder" : "a read-only file");
    if (folder) home.MakeFolder("tools.ini");
    else chmod(home.Write("tools.ini", readOnly).c_str(), 0444);
    // The dialogs object serves both cases; a message left from the first would spoil the count in
    // the second.
    dialogs->Messages.clear();
    TMainForm& form = Start();
    // Shown first, so that isVisible() being false afterwards proves the window closed.
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    // Exactly one message: the failure is not reported once per key. It is an assertion because
    // the next line reads element 0.
    ASSERT_EQ(dialogs->Messages.size(), 1);
    EXPECT_EQ(dialogs->Messages[0].toStdString(),
              "Unable to write to " + home.Path() + "tools.ini");
    if (!folder) {
      EXPECT_EQ(ToolsIni(), readOnly);
    }
    // Frees the name for the next case, which puts a file where the folder was; remove takes a
    // file or an empty folder.
    std::filesystem::remove(home.Path() + "tools.ini");
    DestroyWindows();
    LibraryRelease();
  }
}

}  // namespace
}  // namespace solvane::test
