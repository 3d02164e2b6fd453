// The Compare page: the heading, one entry per marked module in shelf order,
// the placeholder of a missing verse, and the loading of marked modules.

#include <gtest/gtest.h>

#include <string>

#include "library/ModuleChange.h"
#include "library/Shelf.h"
#include "library/pages/ComparePage.h"
#include "support/ExpectedRtf.h"
#include "support/LibraryStart.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;

class ComparePageTest : public TLibraryTest {
 protected:
  // Three modules, named so that the shelf keeps this order; the second
  // lacks Genesis, the third writes its numbers with leading zeros.
  void Start(const std::string& unitsIni) {
    home.WriteModule("a.txt",
                     "#name\tAlpha [one]\r\n1\t1\t1\tIn the beginning\r\n"
                     "1\t1\t2\tfirst copy\r\n1\t1\t2\tlast <i>copy</i>\r\n");
    home.WriteModule("b.txt", "#name\tBeta\r\n40\t1\t2\tAbraham\r\n");
    home.WriteModule("c.txt", "#name\tGamma \xD0\x96\r\n01\t01\t002\t\xD0\x96--x\r\n");
    StartWith(unitsIni);
  }

  // The library with the modules written so far, module A current.
  void StartWith(const std::string& unitsIni) {
    home.WriteUnitsIni(unitsIni);
    test::StartLibraryWith("A.txt", 10);
  }

  static std::string Frame(const std::string& direction, const std::string& body) {
    return std::string(test::kExpectedFontTableStart) + "{\\f1 \\fcharset1 Arial;}\r\n" +
           test::kExpectedColourTable + "\\f1\\cf1\\fs20" + direction + "\r\n" +
           "\\f0\\cf1\\fs20\r\n\\cf3 Genesis 1:2\\par\\par \r\n" + body + "}\r\n";
  }
};

TEST_F(ComparePageTest, EveryMarkedModuleInShelfOrderWithThePlaceholder) {
  Start("[A.txt]\r\nCompare=1\r\n[B.txt]\r\nCompare=1\r\n[C.txt]\r\nCompare=1\r\n");
  EXPECT_FALSE(CompareModulesLoaded());
  LoadCompareModules();
  EXPECT_TRUE(CompareModulesLoaded());
  EXPECT_EQ(CurrentBibleRecord().FileName, "A.txt");
  EXPECT_EQ(BuildComparePage({1, 1, 2}),
            Frame("\\ql",
                  "\\cf3 Alpha \\cf4\\i one\\cf1\\i0 \\par\\cf1 last \\cf4\\i copy\\cf1\\i0 "
                  "\\i0\\par\\par\r\n"
                  "\\cf3 Beta\\par\\cf1 --\\i0\\par\\par\r\n"
                  "\\cf3 Gamma \\u1046?\\par\\cf1 \\u1046?-x\\i0\\par\\par\r\n"));
  EXPECT_EQ(CurrentBibleRecord().FileName, "A.txt");
}

TEST_F(ComparePageTest, OnlyMarkedModulesAreLoadedAndShownInTheCurrentModulesDirection) {
  Start("[A.txt]\r\nRightToLeft=1\r\n[B.txt]\r\nCompare=1\r\n");
  EXPECT_FALSE(CompareModulesLoaded());
  LoadCompareModules();
  EXPECT_TRUE(Shelf->Get(test::ModuleIndex("B.txt")).Loaded);
  EXPECT_FALSE(Shelf->Get(test::ModuleIndex("C.txt")).Loaded);
  EXPECT_EQ(BuildComparePage({1, 1, 2}),
            Frame("\\qr", "\\cf3 Beta\\par\\cf1 --\\i0\\par\\par\r\n"));
}

TEST_F(ComparePageTest, NoModuleMarkedGivesTheHeadingAlone) {
  Start("");
  EXPECT_TRUE(CompareModulesLoaded());
  EXPECT_EQ(BuildComparePage({1, 1, 2}), Frame("\\ql", ""));
}

// A name is text on the page, as in the window; a verse keeps its RTF but
// not a brace that would end the page.
TEST_F(ComparePageTest, NamesAreTextAndVersesKeepTheirBraces) {
  home.WriteModule("a.txt", "#name\t{\\b x}\r\n1\t1\t2\t{\\b a}\r\n");
  home.WriteModule("b.txt", "#name\t}\r\n1\t1\t2\t}b\r\n");
  StartWith("[A.txt]\r\nCompare=1\r\n[B.txt]\r\nCompare=1\r\n");
  LoadCompareModules();
  EXPECT_EQ(BuildComparePage({1, 1, 2}),
            Frame("\\ql",
                  "\\cf3 \\{\\\\b x\\}\\par\\cf1 {\\b a}\\i0\\par\\par\r\n"
                  "\\cf3 \\}\\par\\cf1 \\}b\\i0\\par\\par\r\n"));
}

// A click before the first verse leaves the place at verse 0.
TEST_F(ComparePageTest, VerseZeroIsComparedAsVerseOne) {
  Start("[A.txt]\r\nCompare=1\r\n");
  LoadCompareModules();
  TMemoryStream page = BuildComparePage({1, 1, 0});
  EXPECT_EQ(page, BuildComparePage({1, 1, 1}));
  EXPECT_NE(page.find("Genesis 1:1\\par"), std::string::npos);
}

TEST_F(ComparePageTest, FindVerseTextReadsNumbersAsNumbers) {
  Start("");
  EXPECT_EQ(FindVerseText({1, 1, 2}), "last <i>copy</i>");
  EXPECT_EQ(FindVerseText({1, 1, 9}), kMissingVerse);
  EXPECT_EQ(FindVerseText({0, 1, 1}), kMissingVerse);
  MakeModuleCurrent(test::ModuleIndex("C.txt"));
  EXPECT_EQ(FindVerseText({1, 1, 2}), "\xD0\x96--x");
}

}  // namespace
}  // namespace solvane
