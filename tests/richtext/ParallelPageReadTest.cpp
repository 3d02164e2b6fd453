// The parallel page read back as the window and other readers read it: the
// table's rows in order, each cell's text in its place, and every cell a
// document of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/Utf8.h"
#include "library/pages/ParallelPage.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "support/ParallelModules.h"

namespace solvane {
namespace {

class ParallelPageReadTest : public test::TLibraryTest {
 protected:
  void SetUp() override { test::StartParallelModules(home); }
};

std::vector<std::string> ParagraphTexts(const TRichDocument& document) {
  std::vector<std::string> texts;
  for (size_t index = 0; index < document.ParagraphCount(); ++index)
    texts.push_back(EncodeUtf8(document.Paragraph(index).Text()));
  return texts;
}

// A row is one paragraph of its cells' texts between tabs; the control
// words of verse 3 stay text in its cell instead of ending it.
TEST_F(ParallelPageReadTest, TheRowsReadBackInOrder) {
  EXPECT_EQ(ParagraphTexts(ReadRtf(BuildParallelPage(19, 1).Document)),
            (std::vector<std::string>{
                "Alpha {A}\tBeta\tGamma",
                " 1 Blessed is the man\t---\t---",
                " 2 His delight\t---\t 2 in the law",
                " 3 } a \\cell b \\row c \\pard{d\t---\t---",
                "---\t---\t 4 not so",
            }));
}

// A cell's first paragraph is its verse up to where the verse's own RTF
// breaks it, as on the Bible page: there a \cell of the text acts.
TEST_F(ParallelPageReadTest, EveryCellReadsAsItsVerseAlone) {
  TParallelPage page = BuildParallelPage(19, 1);
  const std::vector<std::vector<std::string>> expected{
      {" 1 Blessed is the man", "---", "---"},
      {" 2 His delight", "---", " 2 in the law"},
      {" 3 } a \tb ", "---", "---"},
      {"---", "---", " 4 not so"},
  };
  ASSERT_EQ(page.Rows.size(), expected.size());
  for (size_t row = 0; row < expected.size(); ++row)
    for (size_t column = 0; column < expected[row].size(); ++column) {
      std::vector<std::string> texts = ParagraphTexts(ReadRtf(page.Rows[row].Cells[column]));
      ASSERT_FALSE(texts.empty()) << row << " " << column;
      EXPECT_EQ(texts[0], expected[row][column]) << row << " " << column;
    }
}

}  // namespace
}  // namespace solvane
