// Documents that Qt would take minutes to lay out, or never finish: a word
// far longer than any is set unwrapped and comes back unchanged, a document
// too large for a page is refused and the control keeps what it showed, and
// the estimate of a page's height holds the height Qt lays out.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>
#include <string>
#include <vector>

#include "platform/LoadRtfIntoView.h"
#include "platform/PageHeight.h"
#include "platform/RichEditBase.h"
#include "platform/RichTextQt.h"
#include "richtext/PageCapacity.h"
#include "richtext/RichText.h"
#include "support/LargeText.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

using test::Repeated;
using test::Rtf;

// Whether Qt sets each paragraph of the document unwrapped.
std::vector<bool> Unwrapped(const std::string& rtf) {
  std::unique_ptr<QTextDocument> document(BuildQtDocument(ReadRichText(rtf), nullptr));
  std::vector<bool> unwrapped;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    unwrapped.push_back(block.blockFormat().nonBreakableLines());
  return unwrapped;
}

TEST(PageFitTest, OnlyAParagraphWithAStretchFarLongerThanAnyWordIsSetUnwrapped) {
  struct TCase {
    const char* Name;
    std::string Body;
    std::vector<bool> Expected;
  };
  std::vector<TCase> cases = {
      {"ordinary words", Repeated("In the beginning ", 1'000), {false}},
      {"a word of 5,000 letters after a short paragraph",
       "short\\par " + Repeated("a", 5'000), {false, true}},
      {"a word of formats changing at every letter", Repeated("\\b a\\b0 b", 3'000), {true}},
      {"a word of 1,000 letters, as long as a word may be", Repeated("a", 1'000), {false}},
      {"ideographs, each a place to break", Repeated("\\u20013?", 5'000), {false}},
      {"hyphens between long parts", Repeated(Repeated("a", 900) + "-", 5), {false}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Unwrapped(Rtf(c.Body)), c.Expected) << c.Name;
}

class PageFitEditTest : public ::testing::Test {
 protected:
  PageFitEditTest() {
    edit.resize(600, 400);
    edit.show();
  }
  TRichEditBase edit;
};

TEST_F(PageFitEditTest, AnUnwrappedParagraphShowsOnOneLineAndSavesAsItWasRead) {
  std::string rtf = Rtf("Before\\par " + Repeated("\\b ab\\b0 cd", 20'000) + "\\par After");
  edit.LoadFromStream(rtf);
  QTextBlock word = edit.document()->begin().next();
  edit.document()->documentLayout()->blockBoundingRect(word);
  EXPECT_EQ(word.layout()->lineCount(), 1);
  EXPECT_EQ(word.length(), 80'001);
  EXPECT_EQ(ReadRichText(edit.SaveToStream()), ReadRichText(rtf));
}

TEST_F(PageFitEditTest, ADocumentTooLargeForAPageIsRefusedAndTheControlKeepsItsText) {
  edit.LoadFromStream(Rtf("kept"));
  std::string many = Rtf(Repeated("a\\par ", 300'001));
  try {
    edit.LoadFromStream(many);
    ADD_FAILURE() << "shown";
  } catch (const ETooLargeToShow& refusal) {
    EXPECT_STREQ(refusal.what(),
                 "it has 300,001 paragraphs, and a page shows at most 300,000");
  }
  EXPECT_EQ(edit.Text(), "kept");

  test::TTempFolder folder;
  std::string path = folder.Write("many.rtf", many);
  try {
    edit.LoadFromFile(QString::fromStdString(path));
    ADD_FAILURE() << "shown";
  } catch (const ETooLargeToShow& refusal) {
    EXPECT_EQ(refusal.what(), path + " cannot be shown: it has 300,001 paragraphs, and a page "
                                     "shows at most 300,000.");
  }
  EXPECT_EQ(edit.Text(), "kept");
}

// Paragraphs of capitals: laid out, twice as tall as ordinary letters would
// make them, so that only the advances or a layout can tell.
std::string Capitals(size_t paragraphs) {
  return Rtf(Repeated("WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW\\par ", paragraphs));
}

TEST_F(PageFitEditTest, ADocumentOnlyItsLayoutTellsTooTallIsRefusedAndOneThatFitsShows) {
  ASSERT_FALSE(MeasurePageFit(ReadRichText(Capitals(200'000))).Excess);
  EXPECT_THROW(edit.LoadFromStream(Capitals(200'000)), ETooLargeToShow);
  edit.LoadFromStream(Capitals(100'000));
  EXPECT_EQ(edit.LineCount(), 100'000);
}

// A zoom scales the sizes the page is measured at as well as those it is
// shown at: a level at which the page would pass the height where layouts
// never end is refused, and the page stays at the level it had.
TEST_F(PageFitEditTest, AZoomThatWouldMakeThePageTooTallIsRefusedAndThePageStaysAsItWas) {
  std::string tall = Rtf(Repeated("\\fs200 W\\par ", 20'000));
  edit.LoadFromStream(tall);
  edit.SetZoom(1.5);
  double height = edit.document()->documentLayout()->documentSize().height();
  EXPECT_THROW(edit.SetZoom(4), ETooLargeToShow);
  EXPECT_EQ(edit.Zoom(), 1.5);
  EXPECT_EQ(edit.document()->documentLayout()->documentSize().height(), height);
  EXPECT_EQ(edit.document()->begin().charFormat().fontPointSize(), 150);
  EXPECT_EQ(ReadRichText(edit.SaveToStream()), ReadRichText(tall));
}

TEST_F(PageFitEditTest, APageTooLargeToShowLeavesTheViewEmptyAndNamesWhatItShows) {
  edit.LoadFromStream(Rtf("Genesis 1"));
  std::string runs = Rtf(Repeated("\\b a\\b0 a", 60'000));
  try {
    LoadRtfIntoView(runs, edit, "Genesis 2 of Kjv.txt");
    ADD_FAILURE() << "shown";
  } catch (const ETooLargeToShow& refusal) {
    EXPECT_STREQ(refusal.what(),
                 "Genesis 2 of Kjv.txt cannot be shown: its paragraph 1 changes its format "
                 "120,000 times, and a page shows at most 100,000 changes in one paragraph.");
  }
  EXPECT_EQ(edit.Text(), "");
}

// The height Qt lays the document out to on the narrowest page.
double LaidOutHeight(const TRichDocument& model) {
  std::unique_ptr<QTextDocument> document(BuildQtDocument(model, nullptr));
  document->setPageSize(QSizeF(kNarrowestPageText, 2'000'000));
  return document->documentLayout()->documentSize().height();
}

TEST(PageFitEstimateTest, TheEstimatesAndTheMeasureHoldTheRealHeightBetweenThem) {
  std::string prose = Repeated("And God saw the light, that it was good: and God divided. ", 12);
  std::string russian = Repeated("\\u1042?\\u1085?\\u1072?\\u1095?\\u1072?\\u1083?\\u1077? ", 80);
  struct TCase {
    const char* Name;
    std::string Body;
  };
  std::vector<TCase> cases = {
      {"prose", Repeated(prose + "\\par ", 200)},
      {"short lines of verse", Repeated("And it was so.\\par ", 500)},
      {"Cyrillic", Repeated(russian + "\\par ", 200)},
      {"ideographs", Repeated(Repeated("\\u20013?\\u25991?", 300) + "\\par ", 50)},
      {"capitals", Repeated(Repeated("WHEREFORE MOURN ", 40) + "\\par ", 100)},
      {"a word of capital Ws", Repeated(Repeated("W", 600) + "\\par ", 100)},
      {"mixed sizes and bold", Repeated("{\\fs48\\b Title}\\par " + prose + "\\par ", 100)},
      {"a bulleted list",
       Repeated("{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt}" + prose + "\\par ", 100)},
  };
  for (const TCase& c : cases) {
    TRichDocument model = ReadRichText(Rtf(c.Body));
    double real = LaidOutHeight(model);
    auto fit = [&](double height) {
      return MeasurePageFit(model, {.Height = static_cast<uint64_t>(height)});
    };
    EXPECT_FALSE(fit(real).Excess) << c.Name << ": the least is above the real " << real;
    EXPECT_FALSE(fit(real * 0.99).HeightCertain) << c.Name << ": the most is below the real " << real;
    EXPECT_TRUE(fit(real * 4).HeightCertain) << c.Name << ": the most is far above the real " << real;
    double most = MostPageHeight(model, QTextDocument().defaultFont());
    EXPECT_GE(most, real) << c.Name << ": measured by advances";
    EXPECT_LE(most, real * 2) << c.Name << ": measured by advances";
  }
}

}  // namespace
}  // namespace solvane
