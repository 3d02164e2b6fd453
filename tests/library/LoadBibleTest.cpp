/*
 * Checks how a module's text becomes verse lines filed by book, from the two-byte book prefix up
 * to the load of a whole file. The first tests feed strings through Filed, which builds an RBible
 * in memory and runs FileVerseLines over it; the fixture tests write real modules, start the
 * library, make a module current and call LoadBible. Filed lines are views into the module's
 * bytes, so the record that owns the bytes must outlive them. The text column, which SplitTabs and
 * VerseTextField later use to pick the verse text, is settled during the same filing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/BibleText.h"
#include "library/ModuleHeader.h"
#include "library/TextHelpers.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using namespace std::string_literals;
using test::MakeCurrent;

// Built from a count and a character, because the literal "\0" converted to a string would stop at
// its first byte and come out empty.
const std::string kNul(1, '\0');
const std::string kEof(1, kEndOfFileByte);

// The second byte decides the result: a tab there leaves one character, anything else gives the
// first two, so "123\t1" yields "12" and "\t5" keeps its tab. A line of fewer than two bytes has
// no prefix.
TEST(BookPrefixTest, FirstOneOrTwoCharacters) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"5\t1\t1\tx", "5"}, {"12\t1", "12"}, {"123\t1", "12"}, {"5", ""}, {"", ""},
      {" 5\t1", " 5"},     {"\t5", "\t5"},  {"ab", "ab"}};
  for (const auto& [line, prefix] : cases) EXPECT_EQ(BookPrefix(line), prefix) << line;
}

// The number is read from the prefix alone, so "123" counts as book 12. A blank, tab or zero byte
// beside the digit is tolerated and "$F" reads as hexadecimal 15, while results outside 1 to 86
// and prefixes that are no number give 0, meaning no book.
TEST(VerseLineBookTest, BookNumberFromThePrefix) {
  const std::vector<std::pair<std::string, int>> cases{{"5\t1\t1\tx", 5},
                                                       {"12\t1\t1\tx", 12},
                                                       {"123\t1\t1\tx", 12},
                                                       {"87\t1\t1\tx", 0},
                                                       {"0\t1\t1\tx", 0},
                                                       {"86\t1\t1\tx", 86},
                                                       {"1\t", 1},
                                                       {" 5\t1\t1\tx", 5},
                                                       {"\t5\t1\tx", 5},
                                                       {"-1\t1\t1\tx", 0},
                                                       {"#name\tx", 0},
                                                       {"5", 0},
                                                       {"", 0},
                                                       {"a\t1\t1\tx", 0},
                                                       {"4 2\t", 4},
                                                       {"$F\t1\t1\tx", 15},
                                                       {kNul + "5\t1", 5},
                                                       {"5\0\t1"s, 5}};
  for (const auto& [line, book] : cases) EXPECT_EQ(VerseLineBook(line), book) << line;
}

// The record after filing `text` as a module body with the given header;
// the record keeps the text, as a loaded module does.
RBible Filed(const std::string& text, const std::string& fileType = "") {
  RBible bible;
  bible.FileType = fileType;
  // The type and its column are set before filing, because a named file type must settle the
  // column whatever the lines look like.
  bible.TextColumn = TextColumnForFileType(fileType);
  // The bytes go to the heap so that returning the record moves the pointer but not the text, and
  // the views in Lines stay valid.
  bible.Text.Data = std::make_unique<char[]>(text.size());
  bible.Text.Size = text.size();
  std::copy(text.begin(), text.end(), bible.Text.Data.get());
  FileVerseLines(bible.Text.View(), bible);
  return bible;
}

TEST(FileVerseLinesTest, FilesRawLinesByBookInFileOrder) {
  RBible bible = Filed(
      "#name\tX\r\n"
      "40\t1\t1\tfirst\r\n"
      " 5\t1\t1\t five \r\n"
      "1\t1\t1\tgen\r\n"
      "40\t1\t2\tsecond\r\n"
      "\r\n"
      "x\r\n"
      "123\t1\t1\tbook twelve\r\n"
      "87\t1\t1\tno book\r\n"
      "0\t1\t1\tno book\r\n"
      "40\t1\t3\tthird\r\n");
  // Lines are kept raw and in file order within a book: the blank before " 5" and the one after
  // "five" both survive.
  EXPECT_EQ(bible.Lines[40],
            (TBookLines{"40\t1\t1\tfirst", "40\t1\t2\tsecond", "40\t1\t3\tthird"}));
  EXPECT_EQ(bible.Lines[5], TBookLines{" 5\t1\t1\t five "});
  EXPECT_EQ(bible.Lines[1], TBookLines{"1\t1\t1\tgen"});
  EXPECT_EQ(bible.Lines[12], TBookLines{"123\t1\t1\tbook twelve"});
  size_t total = 0;
  for (const TBookLines& lines : bible.Lines) total += lines.size();
  // Three lines for book 40 and one each for books 1, 5 and 12. The header, the empty line, "x"
  // and the lines numbered 87 and 0 are filed nowhere.
  EXPECT_EQ(total, 6u);
}

// A search reads lines of four fields or more: the others are told, by book
// and index, as the lines are filed, whether the tabs lie in the first
// sixteen bytes or further on.
TEST(FileVerseLinesTest, TellsTheLinesOfFewerThanFourFields) {
  RBible bible = Filed(
      "1\t1\t1\tgen\r\n"
      "1\t1\t2\r\n"
      "40\t1\t1\t\r\n"
      "1\t1\r\n"
      "40\t123456789012345\t1\ttext\r\n"
      "40\t123456789012345\t1\r\n"
      "2\t1\r\n"
      "1\t1\t3\tx\tmore\ttabs\r\n");
  // Places come in file order, not book order, so book 40 stands before book 2. The index counts
  // the filed lines of that book: in book 1, "gen" is 0 and the two short lines are 1 and 2.
  // "40\t1\t1\t" is not listed, since an empty fourth field still counts as a field.
  EXPECT_EQ(bible.UnsearchedLines, (std::vector<TLinePlace>{{1, 1}, {1, 2}, {40, 2}, {2, 0}}));
  EXPECT_EQ(bible.Lines[1].size(), 4u);
  // The literal lives for the whole program, so the new views stay valid although they do not
  // point into the record's own text.
  FileVerseLines("1\t1\t1\tgen\r\n", bible);  // filed anew: the old list goes
  EXPECT_TRUE(bible.UnsearchedLines.empty());
}

TEST(IsSearchedLineTest, CountsTabsExactly) {
  // Bytes after a tab that differ from it in one bit (\x08, \x0b) are no tabs.
  const std::vector<std::pair<std::string, bool>> cases{
      {"1\t1\t1\ttext of the verse", true},
      {"1\t1\t1\t", true},
      {"1\t1\t1", false},
      {"1\t\x08\x08\t\x0b\x0b\x08 long enough", false},
      {"\t\t\t", true},
      {"1\t1\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08\t1\tx", true},
      {std::string(40, 'a') + "\t\t", false},
      {std::string(40, 'a') + "\t\t\t", true}};
  for (const auto& [line, searched] : cases) EXPECT_EQ(IsSearchedLine(line), searched) << line;
}

struct TColumnCase {
  std::string Name;
  std::string FileType;
  std::string Text;
  int TextColumn;
};

// Without a file type the column is the tab count of the longest line, which is the zero-based
// index of its last field, and at least 3. Of lines equal in length the first decides: both lines
// of that case have 12 bytes, so 3 wins over 5. A named type ignores the tabs, its case does not
// matter, and an unknown one gives 3.
TEST(FileVerseLinesTest, TextColumnFromTheLongestLineOnlyWithoutFileType) {
  const std::vector<TColumnCase> cases{
      {"three tabs", "", "1\t1\t1\ttext\r\n", 3},
      {"five tabs", "", "1\t1\t1\ta\r\n1\t1\t2\tx\ty\tlonger text\r\n", 5},
      {"four tabs", "", "1\t1\t1\ta\tlong enough\r\n", 4},
      {"fewer than three", "", "1\t1\tlong line without fields\r\n", 3},
      {"first of equal length", "", "1\t1\t1\tabcdef\r\n1\t1\t2\t\t\tcdef\r\n", 3},
      {"longest counts, not most tabs", "", "1\t1\t1\t\t\t\t\tx\r\n1\t1\t2\tmuch longer text\r\n",
       3},
      {"header lines do not count", "", "#note\ta\tb\tc\td\te\tf\tg\r\n1\t1\t1\tx\r\n", 3},
      {"unmapped-bcvs", "unmapped-bcvs", "1\t1\t1\t\t\t\t\t\t\t\tx\r\n", 5},
      {"unknown type", "other", "1\t1\t1\t\t\t\t\tx\r\n", 3},
      {"mapped-bcvs", "Mapped-BCVS", "1\t1\t1\tx\r\n", 8},
  };
  for (const TColumnCase& c : cases)
    EXPECT_EQ(Filed(c.Text, c.FileType).TextColumn, c.TextColumn) << c.Name;
}

// Two tabs in the start and 998 added make 1000, hence 1001 fields. The loop counts from 0 at
// field 3, so the text read there is "0".
TEST(FileVerseLinesTest, ALineOfAThousandTabs) {
  std::string line = "1\t1\t1";
  for (int i = 0; i < 998; ++i) line += "\t" + std::to_string(i);
  RBible bible = Filed(line + "\r\n");
  ASSERT_EQ(bible.Lines[1].size(), 1u);
  // No 8-bit column names a field beyond 255, so the column stays.
  EXPECT_EQ(bible.TextColumn, 3);
  std::vector<std::string_view> fields;
  SplitTabs(bible.Lines[1][0], fields);
  EXPECT_EQ(fields.size(), 1001u);
  EXPECT_EQ(VerseTextField(fields, bible), "0");
}

TEST(FileVerseLinesTest, TwoHundredFiftyFiveTabsStillNameAColumn) {
  std::string line = "1\t1\t1";
  // The loop starts at 3 so that each added field holds its own index; the last one, 255, is the
  // largest an 8-bit column can name.
  for (int i = 3; i <= 255; ++i) line += "\t" + std::to_string(i);
  RBible bible = Filed(line + "\r\n");
  EXPECT_EQ(bible.TextColumn, 255);
  std::vector<std::string_view> fields;
  SplitTabs(bible.Lines[1][0], fields);
  EXPECT_EQ(VerseTextField(fields, bible), "255");
}

TEST(FileVerseLinesTest, ALineWithoutAFieldAtTheColumnGivesEmptyText) {
  RBible bible = Filed("1\t1\t1\t\t\tlonger line\r\n1\t1\t2\tshort\r\n");
  ASSERT_EQ(bible.TextColumn, 5);
  std::vector<std::string_view> fields;
  SplitTabs(bible.Lines[1][1], fields);
  ASSERT_EQ(fields.size(), 4u);
  // The line has fields 0 to 3 and the column is 5, so the lookup must give empty text instead of
  // reading past the vector.
  EXPECT_EQ(VerseTextField(fields, bible), "");
  // The same vector is used again: SplitTabs replaces its contents, otherwise index 5 would land
  // on a field left shifted by the earlier line.
  SplitTabs(bible.Lines[1][0], fields);
  EXPECT_EQ(VerseTextField(fields, bible), "longer line");
}

struct TTestamentCase {
  std::vector<int> Books;
  bool HasOT, HasNT, HasApocrypha;
};

// Books 1 to 39 set HasOT, 40 to 66 HasNT and 67 to 86 HasApocrypha. The single-book cases stand
// on the edges of these ranges, and the list that skips 40 to 66 shows that its neighbours do not
// set HasNT. Empty text leaves the three flags false.
TEST(FileVerseLinesTest, TestamentsPresent) {
  auto range = [](int first, int last) {
    std::vector<int> books;
    for (int b = first; b <= last; ++b) books.push_back(b);
    return books;
  };
  std::vector<int> otAndApocrypha = range(1, 39);
  for (int b : range(67, 86)) otAndApocrypha.push_back(b);
  const std::vector<TTestamentCase> cases{
      {range(40, 66), false, true, false}, {otAndApocrypha, true, false, true},
      {{39}, true, false, false},          {{40}, false, true, false},
      {{66}, false, true, false},          {{67}, false, false, true},
      {{86}, false, false, true},          {{}, false, false, false}};
  for (const TTestamentCase& c : cases) {
    std::string text;
    for (int b : c.Books) text += std::to_string(b) + "\t1\t1\tx\r\n";
    RBible bible = Filed(text);
    EXPECT_EQ(bible.HasOT, c.HasOT) << text;
    EXPECT_EQ(bible.HasNT, c.HasNT) << text;
    EXPECT_EQ(bible.HasApocrypha, c.HasApocrypha) << text;
  }
}

TEST(FileVerseLinesTest, LineEndsAndSpecialBytes) {
  // LF alone ends no line: the file is one line, filed under its first book.
  RBible lf = Filed("2\t1\t1\ta\n3\t1\t1\tb\n");
  EXPECT_EQ(lf.Lines[2], TBookLines{"2\t1\t1\ta\n3\t1\t1\tb\n"});
  EXPECT_TRUE(lf.Lines[3].empty());
  // A lone CR does end a line, unlike a lone LF.
  RBible cr = Filed("2\t1\t1\ta\r3\t1\t1\tb\r");
  EXPECT_EQ(cr.Lines[2], TBookLines{"2\t1\t1\ta"});
  EXPECT_EQ(cr.Lines[3], TBookLines{"3\t1\t1\tb"});
  // The end-of-file byte stops the filing, so the well-formed line for book 3 behind it is not
  // seen.
  RBible eof = Filed("2\t1\t1\ta\r\n" + kEof + "3\t1\t1\tb\r\n");
  EXPECT_TRUE(eof.Lines[3].empty());
  // A zero byte ends neither the line nor the text. The s suffix keeps the bytes after it in the
  // literal, which would otherwise be cut there.
  RBible nul = Filed("2\t1\t1\ta\0b\r\n"s + kNul + "3\t1\t1\tc\r\n");
  EXPECT_EQ(nul.Lines[2], TBookLines{"2\t1\t1\ta\0b"s});
  EXPECT_EQ(nul.Lines[3], TBookLines{kNul + "3\t1\t1\tc"});
}

class LoadBibleTest : public test::TLibraryTest {};

TEST_F(LoadBibleTest, LoadsOnceAndKeepsLinesInTheRecordsText) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n1\t1\t1\tIn the beginning\r\n");
  LibraryStartup();
  RBible& bible = MakeCurrent("Kjv.txt");
  EXPECT_FALSE(bible.Loaded);
  LoadBible();
  ASSERT_TRUE(bible.Loaded);
  ASSERT_EQ(bible.Lines[1].size(), 1u);
  std::string_view line = bible.Lines[1][0];
  EXPECT_GE(line.data(), bible.Text.Data.get());
  // The end of a view may equal the end of the buffer, one past its last byte, hence the
  // comparison that allows equality.
  EXPECT_LE(line.data() + line.size(), bible.Text.Data.get() + bible.Text.Size);
  // The file changes on disk after the load; the second LoadBible must leave the loaded record
  // alone, so book 2 stays empty.
  home.WriteModule("kjv.txt", "2\t1\t1\tchanged\r\n");
  LoadBible();
  EXPECT_EQ(bible.Lines[1], TBookLines{"1\t1\t1\tIn the beginning"});
  EXPECT_TRUE(bible.Lines[2].empty());
}

// The command line maps module files; the lines filed are the same.
TEST_F(LoadBibleTest, AMappedModuleFilesTheSameLines) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n40\t1\t1\tThe book\r\n1\t1\t1\tgen\r\n1\t1\t2\tx");
  LibraryStartup();
  // ModuleBytes is shared by the whole program. The destructor puts it back even when an ASSERT
  // leaves the test early, so later tests do not run with mapped files.
  struct TRestore {
    ~TRestore() { ModuleBytes = TModuleBytes::Read; }
  } restore;
  ModuleBytes = TModuleBytes::Mapped;
  LoadBible();
  const RBible& bible = CurrentBibleRecord();
  ASSERT_TRUE(bible.Loaded);
  // No heap copy is made for a mapped file. The last verse, which has no line end, is filed all
  // the same.
  EXPECT_EQ(bible.Text.Data, nullptr);
  EXPECT_EQ(bible.Lines[40], TBookLines{"40\t1\t1\tThe book"});
  EXPECT_EQ(bible.Lines[1], (TBookLines{"1\t1\t1\tgen", "1\t1\t2\tx"}));
  EXPECT_TRUE(bible.HasOT && bible.HasNT);
}

TEST_F(LoadBibleTest, AFileThatCannotBeReadLeavesEmptyBooksAndTriesAgain) {
  std::string text = "#name\tKJV\r\n40\t1\t1\tThe book\r\n";
  std::string path = home.WriteModule("kjv.txt", text);
  LibraryStartup();
  RBible& bible = MakeCurrent("Kjv.txt");
  // The file goes only after startup, which has to find it to list the module. A failed load
  // leaves Loaded false, and that is what lets the next call try again.
  std::filesystem::remove(path);
  LoadBible();
  EXPECT_FALSE(bible.Loaded);
  for (const TBookLines& lines : bible.Lines) EXPECT_TRUE(lines.empty());
  std::filesystem::create_directory(path);  // a folder where the file was
  LoadBible();
  EXPECT_FALSE(bible.Loaded);
  std::filesystem::remove(path);
  home.WriteModule("kjv.txt", text);
  LoadBible();
  EXPECT_TRUE(bible.Loaded);
  EXPECT_EQ(bible.Lines[40].size(), 1u);
  EXPECT_TRUE(bible.HasNT);
}

// Both verse lines have six tabs. The type in the header holds the first module at column 3, while
// the second takes 6 from its longest line.
TEST_F(LoadBibleTest, TheFileTypeOfTheHeaderDecidesTheColumn) {
  home.WriteModule("typed.txt", "#filetype\tunmapped-bcv\r\n1\t1\t1\ta\tb\tc\tlong text\r\n");
  home.WriteModule("untyped.txt", "#name\tU\r\n1\t1\t1\ta\tb\tc\tlong text\r\n");
  LibraryStartup();
  MakeCurrent("Typed.txt");
  LoadBible();
  EXPECT_EQ(CurrentBibleRecord().TextColumn, 3);
  MakeCurrent("Untyped.txt");
  LoadBible();
  EXPECT_EQ(CurrentBibleRecord().TextColumn, 6);
}

// Fifty megabytes in one line: the header scan and the loader read it in
// one pass each, and the line is filed whole.
TEST_F(LoadBibleTest, FiftyMegabytesWithoutALineEnd) {
  constexpr size_t kSize = 50u << 20;
  std::string text = "1\t1\t1\t";
  // Resizing to kSize counts the six bytes already there, so the line is exactly kSize bytes long,
  // as checked below.
  text.resize(kSize, 'w');
  home.WriteModule("long.txt", text);
  home.WriteModule("long_header.txt", "#name\t" + std::string(kSize, 'n'));
  LibraryStartup();
  // The name is cut to kNameCapacity, however long the header line is. The other module has no
  // #name line and takes its name from the file name without the extension.
  EXPECT_EQ(test::Module("Long_header.txt").Name, std::string(kNameCapacity, 'n'));
  RBible& bible = MakeCurrent("Long.txt");
  EXPECT_EQ(bible.Name, "Long");
  LoadBible();
  ASSERT_TRUE(bible.Loaded);
  ASSERT_EQ(bible.Lines[1].size(), 1u);
  EXPECT_EQ(bible.Lines[1][0].size(), kSize);
  EXPECT_EQ(bible.TextColumn, 3);
}

}  // namespace
}  // namespace solvane
