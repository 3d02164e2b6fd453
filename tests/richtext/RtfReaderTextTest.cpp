// What text the reader takes from RTF: paragraphs, special characters,
// Unicode escapes with their fallbacks, code pages, and the destinations
// whose content is no text of the document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTesting.h"
#include "library/CodePage.h"
#include "richtext/RtfReader.h"

namespace solvane {
namespace {

using test::TextOf;

// One row of a table-driven test. Rtf holds the bytes as a file would, with RTF's own backslashes
// doubled for C++, so a row can mix escapes with raw bytes above 127.
struct TTextCase {
  const char* Name;
  std::string Rtf;
  std::string Text;  // UTF-8, an LF after each paragraph
};

// EXPECT rather than ASSERT lets the rows after a failing one still run. Name goes into the
// message because every row fails at this same line.
void ExpectTexts(const std::vector<TTextCase>& cases) {
  for (const TTextCase& c : cases) EXPECT_EQ(TextOf(ReadRtf(c.Rtf)), c.Text) << c.Name;
}

TEST(RtfReaderTextTest, ParagraphsAndLineBreaks) {
  // A mark ends a paragraph rather than separating two: a\par\par gives a and one empty paragraph,
  // while text left without a mark still becomes a paragraph. After \b the first of two blanks
  // only ends the control word, so the second is text.
  ExpectTexts({
      {"one paragraph without a mark", "{\\rtf1 Hello}", "Hello\n"},
      {"a mark ends the paragraph", "{\\rtf1 a\\par b\\par}", "a\nb\n"},
      {"no paragraph after the last mark", "{\\rtf1 a\\par }", "a\n"},
      {"an empty paragraph kept", "{\\rtf1 a\\par\\par}", "a\n\n"},
      {"an empty document", "{\\rtf1 }", ""},
      {"line ends in the file mean nothing", "{\\rtf1 a\r\nb\rc\nd}", "abcd\n"},
      {"a backslash before a line end is a mark", "{\\rtf1 a\\\r\nb}", "a\nb\n"},
      {"a section ends a paragraph", "{\\rtf1 a\\sect b}", "a\nb\n"},
      {"line break and tab", "{\\rtf1 a\\line b\\tab c}", "a\u2028b\tc\n"},
      {"one space ends a word, the next is text", "{\\rtf1 \\b  two}", " two\n"},
      {"a digit-free word ends at a non-letter", "{\\rtf1 \\b,x}", ",x\n"},
      {"text after the document's group is ignored", "{\\rtf1 a}b}", "a\n"},
  });
}

TEST(RtfReaderTextTest, SymbolsAndSpecialCharacters) {
  ExpectTexts({
      {"escaped specials", "{\\rtf1 \\\\\\{\\}}", "\\{}\n"},
      {"spaces and hyphens", "{\\rtf1 a\\~b\\-c\\_d}", "a\u00A0b\u00ADc\u2011d\n"},
      {"dashes and bullet", "{\\rtf1 \\emdash\\endash\\bullet}", "\u2014\u2013\u2022\n"},
      {"quotes", "{\\rtf1 \\lquote\\rquote\\ldblquote\\rdblquote}", "\u2018\u2019\u201C\u201D\n"},
      {"unknown words and symbols mean nothing", "{\\rtf1 a\\zzz5 b\\|c\\:d}", "abcd\n"},
      {"control characters are no text", "{\\rtf1 a\\'01\\'0d\\u13?b\\'09c}", "ab\tc\n"},
  });
}

TEST(RtfReaderTextTest, UnicodeEscapesAndFallbacks) {
  ExpectTexts({
      {"one fallback character by default", "{\\rtf1 \\u1055?\\u1088?}", "\u041F\u0440\n"},
      {"negative values are the upper half", "{\\rtf1 \\u-10916?}", "\uD55C\n"},
      {"a surrogate pair in two escapes", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600\n"},
      {"\\uc2 skips two escapes", "{\\rtf1\\uc2\\u1055\\'cf\\'e0x}", "\u041Fx\n"},
      {"\\uc0 skips nothing", "{\\rtf1\\uc0\\u1055 x}", "\u041Fx\n"},
      {"a fallback ends with its group", "{\\rtf1\\uc3{\\u1055}ab}", "\u041Fab\n"},
      {"a control word counts as one character", "{\\rtf1 \\u1055\\par x}", "\u041Fx\n"},
      {"\\uc is restored after its group", "{\\rtf1{\\uc0}\\u1055?}", "\u041F\n"},
      {"a fallback skips part of a text", "{\\rtf1\\uc2 \\u1055abc}", "\u041Fc\n"},
      {"out of range values", "{\\rtf1 \\u70000?\\u-40000?}", "\uFFFD\uFFFD\n"},
  });
}

TEST(RtfReaderTextTest, EightBitTextInTheDocumentsOrTheFontsCodePage) {
  // The same byte \'e1 reads as Greek alpha under \f1, whose charset 161 means code page 1253, and
  // as Cyrillic U+0431 under \f0, which names no charset and falls back to the document's 1251. In
  // code page 932 a character may take two bytes, so \'82\'a0, and even \'83 with a plain A, must
  // be joined before decoding.
  ExpectTexts({
      {"document code page", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "\u041F\u0440\u0438\n"},
      {"raw bytes as escapes", "{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0}", "\u041F\u0440\n"},
      {"\\ansi alone is 1252", "{\\rtf1\\ansi \\'e9}", "\u00E9\n"},
      {"the font's charset wins",
       "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Greek;}}"
       "\\f1\\'e1\\'e2\\f0\\'e1}",
       "\u03B1\u03B2\u0431\n"},
      {"a charset without a code page reads as the document",
       "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0\\'e0}", "\u0430\n"},
      {"a font's \\cpg", "{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg1253 X;}}\\f0\\'e1}", "\u03B1\n"},
      {"\\pc is code page 437", "{\\rtf1\\pc \\'82}", "\u00E9\n"},
      {"\\mac is Mac Roman", "{\\rtf1\\mac \\'8e\\'a5}", "\u00E9\u2022\n"},
      {"a font's Mac code page", "{\\rtf1{\\fonttbl{\\f0\\cpg10029 X;}}\\f0\\'8b}", "\u010D\n"},
      {"a double-byte character over two escapes", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}",
       "\u3042\n"},
      {"a trail byte written as a letter", "{\\rtf1\\ansi\\ansicpg932 \\'83A}", "\u30A2\n"},
      {"a byte outside the code page", "{\\rtf1\\ansi\\ansicpg1252 \\'81x}", "\uFFFDx\n"},
      {"a code page the system lacks", "{\\rtf1\\ansi\\ansicpg99999 \\'e0x}", "\uFFFDx\n"},
      {"a broken escape means nothing", "{\\rtf1 a\\'g0b\\'4}", "ag0b4\n"},
  });
}

TEST(RtfReaderTextTest, DestinationsThatHoldNoText) {
  // A skipped group ends at its own brace: nested groups are counted, and an escaped brace is not.
  // \bin4 covers exactly the four bytes after its blank, here }{\} and so the braces among them
  // must not be counted either. \* hides a group even when its word, like \b, is known, but a
  // destination word in the document's own group must not hide the whole document.
  ExpectTexts({
      {"tables, information and pictures",
       "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 "
       "Normal;}}{\\info{\\title T}{\\author A}}{\\pict\\pngblip 0123ab}{\\object{\\objdata 00}"
       "{\\result r}}{\\header H}{\\footerl F}{\\listtable{\\list x}}{\\listoverridetable y}a}",
       "a\n"},
      {"ignorable destinations", "{\\rtf1{\\*\\generator G;}{\\*\\themedata 01}{\\*\\unknown x}a}",
       "a\n"},
      {"an ignorable known word", "{\\rtf1{\\*\\b x}y}", "y\n"},
      {"an unknown destination shows", "{\\rtf1{\\unknownword x}}", "x\n"},
      {"braces inside a skipped group", "{\\rtf1{\\*\\x {a{b}c}\\}}d}", "d\n"},
      {"binary data inside a skipped group", "{\\rtf1{\\pict\\bin4 }{\\}x}y}", "y\n"},
      {"binary data in text", "{\\rtf1 a\\bin3 xyzb}", "ab\n"},
      {"field result only",
       "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} after}",
       "link after\n"},
      {"field instruction without \\*", "{\\rtf1{\\field{\\fldinst PAGE}{\\fldrslt 3}}}", "3\n"},
      {"number texts of list items",
       "{\\rtf1{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}a\\par{\\listtext 1.\\tab}b}",
       "a\nb\n"},
      {"a destination word in the document's own group", "{\\rtf1\\info a}", "a\n"},
      {"a picture's fallback and a shape's result",
       "{\\rtf1 a{\\*\\shppict{\\pict 00}}{\\nonshppict{\\pict 11}}b}", "ab\n"},
  });
}

// Each row of a table becomes one paragraph, its cells separated by tabs.
TEST(RtfReaderTextTest, TableRowsAsTabSeparatedParagraphs) {
  // The tab stands between cells, not after the last: four cells of which the first and third are
  // empty give \tb\t\td. In the last row \row sits in an inner group and must still end the cells
  // written before that group.
  ExpectTexts({
      {"two rows",
       "{\\rtf1\\trowd\\cellx100\\cellx200\\pard\\intbl a\\cell b\\cell\\row"
       "\\trowd\\cellx100\\cellx200\\pard\\intbl c\\cell d\\cell\\row\\pard after\\par}",
       "a\tb\nc\td\nafter\n"},
      {"empty cells keep the columns", "{\\rtf1\\intbl\\cell b\\cell\\cell d\\cell\\row}",
       "\tb\t\td\n"},
      {"row properties in a group after the cells",
       "{\\rtf1 a\\cell b\\cell{\\trowd\\cellx100\\row}c\\par}", "a\tb\nc\n"},
  });
}

TEST(DecodeFromCodePageTest, DecodesAndReplacesWhatTheCodePageLacks) {
  EXPECT_EQ(DecodeFromCodePage("\xcf\xf0\xe8", 1251), u"\u041F\u0440\u0438");
  EXPECT_EQ(DecodeFromCodePage("a\xe1z", 1253), u"a\u03B1z");
  // 82 A0 is one character; the second 82 is a lead byte with no trail byte left, and gives a
  // single U+FFFD.
  EXPECT_EQ(DecodeFromCodePage("\x82\xa0\x82", 932), u"\u3042\uFFFD");
  EXPECT_EQ(DecodeFromCodePage("\x81x", 1252), u"\uFFFDx");
  // Even where the code page cannot be decoded, ASCII passes through and only the high byte is
  // replaced.
  EXPECT_EQ(DecodeFromCodePage("a\xe0", 4), u"a\uFFFD");
  EXPECT_EQ(DecodeFromCodePage("", 1251), u"");
}

}  // namespace
}  // namespace solvane
