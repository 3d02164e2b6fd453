/*
 * Checks both directions between plain text and the document model: bytes are split into
 * paragraphs of default format, and a document's runs are joined back into one text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTesting.h"
#include "richtext/PlainText.h"

namespace solvane {
namespace {

using test::TextOf;

// A line end at the very end opens no further paragraph, so "a\r\n" and "a" read alike. Of the
// control characters here the tab stays, and a byte that is not UTF-8 becomes U+FFFD.
TEST(ReadPlainTextTest, LinesBecomeParagraphs) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"a\r\nb\nc\rd", "a\nb\nc\nd\n"},
      {"a\r\n", "a\n"},
      {"a\n\nb", "a\n\nb\n"},
      {"\r\n", "\n"},
      {"", ""},
      {"\xEF\xBB\xBFwith a mark", "with a mark\n"},
      {"tab\tand\x01 control\x0C", "tab\tand control\n"},
      {"\xD0\x9F\xD1\x80\xFF", "\u041F\u0440\uFFFD\n"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TextOf(ReadPlainText(bytes)), text) << bytes;
}

TEST(ReadPlainTextTest, DefaultFormatAndAlignment) {
  TRichDocument document = ReadPlainText("x\n\ny");
  ASSERT_EQ(document.ParagraphCount(), 3u);
  EXPECT_EQ(document.ParagraphValues().at(0), test::Paragraph({{u"x", {}}}));
  EXPECT_EQ(document.ParagraphValues().at(1), test::Paragraph({}));
}

// U+2028 stays as it is, so a line break within a paragraph is not taken for its end.
TEST(DocumentTextTest, RunsJoinedAndEachParagraphEndedByLineFeed) {
  TRichDocument document{{test::Paragraph({{u"a", {}}, {u"b", {.Style = {.Bold = true}}}}),
                          test::Paragraph({}), test::Paragraph({{u"c\u2028d", {}}})}};
  EXPECT_EQ(DocumentText(document), u"ab\n\nc\u2028d\n");
}

}  // namespace
}  // namespace solvane
