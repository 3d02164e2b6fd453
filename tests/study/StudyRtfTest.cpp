// The study data as an RTF document: read back by our reader and by
// LibreOffice, it shows the references and verse text of the current
// module, what is kept on each verse and the notes' text.

#include <gmock/gmock.h>

#include "StudyFiles.h"
#include "library/Language.h"
#include "library/Utf8.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "studyfiles/StudyRtf.h"
#include "support/LibraryStart.h"
#include "support/LibreOffice.h"

namespace solvane {
namespace {

// Writes four kept entries with StudyToRtf and reads the result back as text, once with ReadRtf
// and once with soffice where it is installed. SetUp starts the library on a small module before
// it opens the store, since the references and verse text below come from that module. Both
// readers are held to this one string, so a change of layout has to suit both. The other tests
// look at a single folder and at the Russian words.
constexpr const char* kExpected =
    "Bookmarks, highlights and notes\n"
    "\n"
    "Genesis 1:1 In the beginning God created the heaven and the earth.\n"
    "Bookmark: start (law)\n"
    "First words\n"
    "of the Bible\n"
    "\n"
    "Genesis 1:2-3\n"
    "And the earth was without form, and void.\n"
    "And God said, Let there be light.\n"
    "Highlighted: green\n"
    "\n"
    "Matthew 1:1 The book of the generation of Jesus Christ,\n"
    "Bookmark: generations\n";

class StudyRtfTest : public test::TLibraryTest {
 protected:
  void SetUp() override {
    home.WriteModule("kjv.txt",
                     "#name\tKing James Version\r\n"
                     "1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n"
                     "1\t1\t2\tAnd the earth was without form, and <i>void</i>.\r\n"
                     "1\t1\t3\tAnd God said, Let there be light.\r\n"
                     "40\t1\t1\tThe book of the generation of Jesus Christ,\r\n");
    test::StartLibraryWith("Kjv.txt");
    store_ = test::OpenStudy(home.Path() + "study.sqlite");
    // Matthew goes in before Genesis, so the expected order cannot come from the order of adding.
    // Its empty folder shows as no brackets after the label.
    store_->AddBookmark({40, 1, 1}, "generations", "");
    store_->AddBookmark({1, 1, 1}, "start", "law");
    // The plain text stops at the first line, so "of the Bible" in the expected text can come only
    // from the RTF.
    store_->SetNote({1, 1, 1}, "{\\rtf1 First {\\b words}\\par of the Bible}", "First words");
    store_->SetHighlight({1, 1, 2}, 3, THighlightColour::Green);
  }

  std::unique_ptr<TStudyStore> store_;
};

TEST_F(StudyRtfTest, ReadBackItShowsEachVerseWithWhatIsKeptOnIt) {
  TRichDocument document = ReadRtf(StudyToRtf(store_->Records()));
  EXPECT_EQ(EncodeUtf8(DocumentText(document)), kExpected);
  // The note keeps its own formatting.
  bool boldWords = false;
  // The run must be exactly "words", so bold has to begin and end with that word.
  for (const TParagraph& paragraph : document.ParagraphValues())
    for (const TRun& run : paragraph.Runs)
      boldWords |= run.Text == u"words" && run.Format.Style.Bold;
  EXPECT_TRUE(boldWords);
}

// The note has no folder of its own and comes along through the bookmark on Genesis 1:1. The
// highlight starts at verse 2, which no bookmark in "law" touches.
TEST_F(StudyRtfTest, OneFolderHoldsItsBookmarksAndTheNotesOnTheirVerses) {
  std::string text = EncodeUtf8(DocumentText(ReadRtf(StudyToRtf(store_->Records("law")))));
  EXPECT_THAT(text, ::testing::HasSubstr("Bookmark: start (law)\nFirst words\n"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("Matthew")));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("green")));
}

TEST_F(StudyRtfTest, TheWordsOfTheDocumentFollowTheInterfaceLanguage) {
  LangRussian = true;
  std::string text = EncodeUtf8(DocumentText(ReadRtf(StudyToRtf(store_->Records()))));
  LangRussian = false;
  EXPECT_THAT(text, ::testing::HasSubstr("Закладка: start (law)"));
  EXPECT_THAT(text, ::testing::HasSubstr("Выделено: зелёный"));
}

TEST_F(StudyRtfTest, LibreOfficeShowsTheSameText) {
  std::optional<std::string> soffice = test::FindOnPath("soffice");
  if (!soffice) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  std::string rtf = home.Write("export/study.rtf", StudyToRtf(store_->Records()));
  ASSERT_TRUE(test::ConvertWithLibreOffice(*soffice, home.Path() + "profile", "txt:Text",
                                           home.Path() + "out", " " + rtf));
  std::string text = home.Read("out/study.txt");
  // A text export may start with a UTF-8 byte order mark and end its lines with CR LF; kExpected
  // has neither, so both go before the comparison.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::erase(text, '\r');
  EXPECT_EQ(text, kExpected);
}

}  // namespace
}  // namespace solvane
