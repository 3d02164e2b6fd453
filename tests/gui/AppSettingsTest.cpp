// tools.ini: how it is read at start-up and what closing writes.

#include <sys/stat.h>

#include <QAction>
#include <QScreen>
#include <filesystem>

#include "WindowTest.h"
#include "library/Font.h"
#include "library/Shelf.h"

namespace solvane::test {
namespace {

class TAppSettingsTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    AddModule("kjv.txt", "King James");
    AddModule("web.txt", "World English");
  }

  TMainForm& StartWith(const std::string& settings) {
    home.Write("tools.ini", "[Application]\r\n" + settings);
    return Start();
  }

  std::string ToolsIni() { return ReadWholeFile(home.Path() + "tools.ini"); }
};

TEST_F(TAppSettingsTest, AFirstStartTakesTheDefaults) {
  TMainForm& form = Start();
  QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(form.pos(), QPoint(50, 40));
  EXPECT_EQ(form.size(), QSize(screen.width() - 100, screen.height() - 100));
  EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Control("PanelLeft").width(), 230);
  EXPECT_EQ(DefaultBibleFont.Size, 12);
  EXPECT_FALSE(LangRussian);
  EXPECT_TRUE(Control<QAction>("miEnglish").isChecked());
  EXPECT_EQ(CurrentBibleRecord().FileName, "Kjv.txt");
}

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
      {"Left=-40\r\nTop=$10\r\n", [](TMainForm& f) { EXPECT_EQ(f.pos(), QPoint(-40, 16)); }},
      {"FileName=web.txt\r\n",
       [](TMainForm&) { EXPECT_EQ(CurrentBibleRecord().FileName, "Kjv.txt"); }},
      {"FileName=Web.txt\r\n",
       [](TMainForm&) { EXPECT_EQ(CurrentBibleRecord().FileName, "Web.txt"); }},
      {"FontName=Serif\r\nFontSize=20\r\n",
       [](TMainForm&) {
         EXPECT_EQ(DefaultBibleFont.Name + "/" + std::to_string(DefaultBibleFont.Size), "Serif/20");
       }},
      {"Splitter=600\r\n", [this](TMainForm&) { EXPECT_EQ(Control("PanelLeft").width(), 600); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    c.Check(StartWith(c.Settings));
    DestroyWindows();
    LibraryRelease();
    LangRussian = false;
  }
}

TEST_F(TAppSettingsTest, ClosingWritesTheKeysInTheirOrder) {
  TMainForm& form = Start();
  form.move(60, 70);
  form.resize(800, 500);
  form.close();
  EXPECT_EQ(ToolsIni(),
            "[Application]\r\nLeft=60\r\nTop=70\r\nWidth=800\r\nHeight=500\r\nState=Normal\r\n"
            "FileName=Kjv.txt\r\nFontName=" +
                DefaultBibleFont.Name + "\r\nFontSize=12\r\nSplitter=230\r\nInterface=0\r\n");
}

TEST_F(TAppSettingsTest, ClosingMaximizedKeepsTheLastNormalPlacement) {
  TMainForm& form = StartWith("Left=1\r\nTop=2\r\nWidth=300\r\nHeight=200\r\nOther=kept\r\n");
  form.setWindowState(Qt::WindowMaximized);
  form.miRussianClick();
  form.close();
  EXPECT_EQ(ToolsIni(),
            "[Application]\r\nLeft=1\r\nTop=2\r\nWidth=300\r\nHeight=200\r\nOther=kept\r\n"
            "State=Maximized\r\nFileName=Kjv.txt\r\nFontName=" +
                DefaultBibleFont.Name + "\r\nFontSize=12\r\nSplitter=230\r\nInterface=1\r\n");
}

TEST_F(TAppSettingsTest, WithoutModulesClosingWritesNothing) {
  std::filesystem::remove_all(home.Path() + "Bibles");
  TMainForm& form = Start();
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
    dialogs->Messages.clear();
    TMainForm& form = Start();
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(dialogs->Messages.size(), 1);
    EXPECT_EQ(dialogs->Messages[0].toStdString(),
              "Unable to write to " + home.Path() + "tools.ini");
    if (!folder) {
      EXPECT_EQ(ToolsIni(), readOnly);
    }
    std::filesystem::remove(home.Path() + "tools.ini");
    DestroyWindows();
    LibraryRelease();
  }
}

}  // namespace
}  // namespace solvane::test
