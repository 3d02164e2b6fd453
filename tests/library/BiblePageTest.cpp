// The Bible page document of one chapter and the chapter list of its book.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/pages/BiblePage.h"
#include "support/ExpectedRtf.h"
#include "support/LibraryStart.h"
#include "support/TempHome.h"

namespace solvane {

// Found by the test's messages in the namespace of the type.
void PrintTo(const TVerseStart& start, std::ostream* os) {
  *os << "{" << start.Paragraph << ", " << start.Verse << ", " << start.Shown << "}";
}

namespace {

using test::TLibraryTest;

// Genesis: chapters 1, 2 and 5, chapter 1 stored in two runs, a part
// verse, a verse field with markup, and a chapter field of 256 that reads
// as chapter 0. Numbers: braces and \bin that no verse may let reach past
// itself, and the RTF a verse may hold.
const char kModule[] =
    "#name\tM\r\n"
    "1\t1\t1\tIn the beginning\r\n"
    "1\t1\t2\t\xD0\x96\xD0\xB6 x\r\n"
    "1\t2\t1\tsecond\r\n"
    "1\t1\t3\tand [it was] good<br>so\r\n"
    "1\t5\t12a\tpart\r\n"
    "1\t5\t13<i>-\t-x--y\r\n"
    "1\t256\t1\twrapped\r\n"
    "1\t1\t4\r\n"
    "2\t7\t1\texodus\r\n"
    "4\t1\t1\tend}\r\n"
    "4\t1\t2\tnext\r\n"
    "4\t2\t1\t{open\r\n"
    "4\t2\t2}\tx\r\n"
    "4\t3\t1\tkept \\} {\\b bold} \\\\}\r\n"
    "4\t3\t2\t\\bin9 x\r\n"
    "4\t3\t3\t\\bin1 }\r\n"
    "4\t4\t1\tx\xC1\xBDy\r\n"  // a brace in a form longer than it needs: no UTF-8
    // Verses broken into more paragraphs, and number fields a click and a
    // jump read differently from their numbers.
    "5\t1\t1\tone\\line line\r\n"
    "5\t1\t2\ttwo\\par paragraphs\r\n"
    "5\t1\t3\tthree<br>tags\r\n"
    "5\t1\t4\tfour\xE2\x80\xA9separators\r\n"
    "5\t1\t5\t{\\*\\note \\par}five\r\n"
    "5\t1\t07\tpadded\r\n"
    "5\t1\tx\tno number\r\n"
    "5\t1\t9 x\ttwo words\r\n"
    "5\t1\t0\tzero\r\n"
    "5\t1\t300\tlarge\r\n"
    "5\t1\t99999999999\tdigits past an int\r\n";

const std::string kHeader = std::string(test::kExpectedFontTableStart) +
                            "{\\f1 \\fcharset1 Arial;}\r\n" + test::kExpectedColourTable +
                            "\\f1\\cf1\\fs24\\ql\r\n";

class BiblePageTest : public TLibraryTest {
 protected:
  void SetUp() override {
    home.WriteModule("m.txt", kModule);
    test::StartLibraryWith("M.txt");
  }
};

TEST_F(BiblePageTest, DocumentOfEachChapter) {
  struct Case {
    int book;
    int chapter;
    std::string body;
  } cases[] = {
      {1, 1,
       "\\cf3  1\\cf1  In the beginning\\i0\\par\r\n"
       "\\cf3  2\\cf1  \\u1046?\\u1078? x\\i0\\par\r\n"
       "\\cf3  3\\cf1  and \\cf4\\i it was\\cf1\\i0  good\\par so\\i0\\par\r\n"},
      {1, 2, "\\cf3  1\\cf1  second\\i0\\par\r\n"},
      {1, 3, ""},
      {1, 5,
       "\\cf3  12a\\cf1  part\\i0\\par\r\n"
       "\\cf3  13\\cf4\\i -\\cf1  -x-y\\i0\\par\r\n"},
      {1, 256 % 256, "\\cf3  1\\cf1  wrapped\\i0\\par\r\n"},
      {3, 1, ""},
      {4, 1,
       "\\cf3  1\\cf1  end\\}\\i0\\par\r\n"
       "\\cf3  2\\cf1  next\\i0\\par\r\n"},
      {4, 2,
       "\\cf3  1\\cf1  \\{open\\i0\\par\r\n"
       "\\cf3  2\\}\\cf1  x\\i0\\par\r\n"},
      {4, 3,
       "\\cf3  1\\cf1  kept \\} {\\b bold} \\\\\\}\\i0\\par\r\n"
       "\\cf3  2\\cf1  \\\\bin9 x\\i0\\par\r\n"
       "\\cf3  3\\cf1  \\bin1 }\\i0\\par\r\n"},
      {4, 4, "\\cf3  1\\cf1  \\i0\\par\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildBiblePage(c.book, c.chapter).Document, kHeader + c.body + "}\r\n")
        << c.book << ":" << c.chapter;
  }
}

TEST_F(BiblePageTest, HighestChapterOfEveryUsableLine) {
  EXPECT_EQ(BuildBiblePage(1, 1).HighestChapter, 5);
  EXPECT_EQ(BuildBiblePage(1, 3).HighestChapter, 5);
  EXPECT_EQ(BuildBiblePage(2, 1).HighestChapter, 7);
  EXPECT_EQ(BuildBiblePage(3, 1).HighestChapter, 0);
}

// Each verse starts a paragraph; module text may break it into more, and
// the next verse starts after them.
TEST_F(BiblePageTest, WhereEachVerseStarts) {
  struct Case {
    int book;
    int chapter;
    std::vector<TVerseStart> verses;
  } cases[] = {
      {1, 1, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}}},
      {1, 3, {}},
      {1, 5, {{0, 0, -1}, {1, 0, -1}}},
      {1, 0, {{0, 1, 1}}},
      {4, 3, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}}},
      {5,
       1,
       {{0, 1, 1},
        {1, 2, 2},
        {3, 3, 3},
        {5, 4, 4},
        {7, 5, 5},
        {8, 7, -1},
        {9, 0, -1},
        {10, 0, 9},
        {11, 0, 0},
        {12, 300, 300},
        {13, 0, -1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildBiblePage(c.book, c.chapter).Verses, c.verses) << c.book << ":" << c.chapter;
  }
}

TEST(ChapterListItems, CountsFromOne) {
  EXPECT_EQ(ChapterListItems(5), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_TRUE(ChapterListItems(0).empty());
}

}  // namespace
}  // namespace solvane
