#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "library/Charsets.h"
#include "library/CodePage.h"

namespace solvane {
namespace {

TEST(CharsetToCodePageTest, MapsFontCharacterSetsToCodePages) {
  const std::vector<std::pair<int, uint32_t>> cases{
      {0, 1252},   {128, 932},  {129, 949},  {130, 1361}, {134, 936},
      {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},
      {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}};
  for (const auto& [charset, codePage] : cases)
    EXPECT_EQ(CharsetToCodePage(static_cast<uint8_t>(charset)), codePage) << charset;
}

TEST(CharsetToCodePageTest, EveryOtherSetIsTheSystemCodePage) {
  const std::vector<int> listed{0,   128, 129, 130, 134, 136, 161, 162,
                                163, 177, 178, 186, 204, 222, 238};
  for (int charset = 0; charset <= 255; ++charset) {
    if (std::find(listed.begin(), listed.end(), charset) != listed.end()) continue;
    EXPECT_EQ(CharsetToCodePage(static_cast<uint8_t>(charset)), SystemAnsiCodePage()) << charset;
  }
  EXPECT_EQ(SystemAnsiCodePage(), 65001u);
}

TEST(EncodingTableTest, FifteenRowsInMenuOrder) {
  const std::vector<std::pair<std::string, int>> expected{{"Arabic", 178},
                                                          {"Baltic", 186},
                                                          {"Central European", 238},
                                                          {"Chinese Simplified", 134},
                                                          {"Chinese Traditional", 136},
                                                          {"Cyrillic", 204},
                                                          {"Default", 1},
                                                          {"Greek", 161},
                                                          {"Hebrew", 177},
                                                          {"Japanese", 128},
                                                          {"Korean (Johab)", 130},
                                                          {"Korean (Wansung)", 129},
                                                          {"Thai", 222},
                                                          {"Turkish", 162},
                                                          {"Western European", 0}};
  ASSERT_EQ(EncodingTable.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(EncodingTable[i].Name, expected[i].first) << i;
    EXPECT_EQ(EncodingTable[i].Charset, expected[i].second) << i;
    EXPECT_LE(EncodingTable[i].Name.size(), 20u);
  }
  // Vietnamese has a code page but is not offered.
  for (const TEncodingRow& row : EncodingTable) EXPECT_NE(row.Charset, 163);
}

// One letter of each offered set, written in the code page of that set.
TEST(EncodeToCodePageTest, EveryOfferedSetWritesItsOwnLetters) {
  const std::vector<std::tuple<int, std::u16string, std::string>> cases{
      {178, u"\x0628", "\xC8"},            // Arabic beh
      {186, u"\x0101", "\xE2"},            // Latvian a with macron
      {238, u"\x0105", "\xB9"},            // Polish a with ogonek
      {134, u"\x4E2D", "\xD6\xD0"},        // Chinese zhong, simplified
      {136, u"\x4E2D", "\xA4\xA4"},        // Chinese zhong, traditional
      {204, u"\x0416\x0436", "\xC6\xE6"},  // Cyrillic Zhe, zhe
      {1, u"\x0416", "\xD0\x96"},          // the system code page: UTF-8
      {161, u"\x03A9", "\xD9"},            // Greek Omega
      {177, u"\x05D0", "\xE0"},            // Hebrew alef
      {128, u"\x3042", "\x82\xA0"},        // Hiragana a
      {130, u"\xAC00", "\x88\x61"},        // Hangul ga, Johab
      {129, u"\xAC00", "\xB0\xA1"},        // Hangul ga, Wansung
      {222, u"\x0E01", "\xA1"},            // Thai ko kai
      {162, u"\x011F\x015F", "\xF0\xFE"},  // Turkish g with breve, s with cedilla
      {0, u"\x00E9", "\xE9"},              // e with acute
  };
  for (const auto& [charset, wide, bytes] : cases)
    EXPECT_EQ(EncodeToCodePage(wide, CharsetToCodePage(static_cast<uint8_t>(charset))), bytes)
        << charset;
}

TEST(EncodeToCodePageTest, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
  EXPECT_EQ(EncodeToCodePage(u"A\u4E2DB", 1251), "A?B");
  EXPECT_EQ(EncodeToCodePage(u"\xD83D\xDE00", 1251), "?");  // one character, one mark
  EXPECT_EQ(EncodeToCodePage(u"\x0416", 1252), "?");
  EXPECT_EQ(EncodeToCodePage(u"x\xD800y", 1251), "x?y");  // a lone surrogate
  EXPECT_EQ(EncodeToCodePage(u"\x0416", 99999), "?");     // a code page we do not have
  EXPECT_EQ(EncodeToCodePage(u"", 1251), "");
  EXPECT_EQ(EncodeToCodePage(u"plain", 1251), "plain");
}

TEST(EncodeToCodePageTest, UnicodeCodePageKeepsCharactersBeyondThePlane) {
  EXPECT_EQ(EncodeToCodePage(u"\xD83D\xDE00", kUtf8CodePage), "\xF0\x9F\x98\x80");
}

TEST(DecodeFromCodePageTest, ReadsTheBytesOfACodePage) {
  EXPECT_EQ(DecodeFromCodePage("\xC6\xE6 x", 1251), u"\x0416\x0436 x");
  EXPECT_EQ(DecodeFromCodePage("\x82\xA0", 932), u"\x3042");
  EXPECT_EQ(DecodeFromCodePage("", 1251), u"");
  // Output longer than the converter's buffer.
  EXPECT_EQ(DecodeFromCodePage(std::string(5000, '\xC6'), 1251), std::u16string(5000, u'\x0416'));
}

TEST(DecodeFromCodePageTest, WhatStartsNoCharacterBecomesAReplacement) {
  EXPECT_EQ(DecodeFromCodePage("a\x82", 932), u"a\xFFFD");  // a lead byte at the end
  EXPECT_EQ(DecodeFromCodePage("\x82 z", 932),
            u"\uFFFD z");                                     // no such pair
  EXPECT_EQ(DecodeFromCodePage("a\xC6", 99999), u"a\xFFFD");  // a code page we lack
}

TEST(SystemCodePageTest, ConvertsWithUtf8) {
  EXPECT_EQ(WideToSystem(u"\u0416z"), "\xD0\x96z");
  EXPECT_EQ(SystemToWide("\xD0\x96z"), u"\u0416z");
  EXPECT_EQ(SystemToWide("\xC6\xE6"), u"\xFFFD\xFFFD");
}

}  // namespace
}  // namespace solvane
