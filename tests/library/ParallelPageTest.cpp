// The parallel page: the columns and rows, the table byte for byte, each
// cell as a document of its own, and the table kept whole by module text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/Shelf.h"
#include "library/pages/ParallelPage.h"
#include "support/ExpectedRtf.h"
#include "support/ParallelModules.h"

namespace solvane {
namespace {

using test::TLibraryTest;

class ParallelPageTest : public TLibraryTest {
 protected:
  void SetUp() override { test::StartParallelModules(home); }

  // The frame of a cell of a module in `face`.
  static std::string CellFrame(const std::string& face, const std::string& format) {
    return std::string(test::kExpectedFontTableStart) + "{\\f1 \\fcharset1 " + face + ";}\r\n" +
           test::kExpectedColourTable + "\\f1\\cf1" + format + "\r\n";
  }
};

TEST_F(ParallelPageTest, TheCurrentModuleFirstThenTheMarkedOnesInShelfOrder) {
  TParallelPage page = BuildParallelPage(19, 1);
  ASSERT_EQ(page.Columns.size(), 3u);
  const std::vector<std::pair<std::string, std::string>> columns{
      {"Alpha {A}", "A.txt"}, {"Beta", "B.txt"}, {"Gamma", "C.txt"}};
  for (size_t column = 0; column < columns.size(); ++column) {
    EXPECT_EQ(page.Columns[column].Name, columns[column].first);
    EXPECT_EQ(page.Columns[column].ShelfIndex, test::ModuleIndex(columns[column].second));
  }
  EXPECT_EQ(page.Columns[0].Font.Name, "Arial");
  EXPECT_EQ(page.Columns[2].Font.Name, "Cardo");
  EXPECT_EQ(page.Columns[2].Font.Size, 14);
  EXPECT_TRUE(page.Columns[2].RightToLeft);
  EXPECT_FALSE(page.Columns[0].RightToLeft);
  std::vector<int> verses;
  for (const TParallelRow& row : page.Rows) verses.push_back(row.Verse);
  EXPECT_EQ(verses, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(CurrentBibleRecord().FileName, "A.txt");
}

TEST_F(ParallelPageTest, TheTableByteForByte) {
  const std::string row = "\\trowd\\trgaph108\\cellx3120\\cellx6240\\cellx9360\r\n";
  const std::string beta = "\\pard\\intbl\\ql{\\f2\\cf1\\fs20 ---}\\cell\r\n";
  const std::string gammaMissing =
      "\\pard\\intbl\\rtlpar\\qr{\\f3\\cf1\\fs28\\rtlch ---}\\cell\r\n";
  EXPECT_EQ(
      BuildParallelPage(19, 1).Document,
      std::string(test::kExpectedFontTableStart) +
          "{\\f1 \\fcharset1 Arial;}\r\n{\\f2 \\fcharset1 Arial;}\r\n{\\f3 \\fcharset1 "
          "Cardo;}\r\n" +
          test::kExpectedColourTable + row +
          "\\pard\\intbl\\ql{\\f0\\fs20\\b\\cf3 Alpha \\{A\\}}\\cell\r\n"
          "\\pard\\intbl\\ql{\\f0\\fs20\\b\\cf3 Beta}\\cell\r\n"
          "\\pard\\intbl\\rtlpar\\qr{\\f0\\fs20\\b\\cf3 Gamma}\\cell\r\n\\row\r\n" +
          row +
          "\\pard\\intbl\\ql{\\f1\\cf1\\fs20 \\cf3  1\\cf1  Blessed \\cf4\\i is\\cf1\\i0  the "
          "man\\i0}\\cell\r\n" +
          beta + gammaMissing + "\\row\r\n" + row +
          "\\pard\\intbl\\ql{\\f1\\cf1\\fs20 \\cf3  2\\cf1  His \\cf4\\i delight\\cf1\\i0 "
          "\\i0}\\cell\r\n" +
          beta +
          "\\pard\\intbl\\rtlpar\\qr{\\f3\\cf1\\fs28\\rtlch \\cf3  2\\cf1  in the "
          "law\\i0}\\cell\r\n\\row\r\n" +
          row +
          "\\pard\\intbl\\ql{\\f1\\cf1\\fs20 \\cf3  3\\cf1  \\} a \\\\cell b \\\\row c "
          "\\\\pard\\{\\b d\\i0}\\cell\r\n" +
          beta + gammaMissing + "\\row\r\n" + row +
          "\\pard\\intbl\\ql{\\f1\\cf1\\fs20 ---}\\cell\r\n" + beta +
          "\\pard\\intbl\\rtlpar\\qr{\\f3\\cf1\\fs28\\rtlch \\cf3  4\\cf1  not so\\i0}\\cell\r\n"
          "\\row\r\n\\pard\r\n}\r\n");
}

// Each cell is the verse as the module's own Bible page writes it; the
// control words that a table would not survive act there as on that page.
TEST_F(ParallelPageTest, EachCellIsADocumentInItsModulesFrame) {
  TParallelPage page = BuildParallelPage(19, 1);
  const std::string alpha = CellFrame("Arial", "\\fs20\\ql");
  const std::string gamma = CellFrame("Cardo", "\\fs28\\qr") + "\\rtlpar\\qr\\rtlch\r\n";
  EXPECT_EQ(page.Rows[0].Cells[0],
            alpha + "\\cf3  1\\cf1  Blessed \\cf4\\i is\\cf1\\i0  the man\\i0\\par\r\n}\r\n");
  EXPECT_EQ(page.Rows[0].Cells[1], alpha + "---\\par\r\n}\r\n");
  EXPECT_EQ(page.Rows[0].Cells[2], gamma + "---\\par\r\n}\r\n");
  EXPECT_EQ(page.Rows[1].Cells[2], gamma + "\\cf3  2\\cf1  in the law\\i0\\par\r\n}\r\n");
  EXPECT_EQ(page.Rows[2].Cells[0],
            alpha + "\\cf3  3\\cf1  \\} a \\cell b \\row c \\pard\\{\\b d\\i0\\par\r\n}\r\n");
}

// A verse the module has twice stays in one cell, in the file's order; a
// chapter no module has gives the headings alone.
TEST_F(ParallelPageTest, AVerseTwiceSharesItsCellAndAnEmptyChapterHasNoRows) {
  home.WriteModule("b.txt", "#name\tBeta\r\n19\t1\t5\tfirst\r\n19\t1\t5\tsecond\r\n");
  LibraryRelease();
  test::StartLibraryWith("A.txt", 10);
  TParallelPage page = BuildParallelPage(19, 1);
  ASSERT_EQ(page.Rows.size(), 5u);
  EXPECT_NE(page.Document.find("{\\f2\\cf1\\fs20 \\cf3  5\\cf1  first\\i0\\par \\cf3  5\\cf1  "
                               "second\\i0}\\cell"),
            std::string::npos);
  EXPECT_TRUE(BuildParallelPage(19, 3).Rows.empty());
}

}  // namespace
}  // namespace solvane
