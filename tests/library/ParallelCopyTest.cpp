// What Copy Special copies from the parallel view: the chosen verses of
// every column as one table, each cell with its reference, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "library/Shelf.h"
#include "library/pages/ParallelCopy.h"
#include "support/ExpectedRtf.h"
#include "support/ParallelModules.h"

namespace solvane {
namespace {

using test::TLibraryTest;

const std::string kRow = "\\trowd\\trgaph108\\cellx3120\\cellx6240\\cellx9360\r\n";

class ParallelCopyTest : public TLibraryTest {
 protected:
  void SetUp() override { test::StartParallelModules(home); }

  static std::string Table(const std::string& rows) {
    return std::string(test::kExpectedFontTableStart) +
           "{\\f1 \\fcharset1 Arial;}\r\n{\\f2 \\fcharset1 Arial;}\r\n{\\f3 \\fcharset1 "
           "Cardo;}\r\n" +
           test::kExpectedColourTable + kRow +
           "\\pard\\intbl\\ql{\\f0\\fs20\\b \\cf3 Alpha \\{A\\}}\\cell\r\n"
           "\\pard\\intbl\\ql{\\f0\\fs20\\b \\cf3 Beta}\\cell\r\n"
           "\\pard\\intbl\\rtlpar\\qr{\\f0\\fs20\\b\\rtlch \\cf3 Gamma}\\cell\r\n"
           "\\row\r\n" +
           rows + "\\pard\r\n}\r\n";
  }
};

// Each column's cell names its verse; a module without it says so; text
// that would end a cell or the row stays text; the direction and font of
// each column are its module's.
TEST_F(ParallelCopyTest, TheChosenRowsOfEveryColumnWithTheirReferences) {
  EXPECT_EQ(BuildParallelCopy(19, 1, 2, 3),
            Table(kRow +
                  "\\pard\\intbl\\ql{\\f1\\fs20 \\cf3 Psalms 1:2 \\cf1 His \\cf4\\i "
                  "delight\\cf1\\i0 \\i0}\\cell\r\n"
                  "\\pard\\intbl\\ql{\\f2\\fs20 \\cf3 Psalms 1:2 \\cf1 ---}\\cell\r\n"
                  "\\pard\\intbl\\rtlpar\\qr{\\f3\\fs28\\rtlch \\cf3 Psalms 1:2 \\cf1 in the "
                  "law\\i0}\\cell\r\n"
                  "\\row\r\n" +
                  kRow +
                  "\\pard\\intbl\\ql{\\f1\\fs20 \\cf3 Psalms 1:3 \\cf1 \\} a \\\\cell b \\\\row c "
                  "\\\\pard\\{\\b d\\i0}\\cell\r\n"
                  "\\pard\\intbl\\ql{\\f2\\fs20 \\cf3 Psalms 1:3 \\cf1 ---}\\cell\r\n"
                  "\\pard\\intbl\\rtlpar\\qr{\\f3\\fs28\\rtlch \\cf3 Psalms 1:3 \\cf1 "
                  "---}\\cell\r\n"
                  "\\row\r\n"));
  EXPECT_EQ(CurrentBibleRecord().FileName, "A.txt");
}

// One verse is one row; a verse only another column has is copied too,
// and numbers no column has give no rows.
TEST_F(ParallelCopyTest, OneVerseIsOneRowAndOnlyVersesAColumnHasAreRows) {
  const std::string fourth =
      kRow +
      "\\pard\\intbl\\ql{\\f1\\fs20 \\cf3 Psalms 1:4 \\cf1 ---}\\cell\r\n"
      "\\pard\\intbl\\ql{\\f2\\fs20 \\cf3 Psalms 1:4 \\cf1 ---}\\cell\r\n"
      "\\pard\\intbl\\rtlpar\\qr{\\f3\\fs28\\rtlch \\cf3 Psalms 1:4 \\cf1 not so\\i0}\\cell\r\n"
      "\\row\r\n";
  EXPECT_EQ(BuildParallelCopy(19, 1, 4, 4), Table(fourth));
  EXPECT_EQ(BuildParallelCopy(19, 1, 4, 90), Table(fourth));
  EXPECT_EQ(BuildParallelCopy(19, 1, 5, 90), Table(""));
}

}  // namespace
}  // namespace solvane
