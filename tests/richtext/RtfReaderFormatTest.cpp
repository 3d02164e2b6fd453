// What formats the reader gives runs and paragraphs: the character words
// with their off forms, sizes, fonts and colours looked up in the tables,
// groups restoring the format, alignment and both ways of writing bullets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTesting.h"
#include "richtext/RtfReader.h"

namespace solvane {
namespace {

using test::Paragraph;

// Entry 0 of the colour table is empty, which makes \cf0 the automatic colour, \cf1 navy and \cf2
// red. No \deff is given, and text that names no font comes out in \f0, Arial.
const std::string kTables =
    "{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
    "{\\colortbl;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}";

constexpr TRgb kNavy{0, 0, 128};
constexpr TRgb kRed{255, 0, 0};

// The default of 20 goes with the \fs20 that several bodies start with; text with no size word is
// at 24 and needs Arial(24).
TCharFormat Arial(int32_t halfPoints = 20) { return {.Face = "Arial", .HalfPoints = halfPoints}; }

// Works on its own copy, so one base format can serve many calls. The change is a plain function
// pointer, which a lambda converts to only if it captures nothing.
TCharFormat With(TCharFormat format, void (*change)(TCharFormat&)) {
  change(format);
  return format;
}

// The runs of a one-paragraph document.
std::vector<TRun> RunsOf(const std::string& body) {
  TRichDocument document = ReadRtf("{\\rtf1" + kTables + body + "}");
  EXPECT_EQ(document.ParagraphCount(), 1u) << body;
  // A function that returns a value cannot use ASSERT, so the check above lets the test go on; a
  // document with no paragraphs then gives no runs instead of being indexed.
  return document.ParagraphCount() == 0 ? std::vector<TRun>{} : document.Paragraph(0).Value().Runs;
}

TEST(RtfReaderFormatTest, StyleWordsAndTheirOffForms) {
  auto bold = With(Arial(), [](TCharFormat& f) { f.Style.Bold = true; });
  auto italic = With(Arial(), [](TCharFormat& f) { f.Style.Italic = true; });
  auto underline = With(Arial(), [](TCharFormat& f) { f.Style.Underline = true; });
  auto strike = With(Arial(), [](TCharFormat& f) { f.Style.Strikeout = true; });
  // The unstyled letters between keep the styled ones apart: f and h have the same format, as
  // double underline is kept as plain underline, and side by side they would be one run. The same
  // goes for j and l with double strikeout.
  std::vector<TRun> expected{{u"a", Arial()},     {u"b", bold},      {u"c", Arial()},
                             {u"d", italic},      {u"e", Arial()},   {u"f", underline},
                             {u"g", Arial()},     {u"h", underline}, {u"i", Arial()},
                             {u"j", strike},      {u"k", Arial()},   {u"l", strike},
                             {u"m", Arial()}};
  EXPECT_EQ(RunsOf("\\f0\\fs20 a\\b b\\b0 c\\i d\\i0 e\\ul f\\ulnone g\\uldb h\\ul0 i\\strike "
                   "j\\strike0 k\\striked1 l\\striked0 m"),
            expected);
}

TEST(RtfReaderFormatTest, FontsColoursAndPlain) {
  TCharFormat courierNavy{.Face = "Courier New", .HalfPoints = 30, .Colour = kNavy};
  auto red = With(Arial(), [](TCharFormat& f) { f.Colour = kRed; });
  // Closing the group takes back its font, size and colour together, so o is Arial at 20 again.
  // \plain does not return to \fs20 but to 24 half points in the default font.
  std::vector<TRun> expected{{u"n", courierNavy}, {u"o", red}, {u"p", Arial()}, {u"r", Arial(24)}};
  // \cf9 is past the table's end: the automatic colour, as \cf0 is.
  EXPECT_EQ(RunsOf("\\f0\\fs20{\\f1\\fs30\\cf1 n}\\cf2 o\\cf9 p\\plain r"), expected);
}

TEST(RtfReaderFormatTest, GroupsRestoreTheFormat) {
  auto bold = With(Arial(24), [](TCharFormat& f) { f.Style.Bold = true; });
  auto boldItalic = With(bold, [](TCharFormat& f) { f.Style.Italic = true; });
  // The inner brace undoes the italic and leaves the bold of the outer group, so c equals a; the
  // outer one then undoes the bold for d.
  std::vector<TRun> expected{{u"a", bold}, {u"b", boldItalic}, {u"c", bold}, {u"d", Arial(24)}};
  EXPECT_EQ(RunsOf("{\\b a{\\i b}c}d"), expected);
}

TEST(RtfReaderFormatTest, SizesAreClampedHalfPoints) {
  // Zero, a negative number and no number at all give the default of 24, while a positive size out
  // of range goes to the nearest bound: 1 becomes 2 and the huge one 3276. An odd size such as 21,
  // which is 10.5 points, is kept.
  std::vector<TRun> expected{
      {u"a", Arial(24)}, {u"b", Arial(2)}, {u"c", Arial(3276)}, {u"d", Arial(24)},
      {u"e", Arial(21)}, {u"f", Arial(24)}};
  EXPECT_EQ(RunsOf("\\fs0 a\\fs1 b\\fs99999999999 c\\fs-5 d\\fs21 e\\fs f"), expected);
}

// \f7 is not in the table, so the font that \deff1 names is used; with no table at all the face
// stays the model's default.
TEST(RtfReaderFormatTest, FontLookupFallsBackToTheDefaultFont) {
  auto runs = [](const std::string& rtf) { return ReadRtf(rtf).ParagraphValues().at(0).Runs; };
  EXPECT_EQ(runs("{\\rtf1\\deff1{\\fonttbl{\\f1 Times;}}\\f7 a}"),
            (std::vector<TRun>{{u"a", {.Face = "Times"}}}));
  EXPECT_EQ(runs("{\\rtf1\\f3 a}"), (std::vector<TRun>{{u"a", {}}}));
}

// Control characters leave a name; the overlong form of one (C0 8B) is not
// UTF-8, so the name's bytes are read in the document's code page.
TEST(RtfReaderFormatTest, FontTableNames) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Serif{\\*\\falt "
      "Times New Roman}{\\*\\panose 02020603050405020304};}{\\f1\\fcharset204  "
      "\\'d8\\'f0\\'e8\\'f4\\'f2 ;}{\\f2 Tahoma}{\\f3\\fcharset204 \xd0\x90\xd1\x80;}"
      "{\\f4 A\\u1041?\\{;}{\\f5 C\\tab\\u9?o\xc0\x8bn\\'0d\\u13?trol;}}"
      "\\f0 a\\f1 b\\f2 c\\f3 d\\f4 e\\f5 f}";
  TRichDocument document = ReadRtf(rtf);
  std::vector<std::string> faces;
  TParagraph first = document.ParagraphValues().at(0);
  for (const TRun& run : first.Runs) faces.push_back(run.Format.Face.Name());
  EXPECT_EQ(faces, (std::vector<std::string>{"Liberation Serif", "\u0428\u0440\u0438\u0444\u0442",
                                             "Tahoma", "\u0410\u0440", "A\u0411{",
                                             "Co\u00C0\u2039ntrol"}));
}

// The font entries have no groups of their own and end at the semicolon. Here the first colour
// entry is filled, so \cf0 is a real colour; the empty \cf1 is the automatic one, and in \cf2 the
// parts are clamped, 300 to 255 and -4 to 0.
TEST(RtfReaderFormatTest, FlatFontTableAndColourTableOddities) {
  std::string rtf =
      "{\\rtf1{\\fonttbl\\f0\\froman Times;\\f1\\fswiss Arial;}"
      "{\\colortbl\\red10\\green20\\blue30;;\\red300\\green0\\blue-4;}"
      "\\f1\\cf0 a\\f0\\cf1 b\\cf2 c}";
  std::vector<TRun> expected{{u"a", {.Face = "Arial", .Colour = TRgb{10, 20, 30}}},
                             {u"b", {.Face = "Times"}},
                             {u"c", {.Face = "Times", .Colour = TRgb{255, 0, 0}}}};
  EXPECT_EQ(ReadRtf(rtf).ParagraphValues().at(0).Runs, expected);
}

// \par carries the alignment on, so b is centred like a, and \pard puts it back to left. \qd
// counts as justified, and of \qc\ql the later word wins. The last \par opens no eighth paragraph.
TEST(RtfReaderFormatTest, AlignmentLastsUntilPard) {
  TRichDocument document = ReadRtf(
      "{\\rtf1\\qc a\\par b\\par\\pard c\\par\\qr d\\par\\pard\\qj e\\par\\pard\\qd f\\par"
      "\\pard\\qc\\ql g\\par}");
  std::vector<TAlignment> alignments;
  for (size_t i = 0; i < document.ParagraphCount(); ++i) {
    alignments.push_back(document.Paragraph(i).Alignment());
  }
  EXPECT_EQ(alignments, (std::vector<TAlignment>{TAlignment::Centre, TAlignment::Centre,
                                                  TAlignment::Left, TAlignment::Right,
                                                  TAlignment::Justified, TAlignment::Justified,
                                                  TAlignment::Left}));
}

std::vector<bool> BulletsOf(const std::string& rtf) {
  TRichDocument document = ReadRtf(rtf);
  std::vector<bool> bullets;
  for (size_t i = 0; i < document.ParagraphCount(); ++i) bullets.push_back(document.Paragraph(i).Bullet());
  return bullets;
}

TEST(RtfReaderFormatTest, BulletsOfEitherForm) {
  // As minimal word processors write them: the numbering group once, then
  // only the number text before each further item.
  EXPECT_EQ(BulletsOf("{\\rtf1 a\\par\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1"
                      "\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 b\\par{\\pntext\\f1\\'B7\\tab}c"
                      "\\par\\pard d\\par}"),
            (std::vector<bool>{false, true, true, false}));
  // As LibreOffice and Word write them.
  EXPECT_EQ(BulletsOf("{\\rtf1\\pard{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ilvl0\\ls1 a\\par"
                      "\\pard\\ls0 b\\par\\pard c\\par}"),
            (std::vector<bool>{true, false, false}));
  // Numbered levels count as bullets; a continuation paragraph has none.
  EXPECT_EQ(BulletsOf("{\\rtf1{\\*\\pn\\pnlvlbody\\pndec}a\\par{\\*\\pn\\pnlvl3}b\\par"
                      "{\\*\\pn\\pnlvlcont}c\\par}"),
            (std::vector<bool>{true, true, false}));
}

// The group around a closes before \par, so its mark is not bold though its text is. The bold set
// before b is still on at the next two marks, the empty paragraph's among them, and \b0 ends it
// for c.
TEST(RtfReaderFormatTest, TheMarkHasTheFormatInForceAtIt) {
  TCharFormat bold{.Style = {.Bold = true}};
  TRichDocument expected{{Paragraph({{u"a", bold}}, {}), Paragraph({{u"b", bold}}, bold),
                          Paragraph({}, bold), Paragraph({{u"c", {}}}, {})}};
  EXPECT_EQ(ReadRtf("{\\rtf1{\\b a}\\par\\b b\\par\\par\\b0 c}"), expected);
}

TEST(RtfReaderFormatTest, NeighbouringRunsOfOneFormatAreOne) {
  TRichDocument document = ReadRtf(
      "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}a{\\b0 b}\\cf7 c\\cf0 d\\u1055?e\\'41f}");
  EXPECT_EQ(document.ParagraphValues().at(0).Runs, (std::vector<TRun>{{u"abcd\u041FeAf", {}}}));
}

}  // namespace
}  // namespace solvane
