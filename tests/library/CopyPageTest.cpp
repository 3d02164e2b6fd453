// The Copy Special document: the reference, then the text of each verse of
// the range in the order the module stores them.

#include <gtest/gtest.h>

#include <string>

#include "library/pages/CopyPage.h"
#include "support/ExpectedRtf.h"
#include "support/LibraryStart.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;

// John 3 with a verse stored twice, markup, a line of another chapter, a
// line with no text field, and numbers written with leading zeros.
const char kModule[] =
    "#name\tM\r\n"
    "43\t3\t15\tbefore\r\n"
    "43\t3\t16\tFor God so loved\r\n"
    "43\t4\t17\tother chapter\r\n"
    "43\t3\t17\t[sent] <i>not</i>--to<br>save\r\n"
    "43\t3\t18\r\n"
    "43\t3\t18\t\xD0\x96 believes\r\n"
    "43\t3\t16\tstored twice\r\n"
    "43\t03\t019\tafter\r\n"
    "43\t3\t21\tend}\r\n"
    "43\t3\t22\t{open\r\n";

// What each expected document starts with. The closing brace is not part of it, so every
// expectation adds it after the body.
const std::string kHeader = std::string(test::kExpectedFontTableStart) +
                            "{\\f1 \\fcharset1 Arial;}\r\n" + test::kExpectedColourTable +
                            "\\f1\\cf1\\fs24\\ql\r\n";

class CopyPageTest : public TLibraryTest {
 protected:
  // Starts the library as its last step, so a title file that `unitsIni` refers to has to be
  // written before this call.
  void Start(const std::string& unitsIni = "") {
    home.WriteModule("m.txt", kModule);
    home.WriteUnitsIni(unitsIni);
    test::StartLibraryWith("M.txt");
  }
};

// Verses come in stored order, so for 16-18 the second copy of verse 16 follows verse 18. The line
// of verse 18 without a text field adds nothing, and 03 and 019 match chapter 3, verse 19 as
// numbers. A reversed range or an absent verse leaves the reference alone. The reference ends in
// \par only when first and last differ.
TEST_F(CopyPageTest, DocumentOfEachRange) {
  Start();
  struct Case {
    int first;
    int last;
    std::string body;
  } cases[] = {
      {16, 16,
       "\\f1\\cf3 John 3:16 \r\n"
       "\\cf1 For God so loved\\i0\\par\r\n"
       "\\cf1 stored twice\\i0\\par\r\n"},
      {16, 18,
       "\\f1\\cf3 John 3:16-18\\par \r\n"
       "\\cf1 For God so loved\\i0\\par\r\n"
       "\\cf1 \\cf4\\i sent\\cf1\\i0  \\cf4\\i not\\cf1\\i0 -to\\par save\\i0\\par\r\n"
       "\\cf1 \\u1046? believes\\i0\\par\r\n"
       "\\cf1 stored twice\\i0\\par\r\n"},
      {19, 19, "\\f1\\cf3 John 3:19 \r\n\\cf1 after\\i0\\par\r\n"},
      {18, 16, "\\f1\\cf3 John 3:18-16\\par \r\n"},
      {20, 20, "\\f1\\cf3 John 3:20 \r\n"},
      {21, 22,
       "\\f1\\cf3 John 3:21-22\\par \r\n"
       "\\cf1 end\\}\\i0\\par\r\n"
       "\\cf1 \\{open\\i0\\par\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildCopyPage(43, 3, c.first, c.last), kHeader + c.body + "}\r\n")
        << c.first << "-" << c.last;
  }
}

TEST_F(CopyPageTest, ReferenceTakesTheTitlesInForce) {
  home.WriteTitles("ru.txt", "43\t\xD0\x98\xD0\xBE\xD0\xB0\xD0\xBD\xD0\xBD\r\n");
  Start("[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=ru\r\n");
  EXPECT_EQ(BuildCopyPage(43, 4, 17, 17),
            kHeader +
                "\\f1\\cf3 \\u1048?\\u1086?\\u1072?\\u1085?\\u1085? 4:17 \r\n"
                "\\cf1 other chapter\\i0\\par\r\n}\r\n");
}

TEST_F(CopyPageTest, TheTitleIsText) {
  home.WriteTitles("xx.txt", "43\tJo}hn\\\r\n");
  Start("[M.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\n");
  EXPECT_EQ(BuildCopyPage(43, 3, 19, 19),
            kHeader + "\\f1\\cf3 Jo\\}hn\\\\ 3:19 \r\n\\cf1 after\\i0\\par\r\n}\r\n");
}

}  // namespace
}  // namespace solvane
