/*
 * Checks the text helpers on plain strings, with no library started and no files. Number parsing
 * runs as a parameterized test whose two lists pair a text with the value it must give. The other
 * tests loop over local tables or check a few calls directly. Many inputs sit at a boundary: the
 * 32-bit limits, the bytes next to the letter ranges, NUL inside a text. The helpers that change
 * or fill an argument get a variable of the test, which is compared afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/MemoryStream.h"
#include "library/TextHelpers.h"

namespace solvane {
namespace {

using namespace std::string_literals;

struct TIntCase {
  std::string Text;
  int32_t Expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TIntCase. PrintToString quotes and escapes the text, which keeps control bytes and NUL readable
// in a report.
void PrintTo(const TIntCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.Text); }

class MyStrToIntTest : public ::testing::TestWithParam<TIntCase> {};

TEST_P(MyStrToIntTest, ReadsTheWholeTrimmedTextOrGivesZero) {
  EXPECT_EQ(MyStrToInt(GetParam().Text), GetParam().Expected) << '"' << GetParam().Text << '"';
}

// The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus is applied. Texts with NUL need the s suffix or a character list: a plain literal would be
// cut at the NUL, and "\04" would be one octal escape instead of NUL and the digit 4.
INSTANTIATE_TEST_SUITE_P(
    Numbers, MyStrToIntTest,
    ::testing::Values(TIntCase{" 42 ", 42}, TIntCase{"-7", -7}, TIntCase{"+7", 7},
                      TIntCase{"$1F", 31}, TIntCase{"$1f", 31}, TIntCase{"0x1F", 31},
                      TIntCase{"0X1f", 31}, TIntCase{"0x0", 0}, TIntCase{"$0", 0},
                      TIntCase{"007", 7}, TIntCase{"999999999", 999999999},
                      TIntCase{"0000000012", 12}, TIntCase{"2147483647", 2147483647},
                      TIntCase{"-2147483648", -2147483647 - 1},
                      // Blanks are every byte up to 32, control bytes and NUL included.
                      TIntCase{"\t\r\n5\x01\x1f", 5}, TIntCase{"4\0"s, 4},
                      TIntCase{std::string{'\0', '4'}, 4},
                      // Hexadecimal fills 32 bits as a bit pattern.
                      TIntCase{"$FFFFFFFF", -1}, TIntCase{"0x80000000", -2147483647 - 1}));

// Failure gives 0, the same result as a valid "$0", so a caller cannot tell the two apart. Decimal
// text has to fit a signed 32-bit value, while hexadecimal may use 32 bits: $FFFFFFFF is read,
// $100000000 is not. A sign does not combine with a hexadecimal prefix, and a NUL between digits
// is not trimmed.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, MyStrToIntTest,
    ::testing::Values(TIntCase{"12a", 0}, TIntCase{"", 0}, TIntCase{"   ", 0}, TIntCase{"4 2", 0},
                      TIntCase{"12345678901", 0}, TIntCase{"2147483648", 0},
                      TIntCase{"-2147483649", 0}, TIntCase{"$100000000", 0}, TIntCase{"-", 0},
                      TIntCase{"+", 0}, TIntCase{"$", 0}, TIntCase{"0x", 0}, TIntCase{"x", 0},
                      TIntCase{"-$1F", 0}, TIntCase{"+0x1F", 0}, TIntCase{"$1G", 0},
                      TIntCase{"1.5", 0}, TIntCase{"--1", 0},
                      // Only 0x, 0X and $ start hexadecimal digits.
                      TIntCase{"x10", 0}, TIntCase{"X1f", 0}, TIntCase{"X", 0}, TIntCase{"0X", 0},
                      TIntCase{"x0x1", 0}, TIntCase{"00x1", 0},
                      TIntCase{std::string{'4', '\0', '2'}, 0}));

// The bytes just outside a to z are covered: ` is 0x60, right before a, and { is 0x7B, right after
// z. Bytes from 0x80 up stay as they are, so a UTF-8 sequence is not broken.
TEST(UpFirstTest, UpperCasesOnlyAnAsciiFirstLetter) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"kjv.txt", "Kjv.txt"},           {"Kjv.txt", "Kjv.txt"},   {"z", "Z"},    {"a", "A"},
      {"1kjv.txt", "1kjv.txt"},         {"_kjv.txt", "_kjv.txt"}, {"{x", "{x"},  {"`x", "`x"},
      {"\xD0\xB1ible", "\xD0\xB1ible"}, {"\xE0\xE1", "\xE0\xE1"}, {"kJV", "KJV"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(UpFirst(text), expected) << text;
}

// @ is 64 and ` is 96, so a comparison that merely ignored bit 32 would call them equal.
TEST(AsciiCaseTest, NationalLettersAreComparedByValue) {
  EXPECT_TRUE(EqualsIgnoringAsciiCase("Kjv.TXT", "kJV.txt"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("kjv.txt", "kjv.txt "));
  // Lower and upper case of a Cyrillic letter in code page 1251.
  EXPECT_FALSE(EqualsIgnoringAsciiCase("\xE0", "\xC0"));
  // Bytes 32 apart that are no letters stay different.
  EXPECT_FALSE(EqualsIgnoringAsciiCase("@", "`"));
}

struct TReplaceCase {
  std::string Text, Search, Replacement, Expected;
};

TEST(ReplaceAllTest, ReplacesLeftToRightWithoutSearchingReplacements) {
  const std::vector<TReplaceCase> cases{
      {"a__b", "_", " ", "a  b"},
      {"a__b", "__", "_", "a_b"},
      {"a__b", "", "x", "a__b"},
      {"a__b", "_", "", "ab"},
      {"a_b_", "_", "__", "a__b__"},  // the replacement holds the search text
      {"aaa", "aa", "b", "ba"},       // occurrences do not overlap
      {"aaaa", "aa", "a", "aa"},
      {"Russian_UTF8", "_utf8", "", "Russian_UTF8"},  // case matters
      {"Russian_utf8_utf8", "_utf8", "", "Russian"},
      {"abc", "x", "y", "abc"},
      {"", "x", "y", ""},
      {"x", "x", "yy", "yy"},
      {"a\0b\0"s, "\0"s, "-", "a-b-"},
  };
  for (const TReplaceCase& c : cases) {
    std::string text = c.Text;
    // Works in place, hence the copy. An empty search text changes nothing. For "aaa" with "aa" to
    // "b", the match at 0 is replaced and the search goes on after it, where a single a is left:
    // "ba".
    ReplaceAll(text, c.Search, c.Replacement);
    EXPECT_EQ(text, c.Expected) << c.Text << " / " << c.Search;
  }
}

struct TSplitCase {
  std::string Line;
  std::vector<std::string> Fields;
};

TEST(SplitTabsTest, CutsAtEveryTabAndTrimsBlanks) {
  const std::vector<TSplitCase> cases{
      {"1\t2\t\t x ", {"1", "2", "", "x"}},
      {"", {""}},
      {"a", {"a"}},
      {"a\t", {"a", ""}},
      {"\t", {"", ""}},
      {"\t\t", {"", "", ""}},
      {" \x01\x02 x y\x1f ", {"x y"}},
      {"\r\n1\r\n\t2\n", {"1", "2"}},
      {"a\0b\t\0c\0"s, {"a\0b"s, "c"}},
      {"\xD0\x96 \t \xD0\x96", {"\xD0\x96", "\xD0\x96"}},
  };
  // The vector starts filled and is reused for each case, so SplitTabs has to drop old fields
  // before adding new ones. A line with n tabs gives n + 1 fields, so the empty line still gives
  // one empty field.
  std::vector<std::string_view> fields{"left over"};
  for (const TSplitCase& c : cases) {
    SplitTabs(c.Line, fields);
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.Fields) << c.Line;
  }
}

TEST(SplitTabsTest, KeepsEveryFieldOfALongLineAsViewsIntoIt) {
  std::string line = "1";
  // 1000 tabs join the numbers 1 to 1001, which makes 1001 fields.
  for (int i = 2; i <= 1001; ++i) line += "\t" + std::to_string(i);
  std::vector<std::string_view> fields;
  SplitTabs(line, fields);
  ASSERT_EQ(fields.size(), 1001u);
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i], std::to_string(i + 1));
    // Both ends of the view must lie inside the line's buffer, which shows that nothing was
    // copied. The fields are therefore valid only while the line lives unchanged.
    EXPECT_GE(fields[i].data(), line.data());
    EXPECT_LE(fields[i].data() + fields[i].size(), line.data() + line.size());
  }
}

TEST(StreamWriteTest, WritesBytesWithAndWithoutLineEnd) {
  TMemoryStream stream = "{";
  StreamWrite(stream, "");
  EXPECT_EQ(stream, "{");
  StreamWriteLn(stream, "");
  EXPECT_EQ(stream, "{\r\n");
  // NUL is written like other bytes, so the length comes from the string and not from a
  // terminator.
  StreamWrite(stream, "a\0b"s);
  StreamWriteLn(stream, "c");
  EXPECT_EQ(stream, "{\r\na\0bc\r\n"s);
}

}  // namespace
}  // namespace solvane
