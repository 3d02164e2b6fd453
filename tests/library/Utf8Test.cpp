#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/Utf8.h"

namespace solvane {
namespace {

using namespace std::string_literals;

struct TDecodeCase {
  std::string Bytes;
  std::u16string Wide;
};

TEST(DecodeUtf8Test, WellFormedText) {
  const std::vector<TDecodeCase> cases{
      {"", u""},
      {"In the beginning", u"In the beginning"},
      {"\0\x7f"s, u"\0\x7f"s},
      {"\xD0\x96", u"\x0416"},
      {"A\xD0\x96Z", u"A\u0416Z"},
      {"\xE2\x82\xAC", u"\x20AC"},
      {"\xEF\xBB\xBFx", u"\uFEFFx"},
      {"\xEF\xBF\xBF", u"\xFFFF"},
      // The least and the greatest value of each length.
      {"\xC2\x80", u"\x80"},
      {"\xDF\xBF", u"\x7FF"},
      {"\xE0\xA0\x80", u"\x800"},
      {"\xED\x9F\xBF", u"\xD7FF"},
      {"\xEE\x80\x80", u"\xE000"},
      // Four-byte sequences give surrogate pairs.
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"a\xF0\x9D\x84\x9Ez\xD0\x96", u"a\xD834\xDD1Ez\u0416"},
  };
  for (const TDecodeCase& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.Bytes), c.Wide) << c.Bytes;
    EXPECT_TRUE(IsUtf8(c.Bytes)) << c.Bytes;
  }
}

TEST(DecodeUtf8Test, MalformedTextGivesNothingAtAll) {
  for (const std::string& bytes : {
           "\xD0"s,                   // truncated two-byte sequence
           "In the beginning \xD0"s,  // valid text before it is lost too
           "\xE2\x82"s,               // truncated three-byte sequence
           "\xF0\x9F\x98"s,           // truncated four-byte sequence
           "\xF0\x9F\x98Z"s,          // four-byte sequence with a bad last byte
           "\xD0Z"s,                  // continuation byte of the wrong form
           "\xE2\x82Z"s, "\xE2Z\x82"s,
           "\x80"s,              // a continuation byte where a lead belongs
           "\x80\x8A"s,          // ... even with one after it: not a line feed
           "\xA0\x80\x89"s,      // ... or two: not a tab
           "\xF5\x80\x80\x80"s,  // beyond U+10FFFF
           "\xF4\x90\x80\x80"s,
           "\xF8\x88\x80\x80\x80"s,  // five bytes
           // Overlong forms: a line feed, a tab, '}', '/', U+FFFF and NUL.
           "\xC0\x8A"s, "\xC0\x89"s, "\xC1\xBD"s, "\xE0\x80\xAF"s, "\xF0\x8F\xBF\xBF"s, "\xC0\x80"s,
           "\xED\xA0\x80"s, "\xED\xBF\xBF"s,  // surrogates
           "\xED\xA0\xBD\xED\xB8\x80"s,       // a surrogate pair, each half encoded
           "\xC6\xE6\xE5"s,                   // Cyrillic in code page 1251, not UTF-8
       }) {
    EXPECT_EQ(DecodeUtf8(bytes), u"") << bytes;
    EXPECT_FALSE(IsUtf8(bytes)) << bytes;
  }
}

TEST(DecodeUtf8LenientTest, ReplacesWhatIsNotUtf8AndGoesOn) {
  EXPECT_EQ(DecodeUtf8Lenient("a\xD0z\xD0\x96"), u"a\uFFFDz\u0416");
  EXPECT_EQ(DecodeUtf8Lenient("\xC6\xE6"), u"\xFFFD\xFFFD");
  EXPECT_EQ(DecodeUtf8Lenient("\xF0\x9F\x98\x80"), u"\xD83D\xDE00");
  // Each byte of a form that is not the shortest is replaced, so no line
  // feed or tab comes out of one.
  EXPECT_EQ(DecodeUtf8Lenient("a\xC0\x8A"
                              "b\xE0\x80\x89"),
            u"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8Lenient("\x80\x8A\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(EncodeUtf8Test, WideTextBackToUtf8) {
  const std::vector<TDecodeCase> cases{
      {"", u""},
      {"Genesis", u"Genesis"},
      {"\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5", u"Бытие"},
      {"\xE2\x82\xAC", u"\x20AC"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
  };
  for (const TDecodeCase& c : cases) {
    EXPECT_EQ(EncodeUtf8(c.Wide), c.Bytes);
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(c.Wide)), c.Wide);
  }
  // A lone surrogate has no UTF-8 form.
  EXPECT_EQ(EncodeUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz");
  EXPECT_EQ(EncodeUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

struct TEscapeCase {
  std::u16string Wide;
  std::string Rtf;
};

TEST(EscapeForRtfTest, EscapesEveryUnitFromOneHundredTwentyEight) {
  const std::vector<TEscapeCase> cases{
      {u"", ""},
      {u"A\x0416", "A\\u1046?"},
      {u"\xFEFF", "\\u-257?"},
      {u"\\", "\\"},
      {u"{\\b bold}", "{\\b bold}"},
      {u"\x7F", "\x7F"},
      {u"\x80", "\\u128?"},
      {u"\x7FFF", "\\u32767?"},
      {u"\x8000", "\\u-32768?"},
      {u"\xFFFF", "\\u-1?"},
      {u"\xD83D\xDE00", "\\u-10179?\\u-8704?"},  // one escape per unit
      {u"\0"s, "\0"s},
  };
  for (const TEscapeCase& c : cases) EXPECT_EQ(EscapeForRtf(c.Wide), c.Rtf) << c.Rtf;
}

// The one-pass routes must give what decoding gives, with each sequence at
// every place of the eight-byte words it is read in; the escaping one after
// what the output already holds, which a malformed text leaves alone.
TEST(AppendUtf8EscapedForRtfTest, EscapesWhatDecodingWouldGive) {
  // ASCII alone; two bytes; three, with a negative escape; a surrogate
  // pair; then malformed texts: among them an overlong '}', which must not
  // reach the page as a brace.
  for (const std::string& sequence :
       {""s, "\xD0\x96"s, "\xEF\xBF\xBF"s, "\xF0\x9F\x98\x80"s, "\xC1\xBD"s, "\xD0"s, "\xD0Z"s,
        "\x80"s, "\xF5\x80\x80\x80"s, "\xED\xA0\x80"s}) {
    for (size_t before = 0; before <= 17; ++before) {
      for (const std::string& after : {""s, "z"s, "0123456789"s}) {
        std::string text = std::string(before, 'a') + sequence + after;
        std::string out = "kept";
        AppendUtf8EscapedForRtf(out, text);
        EXPECT_EQ(out, "kept" + EscapeForRtf(DecodeUtf8(text))) << text;
        EXPECT_EQ(IsUtf8(text), text.empty() || !DecodeUtf8(text).empty()) << text;
      }
    }
  }
}

TEST(EscapeForRtfTest, TheResultIsSevenBitText) {
  std::u16string all;
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) all.push_back(static_cast<char16_t>(unit));
  for (char c : EscapeForRtf(all)) ASSERT_LT(static_cast<unsigned char>(c), 128);
}

}  // namespace
}  // namespace solvane
