// The frame of every page document and the conversion of verse markup.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "library/pages/RtfDocument.h"
#include "support/ExpectedRtf.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;

class RtfDocumentTest : public TLibraryTest {
 protected:
  RBible& StartWithOneModule() {
    home.WriteModule("kjv.txt", "#name\tKJV\r\n1\t1\t1\tIn the beginning\r\n");
    LibraryStartup();
    return CurrentBibleRecord();
  }
};

using test::kExpectedColourTable;
using test::kExpectedFontTableStart;

TEST_F(RtfDocumentTest, DefaultFontModuleNamesTheSameFaceTwice) {
  StartWithOneModule();
  DefaultBibleFont.Name = "Arial";
  DefaultBibleFont.Size = 12;
  TMemoryStream stream;
  WriteRtfHeader(stream);
  WriteRtfClose(stream);
  EXPECT_EQ(stream, std::string(kExpectedFontTableStart) + "{\\f1 \\fcharset1 Arial;}\r\n" +
                        kExpectedColourTable + "\\f1\\cf1\\fs24\\ql\r\n}\r\n");
}

// Faces come from the settings files: a brace there must not end the page.
TEST_F(RtfDocumentTest, BracesAndBackslashesOfAFaceAreText) {
  StartWithOneModule();
  DefaultBibleFont.Name = "Odd} {Face\\";
  DefaultBibleFont.Size = 12;
  TMemoryStream stream;
  WriteRtfHeader(stream);
  StreamWriteLn(stream, "text");
  WriteRtfClose(stream);
  EXPECT_EQ(stream, std::string("{\\rtf1\\ansi\\ansicpg1251\r\n{\\fonttbl\r\n") +
                        "{\\f0 \\fcharset0 Odd\\} \\{Face\\\\;}\r\n" +
                        "{\\f1 \\fcharset1 Odd\\} \\{Face\\\\;}\r\n" + kExpectedColourTable +
                        "\\f1\\cf1\\fs24\\ql\r\ntext\r\n}\r\n");
}

TEST_F(RtfDocumentTest, PrivateFontCarriesCharsetBoldAndDirection) {
  RBible& bible = StartWithOneModule();
  DefaultBibleFont.Name = "Arial";
  bible.DefaultFont = false;
  bible.Charset = 204;
  bible.RightToLeft = true;
  PrivateFont.Name = "Times New Roman";
  PrivateFont.Size = 15;
  PrivateFont.Bold = true;
  PrivateFont.Italic = true;  // never carried into the document
  TMemoryStream stream;
  WriteRtfHeader(stream);
  EXPECT_EQ(&CurrentModuleFont(), &PrivateFont);
  EXPECT_EQ(stream, std::string(kExpectedFontTableStart) +
                        "{\\f1 \\fcharset204 Times New Roman;}\r\n" + kExpectedColourTable +
                        "\\f1\\cf1\\fs30\\b\\qr\r\n");
}

std::string Converted(std::string_view line) {
  std::string converted;
  AppendConvertedMarkup(converted, line);
  return converted;
}

TEST(ConvertVerseMarkup, ReplacesEveryTagInOrder) {
  struct Case {
    const char* line;
    const char* converted;
  } cases[] = {
      {"and [was] light", "and \\cf4\\i was\\cf1\\i0  light"},
      {"<i>Selah</i> <I>x</I>", "\\cf4\\i Selah\\cf1\\i0  \\cf4\\i x\\cf1\\i0 "},
      {"a----b", "a--b"},
      {"a---b", "a--b"},
      {"one<br>two<BR>three", "one\\par two\\par three"},
      {"left <Br> and <bR> alone", "left <Br> and <bR> alone"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Converted(c.line), c.converted) << c.line;
}

// Text is searched for tags eight bytes at a time, then byte by byte: a tag
// is found at every place in a word, across two words and in the last part
// word, and a near-tag or a plain dash does not stop the search for good.
TEST(ConvertVerseMarkup, FindsATagAtEveryPlaceOfTheText) {
  const std::pair<std::string, std::string> tags[] = {
      {"[", "\\cf4\\i "}, {"</i>", "\\cf1\\i0 "}, {"--", "-"},
      {"<BR>", "\\par "}, {"<b>", "<b>"},         {"-", "-"},
  };
  for (const auto& [tag, rtf] : tags) {
    for (size_t before = 0; before <= 17; ++before) {
      std::string line = std::string(before, 'a') + tag + "bcdefghij]";
      EXPECT_EQ(Converted(line), std::string(before, 'a') + rtf + "bcdefghij\\cf1\\i0 ")
          << tag << before;
    }
  }
}

TEST(ConvertVerseMarkup, AppendsAfterWhatTheStreamHolds) {
  TMemoryStream stream = "\\cf3  ";
  AppendConvertedMarkup(stream, "1<i>a");
  EXPECT_EQ(stream, "\\cf3  1\\cf4\\i a");
}

}  // namespace
}  // namespace solvane
