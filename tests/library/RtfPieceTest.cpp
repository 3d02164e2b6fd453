// Module text as a piece of a page: its RTF kept, its braces paired, and
// nothing of it reaching past its end; labels written as text.

#include <gtest/gtest.h>

#include <string>

#include "library/pages/RtfPiece.h"

namespace solvane {
namespace {

std::string Balanced(std::string piece) {
  std::string rtf = "\\cf1 " + piece;
  BalanceRtfPiece(rtf, 5);
  EXPECT_EQ(rtf.substr(0, 5), "\\cf1 ") << "what comes before the piece stays";
  return rtf.substr(5);
}

TEST(RtfPiece, BracesWithoutTheirPartnersBecomeText) {
  const struct {
    const char* piece;
    const char* balanced;
  } cases[] = {
      {"}", "\\}"},
      {"{", "\\{"},
      {"}{", "\\}\\{"},
      {"a}b{c", "a\\}b\\{c"},
      {"{{a}", "\\{{a}"},
      {"{a}}", "{a}\\}"},
      {"{a{b}c", "\\{a{b}c"},
      {"{}{", "{}\\{"},
      {"{\\b x}", "{\\b x}"},
      {"", ""},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(Balanced(c.piece), c.balanced) << c.piece;
}

TEST(RtfPiece, EscapesAndControlsAreNoBraces) {
  const struct {
    const char* piece;
    const char* balanced;
  } cases[] = {
      {"\\}", "\\}"},
      {"\\{", "\\{"},
      {"\\\\}", "\\\\\\}"},    // an escaped backslash, then a brace
      {"\\\\\\}", "\\\\\\}"},  // an escaped backslash and an escaped brace
      {"\\'7d}", "\\'7d\\}"},  // the hex escape of a brace is a character
      {"\\'}", "\\'\\}"},      // a broken hex escape leaves the brace a brace
      {"\\u125?}", "\\u125?\\}"},
      {"{\\*\\x }", "{\\*\\x }"},
      {"\\", "\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(Balanced(c.piece), c.balanced) << c.piece;
}

// \binN takes the N bytes after it as data, braces too; data that would
// run past the piece would swallow the page behind it.
TEST(RtfPiece, BinaryDataStaysInsideThePiece) {
  const struct {
    const char* piece;
    const char* balanced;
  } cases[] = {
      {"\\bin3 }}}", "\\bin3 }}}"},         {"\\bin3 }}}}", "\\bin3 }}}\\}"},
      {"\\bin4 }}}", "\\\\bin4 \\}\\}\\}"}, {"\\bin99999999999 x", "\\\\bin99999999999 x"},
      {"{\\bin9 }", "{\\\\bin9 }"},         {"\\bin0 }", "\\bin0 \\}"},
      {"\\bin-5 }", "\\bin-5 \\}"},         {"\\bin }", "\\bin \\}"},
      {"\\bind9 x", "\\bind9 x"},
  };
  for (const auto& c : cases) EXPECT_EQ(Balanced(c.piece), c.balanced) << c.piece;
}

TEST(RtfPiece, AppendedModuleTextIsConvertedThenBalanced) {
  std::string rtf = "{";
  AppendRtfPiece(rtf, "[a}]<br>");
  EXPECT_EQ(rtf, "{\\cf4\\i a\\}\\cf1\\i0 \\par ");
}

TEST(RtfPiece, ALiteralShowsAsItIs) {
  EXPECT_EQ(RtfLiteral(u"{\\b x}"), u"\\{\\\\b x\\}");
  EXPECT_EQ(RtfLiteral(u"Genesis [1]"), u"Genesis [1]");
  EXPECT_EQ(RtfLiteral(u""), u"");
}

}  // namespace
}  // namespace solvane
