// The bytes of a module file, its name, and how it is written.

#include <gtest/gtest.h>

#include "import/ModuleFileName.h"
#include "import/ModuleWriter.h"
#include "import/SourceNote.h"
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

// A header value is shown as plain text: a backslash or a brace stays as it
// is, and an overlong line feed is not one.
TEST(ModuleWriterTest, HeaderValuesAreTextAsTheyStand) {
  TModuleWriter writer({R"(\nd {Name})", "", "", "",
                        "a\xC0\x8A"
                        "b"});
  EXPECT_EQ(writer.Bytes(),
            "#name\t\\nd {Name}\r\n#filetype\tUnmapped-BCV\r\n"
            "#note\ta\xEF\xBF\xBD\xEF\xBF\xBD"
            "b\r\n");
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

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(ModuleFileNameTest, NamesStayInTheFolder) {
  const std::string e = "é";  // two bytes
  const std::pair<std::string, std::string> cases[] = {
      {"KJV", "KJV.txt"},
      {"engKJV2006eb", "engKJV2006eb.txt"},
      {"Byz-2005_x", "Byz-2005_x.txt"},
      {"../../etc/passwd", "______etc_passwd.txt"},
      {".hidden", "_hidden.txt"},
      {"a b\\c:d", "a_b_c_d.txt"},
      {"", "module.txt"},
      {std::string(300, 'x'), std::string(100, 'x') + ".txt"},
      // Letters and digits of every script are kept.
      {"Über", "Über.txt"},
      {"Ελληνική", "Ελληνική.txt"},
      {"Синодальный", "Синодальный.txt"},
      {"和合本", "和合本.txt"},
      {"हिंदी", "हिंदी.txt"},
      {"١٢", "١٢.txt"},
      {"\U00010400", "\U00010400.txt"},
      // Any other character is one '_': no-break space, a right-to-left
      // override, a division slash, an emoji, control characters.
      {"a\u00A0b\u202Ec\u2215d\U0001F600", "a_b_c_d_.txt"},
      {"a\x01\x7Fz", "a__z.txt"},
      // So is each byte of no character: stray, torn, overlong "../", a
      // surrogate, a value beyond U+10FFFF.
      {"\xFFz\xC3", "_z_.txt"},
      {"\xC0\xAE\xC0\xAE\xC0\xAFx", "______x.txt"},
      {"\xED\xA0\x80x", "___x.txt"},
      {"\xF4\x90\x80\x80x", "____x.txt"},
      // The cut never splits a character.
      {Repeated(e, 60), Repeated(e, 50) + ".txt"},
      {"x" + Repeated(e, 60), "x" + Repeated(e, 49) + ".txt"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(ModuleFileName(name), file) << name;
}

TEST(SourceNoteTest, NamesTheModuleInAnyVersion) {
  const std::string longName(80, 'x');  // its note is cut inside the version
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"SWORD module KJV", "KJV", true},
      {"SWORD module KJV, version 2.3", "KJV", true},
      {"SWORD module KJVA, version 2.3", "KJV", false},
      {"SWORD module KJ", "KJV", false},
      {"SWORD module KJV (edited)", "KJV", false},
      {"My own notes", "KJV", false},
      {"", "KJV", false},
      {HeaderValue(SourceNote(longName, "1.0.0.0"), 100), longName, true},
      {HeaderValue(SourceNote(longName, "1.0.0.0"), 100), longName + "y", false},
  };
  for (const auto& [note, name, names] : cases) {
    EXPECT_EQ(NoteNamesModule(note, name), names) << note << " / " << name;
  }
  EXPECT_EQ(SourceNote("KJV", "2.3"), "SWORD module KJV, version 2.3");
  EXPECT_EQ(SourceNote("KJV", ""), "SWORD module KJV");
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
