// The colours of a page as the screen shows them: every colour of the
// documents reads on the page's background in light and dark palettes,
// while what is saved keeps the colours as written.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTextCursor>
#include <vector>

#include "platform/QtText.h"
#include "platform/RichEditBase.h"
#include "richtext/Contrast.h"

namespace solvane {
namespace {

// A full block in each colour of the pages' colour table, one a paragraph:
// the middle of each block is a pixel of its colour.
const char kColouredBlocks[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue128;"
    "\\red0\\green128\\blue0;\\red0\\green255\\blue255;\\red255\\green0\\blue255;}"
    "\\f0\\fs48\\cf1 \\u9608?\\par\\cf2 \\u9608?\\par\\cf3 \\u9608?\\par\\cf4 \\u9608?\\par"
    "\\cf5 \\u9608?\\par\\cf6 \\u9608?\\par\\u9608?}";

QPalette PageOf(QColor base, QColor text) {
  QPalette palette = QApplication::palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::Text, text);
  }
  return palette;
}

class PageColoursTest : public ::testing::TestWithParam<bool> {
 protected:
  PageColoursTest() {
    edit.resize(300, 500);
    edit.setPalette(GetParam() ? PageOf(QColor(30, 30, 30), QColor(230, 230, 230))
                               : PageOf(Qt::white, Qt::black));
    edit.show();
  }

  // The colour shown in the middle of the block of each paragraph, and the
  // background far right of them, read from the rendered page.
  void ExpectEveryBlockReads() {
    QImage shot = edit.viewport()->grab().toImage();
    TRgb background = RgbOf(shot.pixelColor(shot.width() - 5, 5));
    QTextCursor cursor(edit.document());
    for (int paragraph = 0; paragraph < edit.document()->blockCount(); ++paragraph) {
      QRect caret = edit.cursorRect(cursor);
      QPoint middle(caret.right() + 8, caret.center().y());
      TRgb shown = RgbOf(shot.pixelColor(middle));
      EXPECT_GE(ContrastRatio(shown, background), kBodyTextContrast)
          << "paragraph " << paragraph << " dark " << GetParam();
      cursor.movePosition(QTextCursor::NextBlock);
    }
  }

  TRichEditBase edit;
};

TEST_P(PageColoursTest, EveryColourReadsOnThePage) {
  edit.LoadFromStream(kColouredBlocks);
  ExpectEveryBlockReads();
}

// A page loaded in one palette and shown in the other is shown again in
// shades that read, and saves the colours it was written in.
TEST_P(PageColoursTest, ChangedPaletteShowsThePageAgain) {
  edit.LoadFromStream(kColouredBlocks);
  std::string written = edit.SaveToStream();
  edit.setPalette(!GetParam() ? PageOf(QColor(30, 30, 30), QColor(230, 230, 230))
                              : PageOf(Qt::white, Qt::black));
  ExpectEveryBlockReads();
  EXPECT_EQ(edit.SaveToStream(), written);
  EXPECT_FALSE(edit.Modified());
}

// A colour given to text, as the notes' colour button gives it: one that
// would vanish on the page is shown readably, and saved as chosen.
TEST_P(PageColoursTest, AChosenColourReadsAndIsSavedAsChosen) {
  QColor vanishing = GetParam() ? QColor(0, 0, 128) : QColor(255, 255, 0);
  edit.insertPlainText(QString(4, QChar(0x2588)));
  edit.SelectAllText();
  edit.SetSelColour(vanishing);
  edit.SetSelSize(24);
  edit.SetSel(1, 1);
  ExpectEveryBlockReads();
  EXPECT_EQ(edit.SelAttributes().Colour, vanishing);
  std::string written = "\\red" + std::to_string(vanishing.red()) + "\\green" +
                        std::to_string(vanishing.green()) + "\\blue" +
                        std::to_string(vanishing.blue()) + ";";
  EXPECT_NE(edit.SaveToStream().find(written), std::string::npos) << edit.SaveToStream();
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, PageColoursTest, ::testing::Bool());

}  // namespace
}  // namespace solvane
