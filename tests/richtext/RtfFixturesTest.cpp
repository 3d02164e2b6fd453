// Documents written by other programs, and by hand in their style, read
// with their text and formats; and every one of them written by us and read
// back unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTesting.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace solvane {
namespace {

using test::ReadFixture;
using test::TextOf;

constexpr TRgb kNavy{0, 0, 128};
constexpr TRgb kRed{255, 0, 0};
constexpr TRgb kGreen{0, 128, 0};

// The round trip at the end of the file runs over this list; a fixture with a test of its own but
// no entry here is not written and read back.
const char* const kFixtures[] = {"libreoffice-sample.rtf", "wordpad-style.rtf", "word-style.rtf",
                                 "search-page.rtf"};

// The format of the run of paragraph `index` that holds exactly `text`.
struct TRunCheck {
  // Counted from zero, as the document's own index is.
  size_t Paragraph;
  // The whole run, with its spaces: "Plain, " ends where the bold begins, so the space after the
  // comma belongs to it.
  std::u16string Text;
  // Compared in full, so a field left out is checked too: {.Face = serif} also demands 24 half
  // points, the automatic colour and no style.
  TCharFormat Format;
};

// Checks the listed runs and no others. Where two runs of a paragraph have the same text, the
// first is the one compared.
void ExpectRuns(const TRichDocument& document, const std::vector<TRunCheck>& checks) {
  for (const TRunCheck& check : checks) {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    ASSERT_LT(check.Paragraph, document.ParagraphCount());
    // A copy in a local variable, which lives as long as the iterator into it that is used below.
    std::vector<TRun> runs = document.ParagraphValues().at(check.Paragraph).Runs;
    auto found = std::find_if(runs.begin(), runs.end(),
                              [&](const TRun& run) { return run.Text == check.Text; });
    // A UTF-16 string cannot be streamed into a test message, hence the conversion.
    ASSERT_NE(found, runs.end()) << EncodeUtf8(check.Text);
    EXPECT_EQ(found->Format, check.Format) << EncodeUtf8(check.Text);
  }
}

// Both lists have one entry for each paragraph. The document is measured against alignments, so
// bullets must be just as long.
void ExpectParagraphs(const TRichDocument& document, const std::vector<TAlignment>& alignments,
                      const std::vector<bool>& bullets) {
  ASSERT_EQ(document.ParagraphCount(), alignments.size());
  for (size_t i = 0; i < alignments.size(); ++i) {
    EXPECT_EQ(document.Paragraph(i).Alignment(), alignments[i]) << i;
    EXPECT_EQ(document.Paragraph(i).Bullet(), bullets[i]) << i;
  }
}

// One letter stands for one paragraph in the lists given to ExpectParagraphs.
constexpr TAlignment L = TAlignment::Left;
constexpr TAlignment C = TAlignment::Centre;
constexpr TAlignment R = TAlignment::Right;
constexpr TAlignment J = TAlignment::Justified;

TEST(RtfFixturesTest, LibreOfficeSample) {
  TRichDocument document = ReadRtf(ReadFixture("libreoffice-sample.rtf"));
  // The line break in the last paragraph is U+2028 and not a line feed, so the text has fifteen
  // paragraphs, as many as the lists below. Nothing may stand between the two spaces of "Picture
  // inline.".
  EXPECT_EQ(TextOf(document),
            "Solvane rich text sample\n"
            "Plain, bold, italic, underlined and struck out.\n"
            "Colours: red, navy, green.\n"
            "Sizes: eight, fourteen, twenty.\n"
            "Faces: sans, mono, serif.\n"
            "Вначале сотворил Бог небо и землю.\n"
            "Ἐν ἀρχῇ ἦν ὁ λόγος, Εν αρχή ην ο λόγος.\n"
            "Right aligned.\n"
            "Justified text that runs long enough to fill more than one line of the page, so "
            "that the spaces between its words are stretched to meet both margins of the page.\n"
            "First item\n"
            "Second item\n"
            "Book\tChapters\n"
            "Genesis\t50\n"
            "Picture  inline.\n"
            "Line one\u2028line two\tafter a tab.\n");
  const std::string serif = "Liberation Serif";
  // Sizes are twice the points the words name: eight is 16, fourteen 28 and twenty 40. The runs
  // without a size are at the default of 24.
  ExpectRuns(document, {
      {0, u"Solvane rich text sample", {.Face = serif, .HalfPoints = 32, .Style = {.Bold = true}}},
      {1, u"Plain, ", {.Face = serif}},
      {1, u"bold", {.Face = serif, .Style = {.Bold = true}}},
      {1, u"italic", {.Face = serif, .Style = {.Italic = true}}},
      {1, u"underlined", {.Face = serif, .Style = {.Underline = true}}},
      {1, u"struck out", {.Face = serif, .Style = {.Strikeout = true}}},
      {2, u"red", {.Face = serif, .Colour = kRed}},
      {2, u"navy", {.Face = serif, .Colour = kNavy}},
      {2, u"green", {.Face = serif, .Colour = kGreen}},
      {3, u"eight", {.Face = serif, .HalfPoints = 16}},
      {3, u"fourteen", {.Face = serif, .HalfPoints = 28}},
      {3, u"twenty", {.Face = serif, .HalfPoints = 40}},
      {4, u"sans", {.Face = "Liberation Sans"}},
      {4, u"mono", {.Face = "DejaVu Sans Mono"}},
      {4, u", serif.", {.Face = serif}},
  });
  // The two bullets are the tenth and eleventh paragraphs, "First item" and "Second item"; the
  // alignments other than left are the title and the two lines that describe their own.
  ExpectParagraphs(document, {C, L, L, L, L, L, L, R, J, L, L, L, L, L, L},
                   {false, false, false, false, false, false, false, false, false, true, true,
                    false, false, false, false});
}

TEST(RtfFixturesTest, MinimalWordProcessorStyle) {
  TRichDocument document = ReadRtf(ReadFixture("wordpad-style.rtf"));
  // The character U+1F600 takes two UTF-16 units in the model, which must come together as one
  // character for the UTF-8 text to match.
  EXPECT_EQ(TextOf(document),
            "Библия\n"
            "Вначале сотворил Бог небо и землю.\n"
            "Εν αρχή ην ο λόγος\n"
            "Знаки: Ἐν € \U0001F600\n"
            "Первый\n"
            "Второй\n"
            "Справа\n"
            "зачёркнуто\tCourier\u2028строка\n");
  const std::string arial = "Arial CYR";
  // This document is mostly in 10-point text, so 20 has to be spelt out where the sample above
  // could leave the size to its default. The tab is a run of its own, because the strikeout ends
  // before it and the face changes after it.
  ExpectRuns(document, {
      {0, u"Библия", {.Face = arial, .HalfPoints = 28, .Style = {.Bold = true}}},
      {1, u"Вначале", {.Face = arial, .HalfPoints = 20, .Colour = kNavy}},
      {1, u"небо", {.Face = arial, .HalfPoints = 20, .Colour = kRed, .Style = {.Italic = true}}},
      {1, u"землю", {.Face = arial, .HalfPoints = 20, .Style = {.Underline = true}}},
      {2, u"Εν αρχή ην ο λόγος", {.Face = "Times New Roman Greek", .HalfPoints = 20}},
      {7, u"зачёркнуто", {.Face = arial, .HalfPoints = 20, .Style = {.Strikeout = true}}},
      {7, u"\t", {.Face = arial, .HalfPoints = 20}},
      {7, u"Courier", {.Face = "Courier New", .HalfPoints = 24}},
      {7, u"\u2028строка", {.Face = arial, .HalfPoints = 20}},
  });
  ExpectParagraphs(document, {C, L, L, L, L, L, R, L},
                   {false, false, false, false, true, true, false, false});
}

TEST(RtfFixturesTest, FullWordProcessorStyle) {
  TRichDocument document = ReadRtf(ReadFixture("word-style.rtf"));
  EXPECT_EQ(TextOf(document),
            "Word’s sample\n"
            "See the site — it’s navy and red italic.\n"
            "Bulleted one\n"
            "Bulleted two\n"
            "Cell one\tСі\n"
            "A picture  and an equation .\n");
  // The tab between the two cells belongs to the run of the second, in the face "Calibri Cyr", and
  // not to "Cell one". The words "the site" are an ordinary run that keeps its blue and its
  // underline.
  ExpectRuns(document, {
      {0, u"Word’s sample", {.Face = "Calibri", .HalfPoints = 32, .Style = {.Bold = true}}},
      {1, u"the site",
       {.Face = "Calibri",
        .HalfPoints = 22,
        .Colour = TRgb{0, 0, 255},
        .Style = {.Underline = true}}},
      {1, u"navy", {.Face = "Calibri", .HalfPoints = 22, .Colour = kNavy}},
      {1, u"red italic",
       {.Face = "Calibri", .HalfPoints = 22, .Colour = kRed, .Style = {.Italic = true}}},
      {4, u"\tСі", {.Face = "Calibri Cyr", .HalfPoints = 22}},
  });
  ExpectParagraphs(document, {C, L, L, L, L, J}, {false, false, true, true, false, false});
}

// Compares the whole document at once, so unlike ExpectRuns it also catches a wrong paragraph
// mark, an extra run or a missing empty paragraph.
TEST(RtfFixturesTest, SearchPageAsTheProgramWritesIt) {
  TCharFormat text{.Face = "Liberation Serif", .HalfPoints = 28, .Colour = TRgb{0, 0, 0},
                   .Style = {.Bold = true}};
  // Starts from a copy of text, so a coloured run keeps the face, the size of 28 half points and
  // the bold, and differs in colour and slant alone.
  auto coloured = [&](TRgb colour, bool italic = false) {
    TCharFormat format = text;
    format.Colour = colour;
    format.Style.Italic = italic;
    return format;
  };
  // Each mark has the format of the plain text, whatever the colours before it. The empty
  // paragraph after each result has no runs, so its mark is the one place where its format is
  // kept.
  TRichDocument expected{{
      test::Paragraph({{u"Бытие 1:1", coloured(kNavy)},
                       {u" В начале ", text},
                       {u"сотворил", coloured(kRed)},
                       {u" Бог ", text},
                       {u"небо", coloured(kGreen, true)},
                       {u" и землю.", text}},
                      text),
      test::Paragraph({}, text),
      test::Paragraph({{u"John 1:1", coloured(kNavy)},
                       {u" In the ", text},
                       {u"beginning", coloured(kRed)},
                       {u" was the Word.", text}},
                      text),
      test::Paragraph({}, text),
  }};
  EXPECT_EQ(ReadRtf(ReadFixture("search-page.rtf")), expected);
}

// Compares models and not bytes, since the writer need not spell a document as its first program
// did. A mistake that reader and writer share would cancel out here; the tests above, which state
// what the reader must give, are what would show it.
TEST(RtfFixturesTest, OurWriterKeepsEveryFixture) {
  for (const char* name : kFixtures) {
    TRichDocument document = ReadRtf(ReadFixture(name));
    // Without this, a fixture read as nothing would equal its own empty copy and pass.
    ASSERT_GT(document.ParagraphCount(), 0u) << name;
    EXPECT_EQ(ReadRtf(WriteRtf(document)), document) << name;
  }
}

}  // namespace
}  // namespace solvane
