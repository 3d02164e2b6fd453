// The small rules of searching: trimming, case folding, words, word
// characters and the books of each range.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/search/SearchRange.h"
#include "library/search/SearchText.h"

namespace solvane {
namespace {

TEST(WideTrim, DropsCode32AndBelowAtBothEnds) {
  EXPECT_EQ(WideTrim(u"  love  "), u"love");
  EXPECT_EQ(WideTrim(u"\t\x01 in  the\r\n"), u"in  the");
  EXPECT_EQ(WideTrim(u" \x1F "), u"");
  EXPECT_EQ(WideTrim(u"\x00A0x\x00A0"), u"\x00A0x\x00A0");  // no-break space is no blank
}

TEST(FoldCase, LowerCasesEachUnitAndKeepsTheLength) {
  EXPECT_EQ(FoldCase(u"LORD Lord", false), u"lord lord");
  EXPECT_EQ(FoldCase(u"СЛОВО ΛΌΓΟΣ Œuvre", false), u"слово λόγοσ œuvre");
  // Capital I with dot lower-cases to two units in full; one unit is kept.
  EXPECT_EQ(FoldCase(u"\x0130X", false), u"ix");
  EXPECT_EQ(FoldCase(u"\xD801\xDC00", false), u"\xD801\xDC00");  // a pair stays as it is
  EXPECT_EQ(FoldCase(u"LORD", true), u"LORD");
}

TEST(SplitWords, SplitsAtSpacesOnly) {
  EXPECT_EQ(SplitWords(u"in  the\tbeginning "),
            (std::vector<std::u16string>{u"in", u"the\tbeginning"}));
  EXPECT_EQ(SplitWords(u"a a"), (std::vector<std::u16string>{u"a", u"a"}));
  EXPECT_TRUE(SplitWords(u"   ").empty());
  EXPECT_TRUE(SplitWords(u"").empty());
}

TEST(SplitWords, TakesAsManyWordsAsTheQueryHas) {
  std::u16string query;
  for (int i = 0; i < 150; ++i) query += u"w ";
  EXPECT_EQ(SplitWords(query).size(), 150u);
}

TEST(IsWordChar, FromTheLetterAUp) {
  for (char16_t ch : std::u16string(u"Aaz[]\\^_`{|}~\x00E9\x0416\x05D0"))
    EXPECT_TRUE(IsWordChar(ch)) << static_cast<int>(ch);
  for (char16_t ch : std::u16string(u"09 .,;:!?()-'@\t"))
    EXPECT_FALSE(IsWordChar(ch)) << static_cast<int>(ch);
}

TEST(SearchRange, BooksOfEachRange) {
  struct Case {
    int range;
    int current;
    int first, last;
  } cases[] = {
      {0, 7, 1, 66}, {1, 7, 1, 39},   {2, 7, 40, 66}, {3, 7, 40, 43},  {4, 7, 45, 65},
      {5, 7, 7, 7},  {5, 70, 70, 70}, {6, 70, 1, 66}, {-1, 70, 1, 66},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstBookOfRange(c.range, static_cast<uint8_t>(c.current)), c.first) << c.range;
    EXPECT_EQ(LastBookOfRange(c.range, static_cast<uint8_t>(c.current)), c.last) << c.range;
  }
}

}  // namespace
}  // namespace solvane
