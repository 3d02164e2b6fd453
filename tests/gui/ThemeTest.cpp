// The Theme choice of the Tools menu: the pages read in light and dark,
// measured on the rendered pages, and what they save stays as written.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "WindowTest.h"
#include "platform/QtText.h"
#include "richtext/Contrast.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

class TThemeTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    // Navy verse numbers, green added words, black text.
    home.WriteModule("kjv.txt",
                     "#name\tKing James\r\n1\t1\t1\tIn the beginning [God] created\r\n"
                     "1\t1\t2\tAnd the earth was without form\r\n");
  }

  // The palette reaches the widgets through posted events.
  void Choose(const char* item) {
    Control<QAction>(item).trigger();
    QCoreApplication::processEvents();
  }

  // For each run of the Bible page, the pixel of its first letters with the
  // most contrast against the page's background, which is read far right.
  void ExpectEveryRunReads(const char* theme) {
    auto& page = Control<TSuperRichEdit>("RichEditBible");
    QImage shot = page.viewport()->grab().toImage();
    TRgb background = RgbOf(shot.pixelColor(shot.width() - 3, shot.height() - 3));
    int runs = 0;
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().text().trimmed().isEmpty()) continue;
        QTextCursor at(page.document());
        at.setPosition(fragment.fragment().position());
        QRect letters = page.cursorRect(at).adjusted(0, 0, 8, 0) & shot.rect();
        double best = 1;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
          for (int x = letters.left(); x <= letters.right(); ++x)
            best = std::max(best, ContrastRatio(RgbOf(shot.pixelColor(x, y)), background));
        EXPECT_GE(best, kBodyTextContrast)
            << theme << ": " << fragment.fragment().text().toStdString();
        ++runs;
      }
    }
    EXPECT_GE(runs, 4) << theme;
  }
};

TEST_F(TThemeTest, EveryColourOfThePageReadsInEachTheme) {
  StartShown();
  std::string written = Control<TSuperRichEdit>("RichEditBible").SaveToStream();
  for (const char* theme : {"miThemeDark", "miThemeLight", "miThemeDark", "miThemeSystem"}) {
    Choose(theme);
    EXPECT_TRUE(Control<QAction>(theme).isChecked());
    ExpectEveryRunReads(theme);
    EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").SaveToStream(), written) << theme;
  }
}

// Dark is the program's own palette: a dark page whatever the style gives.
TEST_F(TThemeTest, DarkDarkensThePageAndIsKeptInToolsIni) {
  TMainForm& form = StartShown();
  Choose("miThemeDark");
  QImage shot = Control<TSuperRichEdit>("RichEditBible").viewport()->grab().toImage();
  EXPECT_LT(RelativeLuminance(RgbOf(shot.pixelColor(shot.width() - 3, shot.height() - 3))), 0.05);
  // Shown again in other colours, the notes are not changed.
  EXPECT_FALSE(Control<TSuperRichEdit>("RichEditNotes").Modified());
  EXPECT_EQ(Control<QLabel>("StatusPanel1").text(), "");
  form.close();
  EXPECT_NE(home.Read("tools.ini").find("\r\nTheme=Dark\r\n"), std::string::npos);
}

}  // namespace
}  // namespace solvane::test
