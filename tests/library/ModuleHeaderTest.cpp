/*
 * Checks how a module's header lines become fields of its record. ApplyHeaderLine is tried on
 * single lines, and two small helpers on file types and file names. ReadModuleHeader is then run
 * on files in a temporary folder, to show which lines it scans, what ends a line, and how it falls
 * back to the file name when no name is given. Its result is the number of bytes read, or nothing
 * when the file cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/ModuleHeader.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

using namespace std::string_literals;

struct THeaderCase {
  std::string Line;
  // A pointer to member lets each row say which field its line should fill.
  std::string RBible::*Field;
  std::string Expected;
};

TEST(ApplyHeaderLineTest, StoresTheValueAfterTheFirstTab) {
  const std::vector<THeaderCase> cases{
      {"#name\tKJV", &RBible::Name, "KJV"},
      {"#name\t KJV", &RBible::Name, " KJV"},
      {"  #name\tKJV \r", &RBible::Name, "KJV"},
      {"#name\t\t KJV", &RBible::Name, "\t KJV"},
      {"#name\tA\tB", &RBible::Name, "A\tB"},
      {"#names\tKJV", &RBible::Name, "KJV"},  // compared on the key's own bytes only
      {"#name:\tKJV", &RBible::Name, "KJV"},
      {"#notes\tsee", &RBible::Note, "see"},
      {"#abbreviation\tKJV", &RBible::Abbreviation, "KJV"},
      {"#copyright\tPublic domain", &RBible::Copyright, "Public domain"},
      {"#language\tru", &RBible::Language, "ru"},
      {"#filetype\tUnmapped-BCVS", &RBible::FileType, "Unmapped-BCVS"},
      {"#abbreviation\t" + std::string(30, 'a'), &RBible::Abbreviation, std::string(20, 'a')},
      {"#language\t" + std::string(21, 'l'), &RBible::Language, std::string(20, 'l')},
      {"#filetype\t" + std::string(25, 'f'), &RBible::FileType, std::string(20, 'f')},
      {"#name\t" + std::string(150, 'n'), &RBible::Name, std::string(100, 'n')},
      {"#copyright\t" + std::string(101, 'c'), &RBible::Copyright, std::string(100, 'c')},
      {"#note\t" + std::string(100, 'o'), &RBible::Note, std::string(100, 'o')},
      {"#name\ta\0b"s, &RBible::Name, "a\0b"s},
  };
  for (const THeaderCase& c : cases) {
    RBible bible;
    ApplyHeaderLine(c.Line, bible);
    EXPECT_EQ(bible.*c.Field, c.Expected) << c.Line;
  }
}

TEST(ApplyHeaderLineTest, IgnoresLinesThatAreNoHeaderLines) {
  // Keys must match in case and start the line, and a tab with a value must follow. A value made
  // only of blanks counts as no value.
  for (const std::string& line :
       {"#name KJV"s, "#name"s, "#name\t"s, "#name\t \r\n"s, "x#name\tKJV"s, "#NAME\tKJV"s,
        "#Name\tKJV"s, "#nam\tKJV"s, "# name\tKJV"s, "1\t1\t1\t#name"s, ""s, "#\tKJV"s}) {
    RBible bible;
    ApplyHeaderLine(line, bible);
    EXPECT_EQ(bible.Name, "") << line;
    EXPECT_EQ(bible.Note, "") << line;
  }
}

TEST(TextColumnForFileTypeTest, KnowsThreeFileTypesInAnyLetterCase) {
  // Letter case is ignored but the whole type must match, so "mapped-bcvs2" falls back to column 3
  // like an empty type.
  const std::vector<std::pair<std::string, int>> cases{
      {"unmapped-bcv", 3}, {"Unmapped-BCV", 3}, {"unmapped-bcvs", 5}, {"UNMAPPED-BCVS", 5},
      {"mapped-bcvs", 8},  {"Mapped-BCVS", 8},  {"mapped-bcv", 3},    {"", 3},
      {"xmapped-bcvs", 3}, {"mapped-bcvs2", 3}, {"mapped bcvs", 3}};
  for (const auto& [type, column] : cases) EXPECT_EQ(TextColumnForFileType(type), column) << type;
}

TEST(NameFromFileNameTest, DropsExtensionAndUtf8MarkAndUnderscores) {
  // Each "_utf8" is removed before the remaining underscores turn into spaces, so
  // "A_utf8_b_utf8.txt" gives "A b". The mark is matched in small letters only, which is why
  // "Russian_UTF8" keeps it.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Kjv.txt", "Kjv"},
      {"Russian_utf8.txt", "Russian"},
      {"My_new_bible.txt", "My new bible"},
      {"Russian_UTF8.txt", "Russian UTF8"},
      {"A_utf8_b_utf8.txt", "A b"},
      {"Dotted.name.txt", "Dotted.name"},
      {std::string(120, 'n') + ".txt", std::string(100, 'n')}};
  for (const auto& [fileName, name] : cases) EXPECT_EQ(NameFromFileName(fileName), name);
}

class ReadModuleHeaderTest : public ::testing::Test {
 protected:
  RBible Read(const std::string& text, const std::string& fileName = "Kjv.txt") {
    RBible bible;
    // The file name must be set before the call, since the fallback name is made from it.
    bible.FileName = fileName;
    EXPECT_TRUE(ReadModuleHeader(folder.Write("module.txt", text), bible).has_value());
    return bible;
  }
  static std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\r\n";
    return text;
  }

  test::TTempFolder folder;
};

TEST_F(ReadModuleHeaderTest, ReadsOnlyTheFirstTenLines) {
  // Nine empty lines put the name on line ten, the last one scanned; with one more it is missed.
  // Empty lines and verse lines count towards the ten but do not end the scan.
  EXPECT_EQ(Read(Lines(9) + "#name\tTenth\r\n").Name, "Tenth");
  EXPECT_EQ(Read(Lines(10) + "#name\tEleventh\r\n").Name, "Kjv");
  EXPECT_EQ(Read("1\t1\t1\tverse\r\n#name\tAfter a verse\r\n").Name, "After a verse");
}

TEST_F(ReadModuleHeaderTest, TheLaterOfTwoKeysWins) {
  // "#names" also matches the key "#name", so it overwrites the value stored before it.
  RBible bible = Read("#name\tFirst\r\n#names\tSecond\r\n#note\ta\r\n#notes\tb\r\n");
  EXPECT_EQ(bible.Name, "Second");
  EXPECT_EQ(bible.Note, "b");
}

TEST_F(ReadModuleHeaderTest, AByteOrderMarkHidesTheFirstHeaderLine) {
  // The three bytes of the mark stand before the "#", so the first line no longer starts with a
  // key; the second line is unaffected.
  RBible bible = Read("\xEF\xBB\xBF#name\tLost\r\n#abbreviation\tKept\r\n");
  EXPECT_EQ(bible.Name, "Kjv");
  EXPECT_EQ(bible.Abbreviation, "Kept");
}

TEST_F(ReadModuleHeaderTest, LineEndsOfOtherSystems) {
  EXPECT_EQ(Read("#name\tA\r#abbreviation\tB\r").Abbreviation, "B");
  // LF alone ends no line: the whole file is one header line.
  RBible lf = Read("#name\tA\n#abbreviation\tB\n");
  // The inner LF becomes part of the name, while the last one is trimmed off.
  EXPECT_EQ(lf.Name, "A\n#abbreviation\tB");
  EXPECT_EQ(lf.Abbreviation, "");
}

TEST_F(ReadModuleHeaderTest, EndOfFileByteStopsTheScan) {
  RBible bible = Read("#abbreviation\tA\r\n\x1a#name\tHidden\r\n");
  EXPECT_EQ(bible.Abbreviation, "A");
  EXPECT_EQ(bible.Name, "Kjv");
}

TEST_F(ReadModuleHeaderTest, FileTypeGivesTheTextColumn) {
  EXPECT_EQ(Read("#filetype\tMapped-BCVS\r\n").TextColumn, 8);
  EXPECT_EQ(Read("#filetype\tunmapped-bcvs\r\n").TextColumn, 5);
  EXPECT_EQ(Read("#filetype\tmapped-bcv\r\n").TextColumn, 3);
  // This line has seven tabs, yet reading the header leaves the column at 3. Counting tabs is left
  // to the filing of verse lines.
  EXPECT_EQ(Read("1\t1\t1\t\t\t\t\tx\r\n").TextColumn, 3);
}

TEST_F(ReadModuleHeaderTest, AFileWithoutHeaderIsNamedAfterItsFile) {
  RBible bible = Read("1\t1\t1\tIn the beginning\r\n", "My_new_bible.txt");
  EXPECT_EQ(bible.Name, "My new bible");
  EXPECT_EQ(bible.Abbreviation, "");
  EXPECT_EQ(bible.Copyright, "");
  EXPECT_EQ(bible.TextColumn, 3);
}

TEST_F(ReadModuleHeaderTest, ReadsOnlyWhatTheFirstTenLinesNeed) {
  std::string text = "#name\tLong\r\n";
  while (text.size() < 2'000'000) text += "1\t1\t1\tAnd God said, Let there be light\r\n";
  RBible bible;
  std::optional<size_t> bytes = ReadModuleHeader(folder.Write("long.txt", text), bible);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bible.Name, "Long");
  // The file has at least two million bytes, so this bound shows that the scan stops early instead
  // of reading it whole.
  EXPECT_LT(*bytes, 16384u);
}

TEST_F(ReadModuleHeaderTest, AMissingFileOrAFolderCannotBeRead) {
  RBible bible;
  EXPECT_FALSE(ReadModuleHeader(folder.Path() + "missing.txt", bible).has_value());
  // Having a .txt name does not make a folder readable; it fails just as a missing file does.
  EXPECT_FALSE(ReadModuleHeader(folder.MakeFolder("x.txt"), bible).has_value());
}

}  // namespace
}  // namespace solvane
