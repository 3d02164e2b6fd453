// The page builders count the paragraphs of module text themselves, so that
// each verse's start names the text block the window shows it in. The
// count of a piece must be the number of blocks that the reader and the
// view make of it.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <memory>
#include <string>

#include "library/pages/RtfParagraphs.h"
#include "platform/RichTextQt.h"
#include "richtext/RtfReader.h"

namespace solvane {
namespace {

// The blocks of a page whose body is the piece and a closing \par.
int BlocksShown(const std::string& piece) {
  // The piece meets \i0 directly, which matters when it ends in a lone backslash: the two
  // backslashes then read as one escaped backslash, i0 becomes text, and the closing \par still
  // ends the paragraph.
  std::string page = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f1 \\fcharset1 Arial;}}\\f1 " + piece +
                     "\\i0\\par\r\n}";
  std::unique_ptr<QTextDocument> document(BuildQtDocument(ReadRtf(page), nullptr));
  return document->blockCount();
}

// Each piece is held against the counter and against the document really built, so a change to the
// reader or the view that the counter does not follow fails here.
TEST(PageParagraphsTest, APieceEndsAsManyParagraphsAsTheWindowShowsBlocksOfIt) {
  const struct {
    const char* Holds;
    std::string Piece;
    int Breaks;
  } pieces[] = {
      {"plain text", "In the beginning", 0},
      {"format words and escapes", "\\cf4\\i it\\cf1\\i0  \\{ \\\\par \\'e9 \\u1046?", 0},
      {"a line break", "one\\line two", 0},
      {"a paragraph mark", "one\\par two", 1},
      {"a paragraph mark with a parameter", "one\\par0 two", 1},
      {"a section and a row", "one\\sect two\\row three", 2},
      {"a nested row, and cells", "one\\nestrow two\\cell three\\nestcell", 1},
      {"backslashes before line ends", "one\\\r\ntwo\\\nthree", 2},
      {"a paragraph separator", "one\\u8233?two", 1},
      {"the frame marks", "one\\u-560?two\\u64977?three", 2},
      {"a mark that stands in for \\u", "one\\u1046\\par two", 0},
      {"a separator with a mark after it", "one\\u8233\\par two", 1},
      {"no stand-in after \\uc0", "{\\uc0\\u8233\\par two}", 2},
      {"a stand-in group by group", "{\\uc2\\u1046 x}\\u1046 y\\par", 1},
      {"a stand-in that a group ends", "\\u1046{\\par}", 1},
      {"an ignorable group", "one{\\*\\note x\\par {y\\par}}\\par", 1},
      {"an ignorable word at the top", "one\\*\\par two", 1},
      {"an ignorable word inside a group", "{one\\*\\x two\\par} three\\par", 1},
      {"the data of \\bin", "\\bin4 \\par\\par", 1},
      {"a note without \\*", "one{\\footnote x\\par {y\\par}}\\par", 1},
      {"a destination word after text of its group", "{\\b one\\pict \\par}\\par", 1},
      {"a font table and a colour table", "{\\fonttbl x\\par}{\\colortbl ;\\par}\\par", 1},
      {"old-style numbering", "{\\pn \\par}one\\par", 1},
      {"a destination word outside a group", "one\\footnote\\par", 1},
      {"a group", "{\\b one\\par} two", 1},
      {"a lone backslash at the end", "one\\", 0},
  };
  for (const auto& row : pieces) {
    EXPECT_EQ(RtfParagraphBreaks(row.Piece), row.Breaks) << row.Holds;
    // One more than the breaks, for the text after the last of them; the closing \par of the page
    // ends that paragraph without opening another.
    EXPECT_EQ(BlocksShown(row.Piece), row.Breaks + 1) << row.Holds;
  }
}

TEST(PageParagraphsTest, OnlyModuleTextThatMayBreakAParagraphIsCounted) {
  const struct {
    std::string Text;
    bool MayBreak;
  } texts[] = {
      {"In the beginning God created the heaven and the earth.", false},
      {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 and [it was] -- good", false},
      {"a much longer verse than one word of eight bytes\\par", true},
      {"x<br>y", true},
      {"\\line", true},
      {"one\xE2\x80\xA9two", true},
      {"one\xEF\xB7\x90two", true},
      {"", false},
  };
  for (const auto& row : texts) EXPECT_EQ(MayBreakParagraph(row.Text), row.MayBreak) << row.Text;
}

}  // namespace
}  // namespace solvane
