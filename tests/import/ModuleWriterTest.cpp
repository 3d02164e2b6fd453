// The bytes of a module file, its name, and how it is written.

#include <gtest/gtest.h>

#include "import/ModuleFileName.h"
#include "import/ModuleWriter.h"
#include "library/Errors.h"
#include "support/TempFolder.h"

namespace solvane::import {
namespace {

TEST(ModuleWriterTest, HeaderThenVerseLines) {
  TModuleWriter writer({"King James Version", "KJV", "Public domain", "en", "SWORD module KJV"});
  writer.AddVerse(1, 1, 1, "In the beginning");
  writer.AddVerse(1, 1, 2, "");
  writer.AddVerse(86, 151, 176, "[x]");
  EXPECT_EQ(writer.Bytes(),
            "#name\tKing James Version\r\n#abbreviation\tKJV\r\n#copyright\tPublic domain\r\n"
            "#language\ten\r\n#filetype\tUnmapped-BCV\r\n#note\tSWORD module KJV\r\n"
            "1\t1\t1\tIn the beginning\r\n86\t151\t176\t[x]\r\n");
  EXPECT_EQ(writer.VerseCount(), 2);
}

TEST(ModuleWriterTest, HeaderValuesOnOneLineAndEmptyOnesLeftOut) {
  TModuleWriter writer({" Two\r\nlines\tand a tab ", "", "", "", ""});
  EXPECT_EQ(writer.Bytes(), "#name\tTwo lines and a tab\r\n#filetype\tUnmapped-BCV\r\n");
}

// A value longer than its field is cut before the character that does not
// fit whole, so that the library never reads a torn UTF-8 sequence.
TEST(ModuleWriterTest, HeaderValuesCutToTheirCapacityAtACharacter) {
  const std::string euro = "\xE2\x82\xAC";
  TModuleWriter writer({std::string(99, 'n') + "\xC3\xA9", std::string(19, 'a') + euro,
                        std::string(100, 'c') + "d", std::string(20, 'l'),
                        std::string(98, 'o') + " " + euro});
  EXPECT_EQ(writer.Bytes(), "#name\t" + std::string(99, 'n') + "\r\n#abbreviation\t" +
                                std::string(19, 'a') + "\r\n#copyright\t" + std::string(100, 'c') +
                                "\r\n#language\t" + std::string(20, 'l') +
                                "\r\n#filetype\tUnmapped-BCV\r\n#note\t" + std::string(98, 'o') +
                                "\r\n");
}

TEST(ModuleWriterTest, CutAtCharacter) {
  EXPECT_EQ(CutAtCharacter("abc", 5), "abc");
  EXPECT_EQ(CutAtCharacter("abc", 2), "ab");
  EXPECT_EQ(CutAtCharacter("a\xC3\xA9", 2), "a");
  EXPECT_EQ(CutAtCharacter("a\xC3\xA9", 3), "a\xC3\xA9");
  EXPECT_EQ(CutAtCharacter("\xF0\x9F\x93\x96x", 3), "");
  EXPECT_EQ(CutAtCharacter("\xF0\x9F\x93\x96x", 4), "\xF0\x9F\x93\x96");
}

TEST(ModuleFileNameTest, NamesStayInTheFolder) {
  const std::pair<std::string, std::string> cases[] = {
      {"KJV", "KJV.txt"},
      {"engKJV2006eb", "engKJV2006eb.txt"},
      {"Byz-2005_x", "Byz-2005_x.txt"},
      {"../../etc/passwd", "______etc_passwd.txt"},
      {".hidden", "_hidden.txt"},
      {"a b\\c:d", "a_b_c_d.txt"},
      {"\xC3\x9C"
       "ber",
       "__ber.txt"},
      {"", "module.txt"},
      {std::string(300, 'x'), std::string(100, 'x') + ".txt"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(ModuleFileName(name), file) << name;
}

TEST(WriteModuleFileTest, WritesTheBytes) {
  test::TTempFolder folder;
  WriteModuleFile(folder.Path() + "KJV.txt", "#name\tx\r\n");
  WriteModuleFile(folder.Path() + "KJV.txt", "#name\ty\r\n");
  EXPECT_EQ(folder.Read("KJV.txt"), "#name\ty\r\n");
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"KJV.txt"});
}

// A write that fails leaves neither the module file nor its temporary file.
TEST(WriteModuleFileTest, AFailedWriteLeavesNothing) {
  test::TTempFolder folder;
  folder.MakeFolder("KJV.txt");
  EXPECT_THROW(WriteModuleFile(folder.Path() + "KJV.txt", "#name\tx\r\n"), EWriteError);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"KJV.txt"});
  EXPECT_THROW(WriteModuleFile(folder.Path() + "missing/KJV.txt", "x"), EWriteError);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"KJV.txt"});
}

}  // namespace
}  // namespace solvane::import
