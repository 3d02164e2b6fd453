#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "library/Errors.h"
#include "library/ProfileFile.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

const char kSample[] =
    "junk line without equals\r\n"
    "Orphan=before any section\r\n"
    "[Kjv.txt]\r\n"
    "DefaultFont=0\r\n"
    "  FontName  =  Times New Roman  \r\n"
    "FontSize=0x0C\r\n"
    "Quoted=\"a b\"\r\n"
    "; Comment=1\r\n"
    "=no key\r\n"
    "FontSize=99\r\n"
    "\r\n"
    "[Other.txt]\r\n"
    "Compare=1\r\n"
    "[KJV.TXT]\r\n"
    "Compare=1\r\n"
    "TitlesLang=second section\r\n";

TEST(ProfileFileTest, NamesCompareWithoutCaseAndTheFirstDuplicateIsRead) {
  TProfileFile file("units.ini", kSample);
  EXPECT_EQ(file.ReadString("kjv.TXT", "fontname", "-"), "Times New Roman");
  EXPECT_EQ(file.ReadInteger("Kjv.txt", "FontSize", -1), 12);
  EXPECT_FALSE(file.ReadBool("Kjv.txt", "DefaultFont", true));
  // The second [KJV.TXT] is never seen.
  EXPECT_FALSE(file.ReadBool("Kjv.txt", "Compare", false));
  EXPECT_EQ(file.ReadString("Kjv.txt", "TitlesLang", "-"), "-");
  EXPECT_TRUE(file.ReadBool("other.txt", "compare", false));
}

TEST(ProfileFileTest, ForeignLinesAreNoKeys) {
  TProfileFile file("units.ini", kSample);
  EXPECT_EQ(file.ReadString("Kjv.txt", "; Comment", "-"), "-");
  EXPECT_EQ(file.ReadString("Kjv.txt", "", "-"), "-");
  EXPECT_EQ(file.ReadString("Kjv.txt", "Orphan", "-"), "-");
  EXPECT_EQ(file.ReadString("", "Orphan", "-"), "-");
  EXPECT_EQ(file.ReadString("Kjv.txt", "Quoted", "-"), "a b");
  EXPECT_EQ(file.ReadString("Missing", "FontName", "default"), "default");
}

TEST(ProfileFileTest, LineEndsOfAnySystem) {
  for (const char* text :
       {"[S]\r\nA=1\r\nB=2\r\n", "[S]\nA=1\nB=2\n", "[S]\rA=1\rB=2", "[S]\r\nA=1\nB=2\r"}) {
    TProfileFile file("x.ini", text);
    EXPECT_EQ(file.ReadInteger("S", "A", 0), 1) << text;
    EXPECT_EQ(file.ReadInteger("S", "B", 0), 2) << text;
  }
}

TEST(ProfileFileTest, IntegersAndBooleans) {
  struct TCase {
    std::string Value;
    int32_t Integer;  // with default -1
    bool BoolTrue;    // with default true
    bool BoolFalse;   // with default false
  };
  const std::vector<TCase> cases{
      {"0", 0, false, false},   {"1", 1, true, true},
      {"2", 2, true, true},     {"-5", -5, true, true},
      {"260", 260, true, true}, {"0x0C", 12, true, true},
      {"0X0c", 12, true, true}, {"$0C", 12, true, true},
      {" 7 ", 7, true, true},   {"yes", -1, true, false},
      {"", -1, true, false},    {"12abc", -1, true, false},
      {"0x", -1, true, false},  {"99999999999", -1, true, false},
  };
  for (const TCase& c : cases) {
    TProfileFile file("x.ini", "[S]\r\nKey=" + c.Value + "\r\n");
    EXPECT_EQ(file.ReadInteger("S", "Key", -1), c.Integer) << c.Value;
    EXPECT_EQ(file.ReadBool("S", "Key", true), c.BoolTrue) << c.Value;
    EXPECT_EQ(file.ReadBool("S", "Key", false), c.BoolFalse) << c.Value;
  }
}

TEST(ProfileFileTest, AValueIsCutToTheBuffer) {
  TProfileFile file("x.ini", "[S]\r\nKey=" + std::string(5000, 'v') + "\r\n");
  EXPECT_EQ(file.ReadString("S", "Key", ""), std::string(2047, 'v'));
}

TEST(ProfileFileTest, WritesKeepEveryOtherLine) {
  TProfileFile file("units.ini", kSample);
  EXPECT_FALSE(file.Modified());
  file.WriteBool("kjv.txt", "DefaultFont", true);   // replaced where it stands
  file.WriteString("Kjv.txt", "TitlesLang", "ru");  // new: after the section's last line
  file.WriteInteger("Other.txt", "TitlesSize", 11);
  file.WriteInteger("New.txt", "Charset", 204);  // new section at the end
  EXPECT_TRUE(file.Modified());
  EXPECT_EQ(file.Text(),
            "junk line without equals\r\n"
            "Orphan=before any section\r\n"
            "[Kjv.txt]\r\n"
            "DefaultFont=1\r\n"
            "  FontName  =  Times New Roman  \r\n"
            "FontSize=0x0C\r\n"
            "Quoted=\"a b\"\r\n"
            "; Comment=1\r\n"
            "=no key\r\n"
            "FontSize=99\r\n"
            "TitlesLang=ru\r\n"
            "\r\n"
            "[Other.txt]\r\n"
            "Compare=1\r\n"
            "TitlesSize=11\r\n"
            "[KJV.TXT]\r\n"
            "Compare=1\r\n"
            "TitlesLang=second section\r\n"
            "[New.txt]\r\n"
            "Charset=204\r\n");
  EXPECT_EQ(file.ReadString("Kjv.txt", "TitlesLang", ""), "ru");
  EXPECT_TRUE(file.ReadBool("Kjv.txt", "DefaultFont", false));
}

struct TWrite {
  std::string Section, Key, Value;
};

struct TRead {
  std::string Section, Key, Value;  // "-" when the key is not found
};

struct TWriteCase {
  std::string Initial;
  std::vector<TWrite> Writes;
  std::string Expected;
  std::vector<TRead> Reads;
};

// Writes that move lines or add sections, followed by reads that must find
// the first of each name where the saved file would have it.
TEST(ProfileFileTest, WritesKeepTheFirstOfEveryNameWhereItStands) {
  const std::vector<TWriteCase> cases{
      // A key written to a duplicate section name in another case goes to
      // the first section, also after an insert has moved the later ones.
      {"[A]\r\nX=1\r\n[B]\r\n[a]\r\nY=2\r\n",
       {{"A", "Z", "3"}, {"a", "Y", "4"}},
       "[A]\r\nX=1\r\nZ=3\r\nY=4\r\n[B]\r\n[a]\r\nY=2\r\n",
       {{"a", "y", "4"}, {"A", "Z", "3"}, {"b", "X", "-"}}},
      // A new section is found again under any case of its name.
      {"[A]\r\n",
       {{"New", "K", "1"}, {"NEW", "K", "2"}, {"new", "L", "3"}},
       "[A]\r\n[New]\r\nK=2\r\nL=3\r\n",
       {{"nEw", "k", "2"}, {"New", "L", "3"}}},
      // The first of duplicate keys is replaced; the second stays unread.
      {"[A]\r\nk=1\r\nK=2\r\n", {{"a", "K", "3"}}, "[A]\r\nK=3\r\nK=2\r\n", {{"A", "k", "3"}}},
      // Keys inserted one after the other keep the blank lines below them.
      {"[A]\r\nX=1\r\n\r\n\r\n[B]\r\n",
       {{"A", "Y", "2"}, {"A", "Z", "3"}, {"B", "W", "4"}, {"A", "Y", "5"}},
       "[A]\r\nX=1\r\nY=5\r\nZ=3\r\n\r\n\r\n[B]\r\nW=4\r\n",
       {{"A", "Y", "5"}, {"A", "X", "1"}, {"B", "W", "4"}}},
      // An empty section of the same name as a later full one.
      {"[A]\r\n[A]\r\nX=1\r\n",
       {{"A", "Y", "2"}},
       "[A]\r\nY=2\r\n[A]\r\nX=1\r\n",
       {{"A", "X", "-"}, {"A", "Y", "2"}}},
      // Lines before the first header belong to no section, not even to
      // the section with the empty name.
      {"X=1\r\n[A]\r\n", {{"", "X", "2"}}, "X=1\r\n[A]\r\n[]\r\nX=2\r\n", {{"", "X", "2"}}},
      // A header with text after its bracket names the section before it.
      {"[A] note\r\nX=1\r\n", {{"a", "Y", "2"}}, "[A] note\r\nX=1\r\nY=2\r\n", {{"A", "X", "1"}}},
      // A key whose written line would be taken for another name keeps the
      // first line of that name in force.
      {"[A]\r\nX=1\r\n", {{"A", " X", "2"}}, "[A]\r\nX=1\r\n X=2\r\n", {{"A", "X", "1"}}},
      // A value holding a line end reads as the file it saves.
      {"[A]\r\n[C]\r\nY=1\r\n",
       {{"A", "X", "1\r\n[C]\r\nY=5"}, {"c", "Z", "6"}},
       "[A]\r\nX=1\r\n[C]\r\nY=5\r\nZ=6\r\n[C]\r\nY=1\r\n",
       {{"C", "Y", "5"}, {"C", "Z", "6"}}},
  };
  for (const TWriteCase& c : cases) {
    TProfileFile file("units.ini", c.Initial);
    for (const TWrite& w : c.Writes) file.WriteString(w.Section, w.Key, w.Value);
    EXPECT_EQ(file.Text(), c.Expected) << c.Initial;
    TProfileFile saved("units.ini", file.Text());
    for (const TRead& r : c.Reads) {
      EXPECT_EQ(file.ReadString(r.Section, r.Key, "-"), r.Value) << c.Initial << r.Key;
      EXPECT_EQ(saved.ReadString(r.Section, r.Key, "-"), r.Value) << c.Initial << r.Key;
    }
  }
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Writes and reads in a random order over several sections, some of them
// repeated, checked against a plain map: whatever the file remembers
// between calls, every read sees the last write, and the text it saves
// reads back the same.
TEST(ProfileFileTest, ReadsSeeEveryEarlierWriteInAnyOrder) {
  const std::vector<std::string> sections{"Kjv.txt", "KJV.TXT", "Web.txt", "Rst.txt", "New.txt"};
  const std::vector<std::string> keys{"DefaultFont", "compare", "FontName", "TitlesSize"};
  const char initial[] =
      "[Web.txt]\r\nCompare=1\r\n\r\n\r\n[Kjv.txt]\r\n\r\n[Rst.txt]\r\nFontName=x\r\n"
      "[kjv.txt]\r\nCompare=5\r\n";
  std::map<std::pair<std::string, std::string>, std::string> model{{{"web.txt", "compare"}, "1"},
                                                                   {{"rst.txt", "fontname"}, "x"}};
  TProfileFile file("units.ini", initial);
  std::mt19937 random(7);
  auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  auto expectModel = [&](const TProfileFile& f, int step) {
    for (const std::string& section : sections)
      for (const std::string& key : keys) {
        auto found = model.find({Lower(section), Lower(key)});
        EXPECT_EQ(f.ReadString(section, key, "-"), found == model.end() ? "-" : found->second)
            << "step " << step << " [" << section << "] " << key;
      }
  };
  for (int step = 0; step < 400; ++step) {
    std::string section = pick(sections), key = pick(keys);
    std::string value = std::to_string(step);
    file.WriteString(section, key, value);
    model[{Lower(section), Lower(key)}] = value;
    if (step % 7 == 0) file.ReadString(pick(sections), pick(keys), "");
    if (step % 50 == 0) expectModel(file, step);
  }
  expectModel(file, -1);
  expectModel(TProfileFile("units.ini", file.Text()), -2);
}

TEST(ProfileFileTest, SaveWritesTheWholeFileAndLeavesNoTemporaryFile) {
  test::TTempFolder folder;
  std::string path = folder.Write("units.ini", "[A]\nX=1\n");
  TProfileFile file(path);
  EXPECT_EQ(file.ReadInteger("A", "X", 0), 1);
  file.WriteInteger("A", "Y", 2);
  file.Save();
  EXPECT_EQ(folder.Read("units.ini"), "[A]\r\nX=1\r\nY=2\r\n");
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"units.ini"}));
  EXPECT_EQ(TProfileFile(path).ReadInteger("A", "Y", 0), 2);
}

TEST(ProfileFileTest, AMissingFileReadsAsEmptyAndIsCreatedBySave) {
  test::TTempFolder folder;
  TProfileFile file(folder.Path() + "tools.ini");
  EXPECT_EQ(file.Text(), "");
  EXPECT_EQ(file.ReadString("Application", "FontName", "Arial"), "Arial");
  file.WriteString("Application", "FontName", "Arial");
  file.Save();
  EXPECT_EQ(folder.Read("tools.ini"), "[Application]\r\nFontName=Arial\r\n");
}

}  // namespace
}  // namespace solvane
