// Readable line length of the reading pages: on a wide window the lines
// stop at about ninety characters in a column with even margins, a narrow
// window is laid out as without it, the reader keeps the place when it is
// turned, and tools.ini keeps the choice. The space after each paragraph is
// a look of the shown page only.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/pages/BiblePage.h"
#include "platform/RichTextQt.h"
#include "richtext/RtfReader.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Book 43 with 80 verses of several lines each on a wide page.
std::string Module() {
  std::string module = "#name\tKing James\r\n";
  for (int verse = 1; verse <= 80; ++verse) {
    std::string text;
    for (int word = 0; word < 40; ++word) text += "word" + std::to_string(word % 7) + " ";
    module += "43\t1\t" + std::to_string(verse) + "\t" + text + "end.\r\n";
  }
  return module;
}

// Where the lines of the page lie: their longest text, and the margins they
// leave on the left and the right of the view at their widest.
struct TLines {
  int LongestCharacters = 0;
  double Left = 1e9;
  double Right = 1e9;
};

TLines LinesOf(const TSuperRichEdit& page) {
  TLines lines;
  const QTextDocument& document = *page.document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QRectF box = document.documentLayout()->blockBoundingRect(block);
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      QTextLine line = block.layout()->lineAt(i);
      lines.LongestCharacters = std::max(lines.LongestCharacters, line.textLength());
      double left = box.left() + line.naturalTextRect().left();
      lines.Left = std::min(lines.Left, left);
      lines.Right =
          std::min(lines.Right, page.viewport()->width() - (left + line.naturalTextWidth()));
    }
  }
  return lines;
}

class ReadableWidthTest : public TWindowTest {
 protected:
  TSuperRichEdit& Bible() { return Control<TSuperRichEdit>("RichEditBible"); }
  QAction& Item() { return Control<QAction>("miReadableWidth"); }
  void ShowAt(int width) {
    home.WriteModule("kjv.txt", Module());
    StartShown();
    Windows.MainForm->resize(width, 700);
    QApplication::processEvents();
    ActiveVerse = {43, 1, 1};
    Windows.MainForm->GotoActiveVerse();
  }
};

TEST_F(ReadableWidthTest, OnAWideWindowTheLinesStandInACentredColumnOfReadableLength) {
  ShowAt(1600);
  ASSERT_TRUE(Item().isChecked());
  TLines column = LinesOf(Bible());
  EXPECT_LE(column.LongestCharacters, 100);
  EXPECT_GE(column.LongestCharacters, 70);
  EXPECT_GT(column.Left, 200);
  // The right edge of ragged lines falls short of the column by part of a word.
  EXPECT_NEAR(column.Left, column.Right, 12);
  Item().trigger();
  TLines whole = LinesOf(Bible());
  EXPECT_GT(whole.LongestCharacters, 140);
  EXPECT_LT(whole.Left, 10);
}

TEST_F(ReadableWidthTest, ANarrowWindowIsLaidOutAsWithoutIt) {
  ShowAt(700);
  ASSERT_TRUE(Item().isChecked());
  TLines on = LinesOf(Bible());
  qreal height = Bible().document()->size().height();
  Item().trigger();
  TLines off = LinesOf(Bible());
  EXPECT_EQ(on.LongestCharacters, off.LongestCharacters);
  EXPECT_DOUBLE_EQ(on.Left, off.Left);
  EXPECT_DOUBLE_EQ(Bible().document()->size().height(), height);
}

TEST_F(ReadableWidthTest, TurningItAndResizingKeepTheParagraphAtTheTop) {
  ShowAt(1600);
  Bible().ScrollParagraphTo({40, 0});
  ASSERT_EQ(Bible().ParagraphAtTop().Paragraph, 40);
  Item().trigger();
  EXPECT_EQ(Bible().ParagraphAtTop().Paragraph, 40);
  Item().trigger();
  EXPECT_EQ(Bible().ParagraphAtTop().Paragraph, 40);
  Windows.MainForm->resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(Bible().ParagraphAtTop().Paragraph, 40);
  TLines narrower = LinesOf(Bible());
  EXPECT_NEAR(narrower.Left, narrower.Right, 12);
}

TEST_F(ReadableWidthTest, TheChoiceIsKeptFromOneRunToTheNext) {
  ShowAt(1600);
  Item().trigger();
  Windows.MainForm->close();
  EXPECT_NE(ReadWholeFile(home.Path() + "tools.ini").find("\r\nReadableWidth=0\r\n"),
            std::string::npos);
  DestroyWindows();
  LibraryRelease();
  StartShown();
  EXPECT_FALSE(Item().isChecked());
}

// The shown blocks are the page's paragraphs, one each, with a space below;
// the document the library built, and the RTF saved or copied of the page,
// have none.
TEST_F(ReadableWidthTest, TheSpaceAfterParagraphsIsOnlyShown) {
  ShowAt(1600);
  TBiblePage page = BuildBiblePage(43, 1);
  TRichDocument model = ReadRichText(page.Document);
  ASSERT_EQ(Bible().document()->blockCount(), static_cast<int>(model.ParagraphCount()));
  for (QTextBlock block = Bible().document()->begin(); block.isValid(); block = block.next())
    EXPECT_GT(block.blockFormat().bottomMargin(), 3) << block.blockNumber();
  TRichEditBase plain;
  plain.LoadFromStream(page.Document);
  EXPECT_EQ(plain.document()->begin().blockFormat().bottomMargin(), 0);
  EXPECT_EQ(Bible().SaveToStream(), plain.SaveToStream());
}

// The Search page parts its entries with a blank paragraph: space below it
// as well would double the gap between two results.
TEST(ShownSpaceAfterTest, ABlankParagraphHasNoSpaceBelowIt) {
  std::unique_ptr<QTextDocument> shown(BuildQtDocument(
      ReadRichText(std::string(R"({\rtf1 John 3:16 loved\par\par John 3:19 loved\par\par end})")),
      nullptr, nullptr, 1, 0.4));
  std::vector<std::pair<std::string, bool>> spaced;
  for (QTextBlock block = shown->begin(); block.isValid(); block = block.next())
    spaced.emplace_back(block.text().toStdString(), block.blockFormat().bottomMargin() > 0);
  std::vector<std::pair<std::string, bool>> expected{{"John 3:16 loved", true},
                                                     {"", false},
                                                     {"John 3:19 loved", true},
                                                     {"", false},
                                                     {"end", true}};
  EXPECT_EQ(spaced, expected);
}

}  // namespace
}  // namespace solvane::test
