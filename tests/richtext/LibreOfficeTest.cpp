// Where LibreOffice is installed, what our writer writes is what LibreOffice
// reads: converted to text it gives our text, and written again by
// LibreOffice as RTF it gives back our formats, alignment and bullets. All
// documents go through one LibreOffice run per conversion, since starting
// it takes seconds.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RichTextTesting.h"
#include "SampleDocuments.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "support/LibreOffice.h"

namespace solvane {
namespace {

using test::FindOnPath;
using test::ReadFixture;

struct TSample {
  std::string Name;
  TRichDocument Document;
  bool FormatsComparable;  // LibreOffice keeps its faces as they are
};

// What LibreOffice's text of a document should be: each paragraph on its
// own line, a line break as a line end, a bullet item led by its bullet.
std::string ExpectedText(const TRichDocument& document) {
  std::string text;
  for (const TParagraph& paragraph : document.ParagraphValues()) {
    if (paragraph.Bullet) text += "\u2022 ";
    for (const TRun& run : paragraph.Runs) {
      std::string part = EncodeUtf8(run.Text);
      for (size_t at = part.find("\u2028"); at != std::string::npos; at = part.find("\u2028"))
        part.replace(at, 3, "\n");
      text += part;
    }
    text += '\n';
  }
  return text;
}

// LibreOffice's text without its byte-order mark, with LF line ends, and
// with a bullet item's label (indented, followed by spaces) as "• ".
std::string NormalisedText(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::stringstream lines(text);
  std::string normalised;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t label = line.find_first_not_of(" \t");
    if (label != std::string::npos && line.compare(label, 3, "\u2022") == 0) {
      size_t rest = line.find_first_not_of(" \t", label + 3);
      line = "\u2022 " + (rest == std::string::npos ? std::string() : line.substr(rest));
    }
    normalised += line + '\n';
  }
  return normalised;
}

TRichDocument WithoutMarkFormats(const TRichDocument& document) {
  std::vector<TParagraph> paragraphs = document.ParagraphValues();
  for (TParagraph& paragraph : paragraphs) paragraph.MarkFormat = {};
  return TRichDocument(paragraphs);
}

class LibreOfficeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    soffice_ = FindOnPath("soffice");
    if (!soffice_) return;
    folder_ = std::make_unique<test::TTempFolder>();
    samples_ = {
        {"every-attribute", test::EveryAttribute(), true},
        {"libreoffice-sample", ReadRtf(ReadFixture("libreoffice-sample.rtf")), true},
        {"search-page", ReadRtf(ReadFixture("search-page.rtf")), true},
        // Face names with a charset's suffix ("Calibri Cyr") LibreOffice
        // takes for the face without it.
        {"wordpad-style", ReadRtf(ReadFixture("wordpad-style.rtf")), false},
        {"word-style", ReadRtf(ReadFixture("word-style.rtf")), false},
    };
    std::string files;
    for (const TSample& sample : samples_) {
      files += " " + folder_->Write("ours/" + sample.Name + ".rtf", WriteRtf(sample.Document));
    }
    converted_ = Convert("\"txt:Text (encoded):UTF8\"", "txt", files) &&
                 Convert("rtf", "rtf", files);
  }

  static void TearDownTestSuite() { folder_.reset(); }

  static bool Convert(const std::string& filter, const std::string& folder,
                      const std::string& files) {
    return test::ConvertWithLibreOffice(*soffice_, folder_->Path() + "profile", filter,
                                        folder_->Path() + folder, files);
  }

  void SetUp() override {
    if (!soffice_) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_TRUE(converted_) << "soffice failed to convert our documents";
  }

  static std::string Converted(const TSample& sample, const std::string& folder) {
    return folder_->Read(folder + "/" + sample.Name + "." + folder);
  }

  static inline std::optional<std::string> soffice_;
  static inline std::unique_ptr<test::TTempFolder> folder_;
  static inline std::vector<TSample> samples_;
  static inline bool converted_ = false;
};

TEST_F(LibreOfficeTest, ReadsOurTextAsWeWroteIt) {
  for (const TSample& sample : samples_) {
    EXPECT_EQ(NormalisedText(Converted(sample, "txt")), ExpectedText(sample.Document))
        << sample.Name;
  }
}

// LibreOffice keeps no format for a paragraph mark of its own, so marks are
// left out of the comparison.
TEST_F(LibreOfficeTest, ReadsOurFormatsAlignmentAndBullets) {
  for (const TSample& sample : samples_) {
    if (!sample.FormatsComparable) continue;
    std::string rtf = Converted(sample, "rtf");
    ASSERT_TRUE(LooksLikeRtf(rtf)) << sample.Name;
    EXPECT_EQ(WithoutMarkFormats(ReadRtf(rtf)), WithoutMarkFormats(sample.Document))
        << sample.Name;
  }
}

}  // namespace
}  // namespace solvane
