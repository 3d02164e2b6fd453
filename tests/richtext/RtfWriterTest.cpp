// The writer's output read back by our reader gives the same document, for
// every format attribute; and the output has the form other word
// processors expect.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RichTextTesting.h"
#include "SampleDocuments.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace solvane {
namespace {

using test::Paragraph;

constexpr TRgb kNavy{0, 0, 128};

using test::FaceFormat;

// A mistake that the writer and the reader share would cancel out here, so the tests below also
// check the written text itself.
TEST(RtfWriterTest, ReadsBackAsTheSameDocument) {
  TRichDocument document = test::EveryAttribute();
  EXPECT_EQ(ReadRtf(WriteRtf(document)), document);
}

// Faces and characters that only our own reader need agree on.
TEST(RtfWriterTest, OddFacesAndCharactersReadBack) {
  // In a font table a semicolon ends the face name, and braces and backslashes are syntax, so this
  // name survives only if it is escaped.
  TCharFormat odd{.Face = "\u0428\u0440\u0438\u0444\u0442; {odd} \\ name", .HalfPoints = 3276};
  TCharFormat unnamed{.Face = "", .HalfPoints = 2, .Colour = TRgb{1, 2, 3}};
  // The ! keeps D800 and DC00 from forming a surrogate pair, so each has to come back as a lone
  // unit.
  TRichDocument document{{Paragraph({{u"\u007F\u0080\uFFFD\xD800!\xDC00", odd}, {u"x", unnamed}},
                                    unnamed)}};
  EXPECT_EQ(ReadRtf(WriteRtf(document)), document);
}

TEST(RtfWriterTest, OutputIsSevenBitWithSignedUnicodeEscapes) {
  TRichDocument document{{Paragraph({{u"\u041F \uD55C \U0001F600", FaceFormat("Arial")}})}};
  std::string rtf = WriteRtf(document);
  // Where char is signed, a byte above 127 is negative and would pass the comparison without the
  // cast.
  EXPECT_TRUE(std::ranges::all_of(rtf, [](char c) { return static_cast<unsigned char>(c) < 128; }));
  EXPECT_NE(rtf.find("\\u1055? \\u-10916? \\u-10179?\\u-8704?"), std::string::npos) << rtf;
}

TEST(RtfWriterTest, HeaderAndTablesAsWordProcessorsExpect) {
  TCharFormat navy{.Face = "Arial", .Colour = kNavy};
  TCharFormat red{.Face = "Times New Roman", .Colour = TRgb{255, 0, 0}};
  // The third run repeats the first one's face and colour, so it must reuse \f0 and \cf1 instead
  // of adding table entries.
  TRichDocument document{{Paragraph({{u"a", navy}, {u"b", red}, {u"c", navy}}, navy)}};
  std::string rtf = WriteRtf(document);
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf;
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times New "
                     "Roman;}}"),
            std::string::npos)
      << rtf;
  // Colour 0 is automatic; navy is written exactly as it is.
  EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"),
            std::string::npos)
      << rtf;
  // \plain resets the character format, so each run states its face, size and colour in full. 24
  // half-points are 12 points.
  EXPECT_NE(rtf.find("\\plain\\f0\\fs24\\cf1 a\\plain\\f1\\fs24\\cf2 b\\plain\\f0\\fs24\\cf1 c"),
            std::string::npos)
      << rtf;
  EXPECT_TRUE(rtf.ends_with("\\par\r\n}\r\n")) << rtf;
}

TEST(RtfWriterTest, ParagraphsWithAlignmentAndBullets) {
  TParagraph centred = Paragraph({{u"centred", FaceFormat("Arial")}}, FaceFormat("Arial"));
  centred.Alignment = TAlignment::Centre;
  TParagraph item = Paragraph({{u"item", FaceFormat("Arial")}}, FaceFormat("Arial"));
  item.Bullet = true;
  std::string rtf = WriteRtf(TRichDocument{{centred, item}});
  EXPECT_NE(rtf.find("\\pard\\qc \\plain\\f0\\fs24 centred\\par\r\n"), std::string::npos) << rtf;
  // The bullet font is Symbol, after the faces of the text.
  EXPECT_NE(rtf.find("{\\f1\\fnil\\fcharset2 Symbol;}"), std::string::npos) << rtf;
  // \pntext carries a ready-made bullet for programs that do not know \pn; our reader must skip
  // it, or the bullet would become text. No \plain stands before item, because its format equals
  // that of the paragraph before and \pard resets only paragraph properties.
  EXPECT_NE(rtf.find("\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb"
                     "\\'B7}}\\fi-360\\li720\\ql item\\par"),
            std::string::npos)
      << rtf;
}

TEST(RtfWriterTest, EmptyDocumentAndStrayControlCharacters) {
  EXPECT_EQ(ReadRtf(WriteRtf(TRichDocument{})), TRichDocument{});
  // The literal is split after \x01 because c is a hexadecimal digit and would otherwise be read
  // as part of the escape. The CR and LF inside a run must not come back as a paragraph.
  TRichDocument stray{{Paragraph({{u"a\r\nb\x01" u"c", FaceFormat("Arial")}}, FaceFormat("Arial"))}};
  TRichDocument clean{{Paragraph({{u"abc", FaceFormat("Arial")}}, FaceFormat("Arial"))}};
  EXPECT_EQ(ReadRtf(WriteRtf(stray)), clean);
}

}  // namespace
}  // namespace solvane
