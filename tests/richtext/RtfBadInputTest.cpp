// Broken and hostile RTF, and text of nothing but line ends: the readers
// neither crash nor hang, and the heap they hold, at their peak and in the
// document they leave, stays within a bounded multiple of the input.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeapUse.h"
#include "RichTextTesting.h"
#include "SearchPage.h"
#include "richtext/RichText.h"

namespace solvane {
namespace {

using test::TextOf;

// Text costs two bytes a character and room to grow into. Whatever the
// input, the model takes at most 32 times its size: the costliest input per
// byte is an empty paragraph for every two bytes, or a distinct format for
// every seven. Real documents hold at most three times their size once read.
constexpr size_t kTextFactor = 8;
constexpr size_t kHostileFactor = 32;
constexpr size_t kRealDocumentFactor = 3;
constexpr size_t kAllowance = 1 << 20;

using TReader = std::function<TRichDocument(std::string_view)>;

TRichDocument ReadBounded(const std::string& bytes, size_t factor = kTextFactor,
                          const TReader& read = ReadRtf) {
  TRichDocument document;
  test::THeapUse use = test::MeasureHeap([&] { document = read(bytes); });
  size_t bound = factor * bytes.size() + kAllowance;
  EXPECT_LE(use.Peak, bound) << "peak for an input of " << bytes.size() << " bytes";
  EXPECT_LE(use.Held, bound) << "held for an input of " << bytes.size() << " bytes";
  return document;
}

std::string Repeated(const std::string& piece, size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

TEST(RtfBadInputTest, HundredThousandNestedGroups) {
  const size_t depth = 100000;
  EXPECT_EQ(TextOf(ReadBounded("{\\rtf1 " + Repeated("{", depth) + "deep")), "deep\n");
  // Past the depth limit groups share their state, but a format set there
  // ends when the shallower groups close.
  TRichDocument document = ReadBounded("{\\rtf1 " + Repeated("{", depth) + "\\b deep" +
                                       Repeated("}", depth) + " after}");
  EXPECT_EQ(document.ParagraphValues().at(0).Runs,
            (std::vector<TRun>{{u"deep", {.Style = {.Bold = true}}}, {u" after", {}}}));
  // Destinations deep down are still passed over.
  EXPECT_EQ(TextOf(ReadBounded("{\\rtf1 " + Repeated("{", depth) +
                               "{\\*\\pn\\pnlvlblt x}{\\fonttbl{\\f0 Y;}}{\\info z}text}")),
            "text\n");
}

TEST(RtfBadInputTest, UnbalancedBraces) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{\\rtf1 a}}}}b", "a\n"},
      {"{\\rtf1 a{b{c", "abc\n"},
      {"{\\rtf1 a}{\\rtf1 b}", "a\n"},
      {"{\\rtf1 a{\\*\\x {{{", "a\n"},
      {"{\\rtf1 {\\fonttbl{\\f0 Arial", ""},
      {"}{\\rtf1 a}", ""},
  };
  for (const auto& [rtf, text] : cases) EXPECT_EQ(TextOf(ReadBounded(rtf)), text) << rtf;
}

// Every prefix of real documents reads; one cut at a line end, where no
// word is cut, gives the start of the whole document's text.
TEST(RtfBadInputTest, TruncatedDocuments) {
  for (const char* name : {"libreoffice-sample.rtf", "word-style.rtf", "wordpad-style.rtf"}) {
    std::string rtf = test::ReadFixture(name);
    std::string whole = TextOf(ReadRtf(rtf));
    for (size_t length = 0; length < rtf.size(); ++length) {
      std::string text = TextOf(ReadBounded(rtf.substr(0, length)));
      if (rtf[length] != '\n' && rtf[length] != '\r') continue;
      if (text.ends_with('\n')) text.pop_back();
      ASSERT_TRUE(whole.starts_with(text)) << name << " cut at " << length << ": " << text;
    }
  }
}

TEST(RtfBadInputTest, BinaryDataLongerThanTheInput) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{\\rtf1 a\\bin2147483647 xyz}", "a\n"},
      {"{\\rtf1 a\\bin99999999999999999999 xyz}", "a\n"},
      {"{\\rtf1 a\\bin-5 b}", "ab\n"},
      {"{\\rtf1 a{\\pict\\bin2147483647 }}b}", "a\n"},
  };
  for (const auto& [rtf, text] : cases) EXPECT_EQ(TextOf(ReadBounded(rtf)), text) << rtf;
}

TEST(RtfBadInputTest, UnicodeValuesOutOfRange) {
  EXPECT_EQ(TextOf(ReadBounded("{\\rtf1 \\u99999999999999?\\u-99999999999?\\u65536?\\u-32769?"
                               "\\u65535?\\u-32768?}")),
            "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFF\u8000\n");
}

TEST(RtfBadInputTest, UnknownWordsWithHugeParameters) {
  std::string rtf = "{\\rtf1{\\colortbl;\\red99999999999\\green-99999999999\\blue1;}"
                    "\\zzz99999999999999999999 a\\fs99999999999999999999 b\\f-2147483648 c"
                    "\\cf99999999999 d\\cf-99999999999 e\\ls99999999999 f\\ansicpg-1 \\'e9"
                    "{\\uc99999999999\\u1055 skipped to the group's end}g\\" +
                    Repeated("x", 1 << 20) + "99 h\\b" + Repeated("9", 1 << 20) + " i}";
  TRichDocument document = ReadBounded(rtf);
  EXPECT_EQ(TextOf(document), "abcdef\u00E9\u041Fghi\n");
  TParagraph paragraph = document.ParagraphValues().at(0);
  EXPECT_EQ(paragraph.Runs.at(1).Format.HalfPoints, kMaxHalfPoints);
  EXPECT_TRUE(paragraph.Bullet);
}

TEST(RtfBadInputTest, TwentyMegabyteParagraphs) {
  const size_t size = 20 << 20;
  std::string text = Repeated("word ", size / 5);
  TRichDocument plain = ReadBounded("{\\rtf1 " + text + "}");
  ASSERT_EQ(plain.ParagraphCount(), 1u);
  ASSERT_EQ(plain.ParagraphValues().at(0).Runs.size(), 1u);
  EXPECT_EQ(plain.ParagraphValues().at(0).Runs[0].Text.size(), text.size());

  TRichDocument escaped = ReadBounded("{\\rtf1\\ansicpg1251 " + Repeated("\\'e0", size / 4) + "}");
  EXPECT_EQ(escaped.ParagraphValues().at(0).Runs.at(0).Text.size(), size / 4);
}

// A run for every four bytes.
TEST(RtfBadInputTest, ParagraphOfNothingButFormatChanges) {
  const size_t pairs = 250000;
  TRichDocument document =
      ReadBounded("{\\rtf1 " + Repeated("\\b a\\b0 b", pairs) + "}", kHostileFactor);
  EXPECT_EQ(document.ParagraphValues().at(0).Runs.size(), 2 * pairs);
}

TEST(RtfBadInputTest, ManyTableEntriesAndParagraphs) {
  std::string fonts = "{\\fonttbl" + Repeated("{\\f1 Face;}", 100000) + "}";
  std::string colours = "{\\colortbl" + Repeated("\\red1;", 100000) + "}";
  TRichDocument document = ReadBounded("{\\rtf1" + fonts + colours + Repeated("a\\par ", 200000) +
                                       "}",
                                       kHostileFactor);
  EXPECT_EQ(document.ParagraphCount(), 200000u);
}

size_t RunCount(const TRichDocument& document) {
  size_t runs = 0;
  for (size_t i = 0; i < document.ParagraphCount(); ++i) runs += document.Paragraph(i).RunCount();
  return runs;
}

std::string LongFaceThen(const std::string& piece, size_t count) {
  return "{\\rtf1{\\fonttbl{\\f0 " + std::string(100000, 'F') + ";}}" + Repeated(piece, count) +
         "}";
}

// Sizes within each of many colours: a format no run had before, for every
// seven bytes or so.
std::string EveryFormatDistinct(int colours) {
  std::string rtf = "{\\rtf1{\\colortbl;";
  for (int colour = 1; colour <= colours; ++colour) rtf += "\\red" + std::to_string(colour) + ";";
  rtf += "}";
  for (int colour = 1; colour <= colours; ++colour) {
    rtf += "\\cf" + std::to_string(colour);
    for (int size = kMinHalfPoints; size <= kMaxHalfPoints; ++size) {
      rtf += "\\fs" + std::to_string(size) + "a";
    }
  }
  return rtf + "}";
}

struct THostileShape {
  const char* Name;
  std::function<std::string()> Bytes;
  TReader Read;
  size_t Paragraphs;
  size_t Runs;
};

// Shapes that once cost gigabytes: each run and paragraph mark kept its own
// copy of a long face name, and an empty paragraph some 130 bytes.
TEST(RtfBadInputTest, HostileShapesTakeAtMostThirtyTwoTimesTheirSize) {
  const size_t lineFeeds = 20 << 20;
  const size_t marks = 10000000;
  const int colours = 60;
  const std::vector<THostileShape> shapes{
      {"a long face and empty paragraphs", [] { return LongFaceThen("\\par", 20000); }, ReadRtf,
       20000, 0},
      {"a long face and format changes", [] { return LongFaceThen("\\b a\\b0 a", 20000); }, ReadRtf,
       1, 40000},
      {"1.8 MB of a long face and format changes",
       [] { return LongFaceThen("\\b a\\b0 a", 190000); }, ReadRtf, 1, 380000},
      {"line feeds as plain text", [&] { return std::string(lineFeeds, '\n'); }, ReadPlainText,
       lineFeeds, 0},
      {"line feeds as the control reads them", [&] { return std::string(lineFeeds, '\n'); },
       ReadRichText, lineFeeds, 0},
      {"paragraph marks", [&] { return "{\\rtf1 " + Repeated("\\par", marks) + "}"; }, ReadRtf,
       marks, 0},
      {"escaped line ends", [&] { return "{\\rtf1 " + Repeated("\\\n", marks) + "}"; }, ReadRtf,
       marks, 0},
      {"every format distinct", [&] { return EveryFormatDistinct(colours); }, ReadRtf, 1,
       colours * (kMaxHalfPoints - kMinHalfPoints + 1)},
  };
  for (const THostileShape& shape : shapes) {
    SCOPED_TRACE(shape.Name);
    TRichDocument document = ReadBounded(shape.Bytes(), kHostileFactor, shape.Read);
    EXPECT_EQ(document.ParagraphCount(), shape.Paragraphs);
    EXPECT_EQ(RunCount(document), shape.Runs);
  }
}

TEST(RtfBadInputTest, RealDocumentsHoldAFewTimesTheirSize) {
  std::vector<std::string> documents{bench::SearchPageRtf()};
  for (const char* name : {"libreoffice-sample.rtf", "search-page.rtf", "word-style.rtf",
                           "wordpad-style.rtf"}) {
    documents.push_back(test::ReadFixture(name));
  }
  for (const std::string& rtf : documents) {
    TRichDocument document;
    test::THeapUse use = test::MeasureHeap([&] { document = ReadRtf(rtf); });
    EXPECT_LE(use.Held, kRealDocumentFactor * rtf.size()) << rtf.substr(0, 200);
    EXPECT_LE(use.Peak, kHostileFactor * rtf.size()) << rtf.substr(0, 200);
    EXPECT_GT(document.ParagraphCount(), 0u);
  }
}

}  // namespace
}  // namespace solvane
