// The markups of SWORD modules made into verse text of ours.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "import/VerseText.h"

namespace solvane::import {
namespace {

// One row of the tables below: a raw verse, the markup it is written in, and the exact bytes
// RenderVerseText must make of it. All four suites feed such rows to the one test body, so a new
// rule needs a row and no new code.
struct TVerseCase {
  // Also the source of the test's name, through CaseName. GoogleTest takes no empty or repeated
  // name within a suite, so two rows must differ in more than blanks and punctuation: "a b" and
  // "a-b" would both give AB.
  const char* What;
  TSourceMarkup Markup;
  std::string Raw;
  std::string Expected;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// TVerseCase. Without it a failure would show the bytes of the struct instead of the row's
// description.
void PrintTo(const TVerseCase& verse, std::ostream* out) { *out << verse.What; }

class VerseTextTest : public ::testing::TestWithParam<TVerseCase> {};

TEST_P(VerseTextTest, Renders) {
  // Compares bytes, so escapes count. A brace or backslash that belongs to the source comes out
  // with a backslash before it, while the brackets and <i> tags that the rendering adds stand
  // bare: {\add a\add*} becomes \{[a]\}.
  EXPECT_EQ(RenderVerseText(GetParam().Raw, GetParam().Markup), GetParam().Expected);
}

// "added words in brackets" gives the case name AddedWordsInBrackets.
std::string CaseName(const ::testing::TestParamInfo<TVerseCase>& info) {
  std::string name;
  // Starts true so that the first letter becomes a capital too.
  bool upper = true;
  for (const char* c = info.param.What; *c; ++c) {
    // The cast is needed because isalnum is undefined for the negative values a plain char may
    // hold. A character that is no letter or digit is dropped and starts a new word, even an
    // apostrophe: "Strong's numbers" becomes StrongSNumbers.
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      upper = true;
      continue;
    }
    // Only the first letter of a word is changed, so capitals inside it stay: "bytes that are not
    // UTF-8 become U+FFFD" gives BytesThatAreNotUTF8BecomeUFFFD.
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return name;
}

constexpr auto kOsis = TSourceMarkup::Osis;

// U+FFFD in UTF-8.
const std::string kReplaced = "\xEF\xBF\xBD";

// Enough of a markup fault that handling it in time square to its size
// would stand out: a verse that takes seconds rather than milliseconds.
constexpr int kMany = 100000;

// Builds the long rows. The one with unmatched end tags has 4 * 100000 + 1 + 7 * 100000 + 2 =
// 1100003 bytes of source, which must shrink to the three bytes "a b".
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A note is removed, yet it may have stood for a space: with a note between them, God and created
// get a blank, while gerahs and the closing bracket after it get none. Bytes are judged as UTF-8
// with tags and markers still between them, or C2 and 85 on either side of <w> would join into one
// character. A reference must not start a marker, so &#92;nd is a backslash and two letters. An
// end tag closes the innermost open element of its name, so the bold's </hi> leaves the italics
// running through c.
INSTANTIATE_TEST_SUITE_P(
    Osis, VerseTextTest,
    ::testing::Values(
        TVerseCase{"words keep their text, not their numbers", kOsis,
                   R"(In the <w lemma="strong:H7225" morph="x:y">beginning</w> God)",
                   "In the beginning God"},
        TVerseCase{"added words in brackets", kOsis,
                   R"(darkness <transChange type="added">was</transChange> upon)",
                   "darkness [was] upon"},
        TVerseCase{"spaces inside added words go outside the brackets", kOsis,
                   R"(darkness<transChange type="added"> was </transChange>upon)",
                   "darkness [was] upon"},
        TVerseCase{"other changes are plain text", kOsis,
                   R"(he <transChange type="tenseChange">said</transChange>)", "he said"},
        TVerseCase{"italics", kOsis, R"(<hi type="italic">Selah</hi>.)", "<i>Selah</i>."},
        TVerseCase{"bold inside italics ends where it should", kOsis,
                   R"(<hi type="italic">a <hi type="bold">b</hi> c</hi> d)", "<i>a b c</i> d"},
        TVerseCase{
            "a footnote and what it holds go", kOsis,
            R"(deep.<note placement="foot"><reference>1:2 </reference>or, )"
             R"(<hi type="italic">x</hi> <transChange type="added">y</transChange></note> And)",
            "deep. And"},
        TVerseCase{"a footnote that stood for the space between words", kOsis,
                   R"(<w>God</w><note placement="foot">Elohim</note><w>created</w>)",
                   "God created"},
        TVerseCase{"a footnote before an opening quotation mark", kOsis,
                   "said,<note>n</note>\xE2\x80\x9C"
                   "A forest",
                   "said, \xE2\x80\x9C"
                   "A forest"},
        TVerseCase{"a footnote before closing punctuation", kOsis,
                   "offspring.<note>n</note>\xE2\x80\x9D and gerahs<note>n</note>);",
                   "offspring.\xE2\x80\x9D and gerahs);"},
        TVerseCase{
            "headings, psalm titles and speakers go", kOsis,
            R"(<title type="psalm" canonical="true">A Psalm.</title> <speaker>Beloved</speaker> )"
             R"(<lg sID="a"/><l sID="b"/>LORD, how)",
            "LORD, how"},
        TVerseCase{"poetry lines and line breaks separate words", kOsis,
                   R"(mouth;<l eID="b"/><l sID="c"/>for<lb/>your<lb type="x-p"/>love<l eID="c"/>)",
                   "mouth; for your love"},
        TVerseCase{
            "paragraph milestones before the verse leave nothing", kOsis,
            R"(<div type="x-milestone" subType="x-preverse" sID="p"/><div sID="q" type="x-p"/>)"
             R"(<div type="x-milestone" subType="x-preverse" eID="p"/>Text)",
            "Text"},
        TVerseCase{"blanks collapse and the ends are trimmed", kOsis, " a \t\r\n  b\r\n", "a b"},
        TVerseCase{"the divine name in capitals", kOsis,
                   R"(the <divineName><w>Lord</w>’s</divineName> house)",
                   "the LORD\xE2\x80\x99S house"},
        TVerseCase{"character references", kOsis,
                   "&amp; &lt;x&gt; &quot;q&quot; &apos; &#233; &#x263A; &eacute; &bogus; AT&T",
                   "& <x> \"q\" ' \xC3\xA9 \xE2\x98\xBA \xC3\xA9 &bogus; AT&T"},
        TVerseCase{"quotation marks given by the markup", kOsis,
                   R"(<q marker="“">Hi</q> <q who="Jesus" marker="">there</q>)",
                   "\xE2\x80\x9CHi there"},
        TVerseCase{
            "nothing after the end of the book", kOsis,
            R"(Amen. <chapter eID="Rev.22"/> <div eID="b" osisID="Rev" type="book"/> )"
             R"(<title>Glossary</title> Abaddon is Hebrew)",
            "Amen."},
        TVerseCase{
            "a glossary between milestones goes", kOsis,
            R"(a <div sID="g1" type="glossary"/>gloss <w>word</w>)"
             R"(<div eID="g1" type="glossary"/> b)",
            "a b"},
        TVerseCase{
            "added words with nothing in them leave no brackets", kOsis,
            R"(a <transChange type="added"></transChange> b )"
             R"(<transChange type="added"><note>n</note></transChange> c)",
            "a b c"},
        TVerseCase{"a span still open at the end is closed", kOsis,
                   R"(a <transChange type="added">b <hi type="italic">c)", "a [b <i>c</i>]"},
        TVerseCase{"end tags without a start are dropped", kOsis, "a</hi></note> b", "a b"},
        TVerseCase{"many end tags without a start inside many open spans", kOsis,
                   Repeated("<hi>", kMany) + "a" + Repeated("</note>", kMany) + " b", "a b"},
        TVerseCase{
            "many milestone ends without a start inside many open milestones", kOsis,
            Repeated(R"(<hi sID="s"/>)", kMany) + "a" + Repeated(R"(<hi eID="e"/>)", kMany) + " b",
            "a b"},
        TVerseCase{"many ampersands that start no reference", kOsis, "a " + Repeated("&", kMany),
                   "a " + Repeated("&", kMany)},
        TVerseCase{"a torn tag ends the text", kOsis, "a <w lemma=\"x", "a"},
        TVerseCase{"soft hyphens go", kOsis, "Je\xC2\xADhovah", "Jehovah"},
        TVerseCase{"bytes that are not UTF-8 become U+FFFD", kOsis, "caf\xE9", "caf\xEF\xBF\xBD"},
        TVerseCase{"an overlong line feed is not UTF-8", kOsis,
                   "a\xC0\x8A"
                   "b",
                   "a" + kReplaced + kReplaced + "b"},
        TVerseCase{"an overlong tab beside a stray byte is not UTF-8", kOsis,
                   "a\xE0\x80\x89"
                   "b\xFF",
                   "a" + kReplaced + kReplaced + kReplaced + "b" + kReplaced},
        TVerseCase{"bytes that a tag or a marker kept apart do not meet", kOsis,
                   "a\xC2<w>\x85</w>b\xC2\\wj \x9F",
                   "a" + kReplaced + kReplaced + "b" + kReplaced + kReplaced},
        TVerseCase{"C1 control characters are blanks", kOsis,
                   "a\xC2\x85\xC2\x9F"
                   "b",
                   "a b"},
        TVerseCase{"USFM markers go and their words stay", kOsis, R"(my name \nd JEHOVAH\nd*.)",
                   "my name JEHOVAH."},
        TVerseCase{"a USFM marker left where a tag belongs", kOsis,
                   R"(by my <w>name</w> \nd <w lemma="strong:H3068">JEHOVAH</w></divineName> was)",
                   "by my name JEHOVAH was"},
        TVerseCase{"nested USFM markers and names with digits", kOsis,
                   R"(\q1 the \wj \+nd LORD\+nd*\wj*, therefore)", "the LORD, therefore"},
        TVerseCase{"USFM added words in brackets", kOsis, R"(\add a\add* b)", "[a] b"},
        TVerseCase{"a backslash of the text is escaped", kOsis, R"(a \ 1\2 \*\)",
                   R"(a \\ 1\\2 \\*\\)"},
        TVerseCase{"braces of the text are escaped", kOsis, "{a} }b{", R"(\{a\} \}b\{)"},
        TVerseCase{"a backslash given by a reference is text", kOsis, "&#92;nd &#123;",
                   R"(\\nd \{)"},
        TVerseCase{"an empty verse", kOsis, R"(<note>only a note</note> <l eID="x"/>)", ""}),
    CaseName);

constexpr auto kThml = TSourceMarkup::Thml;

// Element names match in either case here, so <I> is closed by </i>, but entity names do not:
// &Eacute; is the capital C3 89, where &eacute; in the OSIS rows is C3 A9. A bare <br> has no end
// tag to wait for and separates words just as <br/> and <p> do. A USFM span inside an element
// closes inside it, hence <i>[me]</i>.
INSTANTIATE_TEST_SUITE_P(
    Thml, VerseTextTest,
    ::testing::Values(
        TVerseCase{
            "italics, notes and Strong's numbers", kThml,
            R"(In the <i>beginning</i> God<note>n</note> created)"
             R"(<sync type="Strongs" value="H1254"/> the heaven)",
            "In the <i>beginning</i> God created the heaven"},
        TVerseCase{"section headings and scripture references go", kThml,
                   R"(<div class="sechead">The Creation</div>In <scripRef>Gen 1:1</scripRef>the)",
                   "In the"},
        TVerseCase{"breaks and paragraphs separate words", kThml, "a<br/>b<br>c<p>d</p>e",
                   "a b c d e"},
        TVerseCase{"names in either case", kThml, "<I>x</i> <EM>y</EM>", "<i>x</i> <i>y</i>"},
        TVerseCase{"USFM markers", kThml, R"(\wj Follow <i>\add me\add*</i>\wj*)",
                   "Follow <i>[me]</i>"},
        TVerseCase{"the named characters of HTML", kThml, "&Eacute;sa&uuml; &mdash; &hellip;",
                   "\xC3\x89sa\xC3\xBC \xE2\x80\x94 \xE2\x80\xA6"}),
    CaseName);

constexpr auto kGbf = TSourceMarkup::Gbf;

// In GBF the case of the last letter tells start from end: <FI> opens italics and <Fi> closes
// them, and likewise RF and Rf for a note. Names therefore can't be folded to one case as in ThML.
// The number in <CA233> is decimal, giving U+00E9; read as hexadecimal it would be another letter.
// <CA92> gives a backslash of the text, which is escaped as two. <CM> separates words, but its
// blank is trimmed at the end of a verse, as after "created" in the first row.
INSTANTIATE_TEST_SUITE_P(
    Gbf, VerseTextTest,
    ::testing::Values(
        TVerseCase{"italics, notes, Strong's numbers and morphology", kGbf,
                   "In the <FI>beginning<Fi><WH7225> God<RF>a note<Rf> created<WTH8804><CM>",
                   "In the <i>beginning</i> God created"},
        TVerseCase{"titles go", kGbf, "<TS>The Creation<Ts>In the <TH>A Psalm<Th>beginning",
                   "In the beginning"},
        TVerseCase{"line and paragraph marks separate words", kGbf, "a<CL>b<CM>c", "a b c"},
        TVerseCase{"characters given by their code", kGbf, "caf<CA233> 1<CG>0", "caf\xC3\xA9 1>0"},
        TVerseCase{"words of Christ are plain text", kGbf, "<FR>Follow me<Fr>.", "Follow me."},
        TVerseCase{"USFM markers, backslashes and braces", kGbf,
                   R"(the \nd LORD\nd*<CM>{\add a\add*}<CA92>)", R"(the LORD \{[a]\}\\)"}),

    CaseName);

constexpr auto kPlain = TSourceMarkup::Plain;

// References mean nothing in plain text, so &amp; keeps its five characters, while USFM markers
// are still taken out. A backslash before a digit or at the end starts no marker and is escaped,
// as in 1\2. The overlong pair C0 8A must give one U+FFFD for each byte; taken for a line feed, it
// would be a blank at the end and vanish.
INSTANTIATE_TEST_SUITE_P(Plain, VerseTextTest,
                         ::testing::Values(TVerseCase{"only the blanks change", kPlain,
                                                      "a\tb\r\nc &amp; d  ", "a b c &amp; d"},
                                           TVerseCase{"USFM markers go", kPlain,
                                                      R"(\nd JEHOVAH\nd* \add a\add*)",
                                                      "JEHOVAH [a]"},
                                           TVerseCase{"backslashes and braces are escaped", kPlain,
                                                      R"(1\2 {c} \)", R"(1\\2 \{c\} \\)"},
                                           TVerseCase{"an overlong line feed is not UTF-8", kPlain,
                                                      "a\xC0\x8A", "a" + kReplaced + kReplaced}),
                         CaseName);

}  // namespace
}  // namespace solvane::import
