// What a page can show: documents that would freeze the window or break
// its layout are found before they are shown, ordinary ones of any
// reasonable size are not, and those between are left to a layout. How the
// estimate compares with the real layout is tested where Qt lays pages out
// (tests/platform/PageFitTest.cpp).

#include "richtext/PageCapacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTesting.h"

namespace solvane {
namespace {

using test::Paragraph;

// The size is in half points, so 24 is 12-point text; face and colour keep the model's defaults.
TCharFormat Sized(int32_t halfPoints, bool bold = false) {
  TCharFormat format;
  format.HalfPoints = halfPoints;
  format.Style.Bold = bold;
  return format;
}

std::u16string Repeated(std::u16string_view piece, size_t times) {
  std::u16string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Each paragraph is a single run, and halfPoints goes to that run alone: the paragraph mark keeps
// the default format.
TRichDocument Lines(size_t count, std::u16string_view text, int32_t halfPoints = 24) {
  std::vector<TParagraph> paragraphs(count, Paragraph({{std::u16string(text), Sized(halfPoints)}}));
  return TRichDocument(paragraphs);
}

// Runs of one letter each, bold and upright by turns.
TParagraph Alternating(size_t runs) {
  std::vector<TRun> pieces;
  // Even runs are bold and odd ones are not, so no two neighbours share a format and could count
  // as one run.
  for (size_t i = 0; i < runs; ++i) pieces.push_back({u"a", Sized(24, i % 2 == 0)});
  return Paragraph(pieces);
}

// Drops HeightCertain, so no excess here can still mean a document that needs a layout to decide.
std::optional<TPageExcess> FindPageExcess(const TRichDocument& document,
                                          const TPageCapacity& capacity = {}, double scale = 1) {
  return MeasurePageFit(document, capacity, scale).Excess;
}

// Prose of a book: paragraphs of about 600 characters, 10 MB in all.
TRichDocument TenMegabytesOfProse() {
  std::u16string paragraph =
      Repeated(u"And the LORD said unto Moses, Behold, I will rain bread from heaven. ", 9);
  // Nine copies of 69 characters make 621, and the division rounds down to 16,103 paragraphs.
  return Lines(10'000'000 / paragraph.size(), paragraph);
}

TEST(PageCapacityTest, EachKindOfExcessIsFoundWithTheParagraphItIsIn) {
  // Limits low enough for small documents to pass them. A case for Height has to stay within the
  // other three, as five paragraphs of 8,000 characters do.
  TPageCapacity small{.Paragraphs = 5, .RunsInParagraph = 4, .ParagraphWidth = 200'000,
                      .Height = 10'000};
  struct TCase {
    const char* Name;
    TRichDocument Document;
    std::optional<TExcessKind> Kind;
    // Counted from one; zero where the excess belongs to the whole document, as for Paragraphs and
    // Height.
    size_t Paragraph;
  };
  std::vector<TCase> cases = {
      {"three short paragraphs", Lines(3, u"In the beginning"), std::nullopt, 0},
      {"a sixth paragraph", Lines(6, u"In the beginning"), TExcessKind::Paragraphs, 0},
      {"five runs in the second paragraph",
       TRichDocument({Paragraph({{u"a", {}}}), Alternating(5)}), TExcessKind::RunsInParagraph, 2},
      {"a paragraph too long for one line", Lines(1, Repeated(u"a", 20'000)),
       TExcessKind::ParagraphWidth, 1},
      {"short paragraphs in a huge face", Lines(3, u"a", 3276), TExcessKind::Height, 0},
      {"long paragraphs that wrap to many lines", Lines(5, Repeated(u"abc ", 2'000)),
       TExcessKind::Height, 0},
  };
  for (const TCase& c : cases) {
    std::optional<TPageExcess> excess = FindPageExcess(c.Document, small);
    // ASSERT, because the lines below dereference both optionals, and after a mismatch one of them
    // would be empty.
    ASSERT_EQ(excess.has_value(), c.Kind.has_value()) << c.Name;
    if (!excess) continue;
    EXPECT_EQ(excess->Kind, *c.Kind) << c.Name;
    EXPECT_EQ(excess->Paragraph, c.Paragraph) << c.Name;
    // Strictly more: a document exactly at a limit is within it, so the last case, with five
    // paragraphs of five allowed, is refused for Height.
    EXPECT_GT(excess->Amount, excess->Limit) << c.Name;
  }
}

TEST(PageCapacityTest, ALineBreakInsideAParagraphAddsALine) {
  // Twenty breaks make 21 lines, counting the empty one after the last. The other text has the
  // same 40 characters but no breaks.
  std::u16string broken = Repeated(u"a\u2028", 20);
  TPageCapacity capacity{.Height = 360};  // room for 19 lines of 12-point text, not 21
  EXPECT_FALSE(FindPageExcess(Lines(1, Repeated(u"a ", 20)), capacity));
  EXPECT_TRUE(FindPageExcess(Lines(1, broken), capacity));
}

TEST(PageCapacityTest, CharactersThatMayBeWiderThanTheirSizeCountThreeAndAPairCountsOnce) {
  // 400 pairs fit in 20,000 and 500 do not, so a pair counts for between 40 and 50. Were its
  // halves counted apart, 400 pairs would already be too wide.
  TPageCapacity capacity{.ParagraphWidth = 20'000};
  EXPECT_FALSE(FindPageExcess(Lines(1, Repeated(u"a", 1'000)), capacity));
  EXPECT_TRUE(FindPageExcess(Lines(1, Repeated(u"\u2E3B", 1'000)), capacity));
  EXPECT_FALSE(FindPageExcess(Lines(1, Repeated(u"\U00020000", 400)), capacity));
  EXPECT_TRUE(FindPageExcess(Lines(1, Repeated(u"\U00020000", 500)), capacity));
}

TEST(PageCapacityTest, OnlyADocumentBetweenTheLeastAndTheMostItCanTakeIsLeftToALayout) {
  TPageCapacity capacity{.Height = 10'000};
  // 2,000 characters of 12-point text: 40 lines at the least, 88 at the most.
  auto fit = [&](size_t paragraphs) {
    return MeasurePageFit(Lines(paragraphs, Repeated(u"a", 2'000)), capacity);
  };
  // Excess goes by the least height and HeightCertain by the most: one paragraph fits even at 88
  // lines, four fit at 160 but might not at their most, and twenty are too tall even at their
  // least, 800 lines.
  EXPECT_TRUE(fit(1).HeightCertain);
  EXPECT_FALSE(fit(4).Excess);
  EXPECT_FALSE(fit(4).HeightCertain);
  EXPECT_EQ(fit(20).Excess->Kind, TExcessKind::Height);
}

// Holds the default limits between two numbers each: 200,000 paragraphs pass and 1,000,000 do not,
// 50,000 runs pass and 2,000,000 do not, 1,000,000 letters in a paragraph pass and 3,000,000 do
// not. A default moved outside its pair fails here.
TEST(PageCapacityTest, OrdinaryDocumentsOfEveryReasonableSizeFitAndTheHostileOnesDoNot) {
  EXPECT_FALSE(FindPageExcess(TenMegabytesOfProse()));
  EXPECT_FALSE(FindPageExcess(Lines(200'000, u"A short line of verse")));
  EXPECT_FALSE(FindPageExcess(TRichDocument({Alternating(50'000)})));
  EXPECT_FALSE(FindPageExcess(Lines(1, Repeated(u"a", 1'000'000))));
  EXPECT_EQ(FindPageExcess(Lines(1'000'000, u"line"))->Kind, TExcessKind::Paragraphs);
  EXPECT_EQ(FindPageExcess(TRichDocument({Alternating(2'000'000)}))->Kind,
            TExcessKind::RunsInParagraph);
  EXPECT_EQ(FindPageExcess(Lines(1, Repeated(u"a", 3'000'000)))->Kind,
            TExcessKind::ParagraphWidth);
  EXPECT_EQ(FindPageExcess(Lines(300'000, u"A line", 72))->Kind, TExcessKind::Height);
}

TEST(PageCapacityTest, AnEnlargedPageHoldsLess) {
  // Half the count of the same line that passes above at scale 1, so it is the scale of 4 that
  // makes it too tall.
  TRichDocument document = Lines(100'000, u"A short line of verse");
  EXPECT_FALSE(FindPageExcess(document, {}, 1));
  EXPECT_EQ(FindPageExcess(document, {}, 4)->Kind, TExcessKind::Height);
}

}  // namespace
}  // namespace solvane
