// solvane-import on the public-domain Bibles that Debian packages
// (sword-text-kjv, sword-text-web, sword-text-sparv); skipped where they
// are not installed. The files are read back as the library reads them,
// through solvane-cli.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <swmgr.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "library/Utf8.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

const char* const kModules[] = {"engKJV2006eb", "engWEB2015eb", "spaRV1909eb"};

struct TImportedFile {
  int Status = -1;
  std::string Err;
  std::string Bytes;
};

struct TVerseLine {
  std::string Book, Chapter, Verse, Text;
};

bool ModulesInstalled() {
  sword::SWMgr library;
  for (const char* name : kModules) {
    if (!library.getModules().count(name)) return false;
  }
  return true;
}

class DebianModulesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (ModulesInstalled()) home_ = std::make_unique<test::TTempFolder>();
  }
  static void TearDownTestSuite() {
    files_.clear();
    home_.reset();
  }
  void SetUp() override {
    if (!home_) GTEST_SKIP() << "the Debian SWORD modules are not installed";
  }

  // The module imported by solvane-import, once for all the cases that
  // use it.
  static const TImportedFile& File(const std::string& name) {
    auto found = files_.find(name);
    if (found != files_.end()) return found->second;
    test::TProgramResult result =
        test::RunProgram(SOLVANE_IMPORT_BINARY, {name, "--out", home_->Path() + "Bibles"});
    return files_[name] = {result.Status, result.Err, home_->Read("Bibles/" + name + ".txt")};
  }

  // The lines of the file without their CR LF; the case fails when a line
  // does not end so.
  static std::vector<std::string> Lines(const std::string& name) {
    const std::string& bytes = File(name).Bytes;
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
      size_t end = bytes.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "the last line of " << name << " has no CR LF";
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  static std::vector<TVerseLine> Verses(const std::string& name) {
    std::vector<TVerseLine> verses;
    for (const std::string& line : Lines(name)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      std::stringstream split(line);
      for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
      EXPECT_EQ(fields.size(), 4u) << line;
      fields.resize(4);
      verses.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return verses;
  }

  static std::string Line(const std::string& name, const std::string& book,
                          const std::string& chapter, const std::string& verse) {
    for (const TVerseLine& line : Verses(name)) {
      if (line.Book == book && line.Chapter == chapter && line.Verse == verse) return line.Text;
    }
    return "(no such verse)";
  }

  static std::unique_ptr<test::TTempFolder> home_;
  static std::map<std::string, TImportedFile> files_;
};

std::unique_ptr<test::TTempFolder> DebianModulesTest::home_;
std::map<std::string, TImportedFile> DebianModulesTest::files_;

TEST_F(DebianModulesTest, EveryModuleImports) {
  for (const char* name : kModules) {
    EXPECT_EQ(File(name).Status, 0) << name;
    EXPECT_EQ(File(name).Err, "") << name;
  }
}

TEST_F(DebianModulesTest, KjvHeader) {
  std::vector<std::string> lines = Lines("engKJV2006eb");
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"#name\tKing James Version", "#abbreviation\tKJV",
                                      "#copyright\tPUBLIC DOMAIN", "#language\ten",
                                      "#filetype\tUnmapped-BCV",
                                      "#note\tSWORD module engKJV2006eb, version 14.3"}));
}

TEST_F(DebianModulesTest, KjvVerses) {
  std::vector<TVerseLine> verses = Verses("engKJV2006eb");
  ASSERT_EQ(verses.size(), 31102u);
  EXPECT_EQ(verses.front().Book + " " + verses.front().Chapter + ":" + verses.front().Verse + " " +
                verses.front().Text,
            "1 1:1 In the beginning God created the heaven and the earth.");
  EXPECT_EQ(verses.back().Book + " " + verses.back().Chapter + ":" + verses.back().Verse + " " +
                verses.back().Text,
            "66 22:21 The grace of our Lord Jesus Christ [be] with you all. Amen.");
  // Added words; a paragraph end after the verse.
  EXPECT_EQ(Line("engKJV2006eb", "1", "1", "2"),
            "And the earth was without form, and void; and darkness [was] upon the face of the "
            "deep. And the Spirit of God moved upon the face of the waters.");
  // A psalm title and poetry lines before the verse, the divine name.
  EXPECT_EQ(
      Line("engKJV2006eb", "19", "3", "1"),
      "LORD, how are they increased that trouble me! many [are] they that rise up against me.");
  // A footnote at the end.
  EXPECT_EQ(Line("engKJV2006eb", "19", "119", "1"),
            "Blessed [are] the undefiled in the way, who walk in the law of the LORD.");
}

// The KJV of SWORD has USFM markers in the text of 27 verses, where
// <divineName> belongs; they go, their words stay, and no backslash is left
// anywhere in the file.
TEST_F(DebianModulesTest, KjvWithoutUsfmMarkers) {
  EXPECT_EQ(Line("engKJV2006eb", "2", "6", "3"),
            "And I appeared unto Abraham, unto Isaac, and unto Jacob, by [the name of] God "
            "Almighty, but by my name JEHOVAH was I not known to them.");
  EXPECT_EQ(Line("engKJV2006eb", "2", "17", "16").rfind("For he said, Because the LORD hath", 0),
            0u);
  EXPECT_EQ(File("engKJV2006eb").Bytes.find('\\'), std::string::npos);
}

TEST_F(DebianModulesTest, WebVerses) {
  // A footnote in the place of the space between two words.
  EXPECT_EQ(Line("engWEB2015eb", "1", "1", "1"),
            "In the beginning, God created the heavens and the earth.");
  // The glossary that follows the last verse is not part of it.
  EXPECT_EQ(Line("engWEB2015eb", "66", "22", "21"),
            "The grace of the Lord Jesus Christ be with all the saints. Amen.");
  EXPECT_EQ(Line("engWEB2015eb", "67", "1", "1"),
            "The book of the words of Tobit, the son of Tobiel, the son of Ananiel, the son of "
            "Aduel, the son of Gabael, of the seed of Asiel, of the tribe of Naphtali;");
}

// The deuterocanonical books of the WEB (NRSVA versification) land on our
// numbers. The Letter of Jeremiah is chapter 6 of Baruch there, and the
// module has no text for the Prayer of Azariah, Susanna and Bel.
TEST_F(DebianModulesTest, WebDeuterocanonicalBooks) {
  std::set<int> books;
  for (const TVerseLine& verse : Verses("engWEB2015eb")) books.insert(std::stoi(verse.Book));
  std::set<int> expected;
  for (int book = 1; book <= 66; ++book) expected.insert(book);
  expected.insert({67, 68, 69, 70, 71, 72, 77, 78, 79, 80, 81, 82, 83, 84});
  EXPECT_EQ(books, expected);
  EXPECT_EQ(Line("engWEB2015eb", "72", "6", "1").rfind("A copy of a letter that Jeremy sent", 0),
            0u);
}

TEST_F(DebianModulesTest, ReinaValera) {
  std::vector<std::string> lines = Lines("spaRV1909eb");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "#name\tReina Valera 1909");
  EXPECT_EQ(lines[3], "#language\tes");
  EXPECT_EQ(
      Line("spaRV1909eb", "1", "1", "30"),
      "Y \xC3\xA1 toda bestia de la tierra, y \xC3\xA1 todas las aves de los cielos, y \xC3\xA1 "
      "todo lo que se mueve sobre la tierra, en que hay vida, toda hierba verde [les ser\xC3\xA1] "
      "para comer: y fu\xC3\xA9 as\xC3\xAD.");
}

// Nothing of SWORD's markup is left in any verse: no tags but <i> and </i>,
// no character references, no tab, CR or LF, no blank at either end, valid
// UTF-8, and no empty verse.
TEST_F(DebianModulesTest, NoStrayMarkup) {
  const std::regex stray(R"(<(?!/?i>)|(?:^|[^i])>|(?:^|[^<])/i>|&#?[A-Za-z0-9]+;|[\t\r\n]|^ | $)");
  for (const char* name : kModules) {
    int bad = 0;
    for (const TVerseLine& verse : Verses(name)) {
      const std::string where = std::string(name) + " " + verse.Book + " " + verse.Chapter + ":" +
                                verse.Verse + " " + verse.Text;
      bool clean = !verse.Text.empty() && !DecodeUtf8(verse.Text).empty() &&
                   !std::regex_search(verse.Text, stray);
      EXPECT_TRUE(clean) << where;
      if (!clean && ++bad == 10) break;
    }
  }
}

// Starts solvane-import on the KJV, writing to `folder`.
pid_t StartKjvImport(const std::string& folder) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(SOLVANE_IMPORT_BINARY, SOLVANE_IMPORT_BINARY, "engKJV2006eb", "--out", folder.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

bool HasEntries(const std::string& folder) {
  return std::filesystem::directory_iterator(folder) != std::filesystem::directory_iterator();
}

// SIGTERM once the import writes into the folder, the first moment a
// half-written file could be left, or when `stopAt` says so.
void InterruptKjvImport(const std::string& folder, const std::function<bool()>& stopAt) {
  pid_t pid = StartKjvImport(folder);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (HasEntries(folder) || stopAt()) {
      kill(pid, SIGTERM);
      waitpid(pid, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Stopped while it writes, the import finishes the file first; stopped
// before, while it renders, it leaves nothing; it never leaves a temporary
// file.
TEST_F(DebianModulesTest, InterruptedImportLeavesTheWholeFileOrNone) {
  const std::string& whole = File("engKJV2006eb").Bytes;
  // The quickest of the runs to the write, since a loaded machine makes
  // some runs slower than others.
  auto untilWriting = std::chrono::steady_clock::duration::max();
  for (int attempt = 0; attempt < 3; ++attempt) {
    test::TTempFolder writing;
    const auto start = std::chrono::steady_clock::now();
    InterruptKjvImport(writing.Path(), [] { return false; });
    untilWriting = std::min(untilWriting, std::chrono::steady_clock::now() - start);
    EXPECT_EQ(writing.Entries(), std::set<std::string>{"engKJV2006eb.txt"});
    EXPECT_TRUE(writing.Read("engKJV2006eb.txt") == whole);
  }
  test::TTempFolder rendering;
  const auto start = std::chrono::steady_clock::now();
  InterruptKjvImport(rendering.Path(),
                     [&] { return std::chrono::steady_clock::now() - start > untilWriting / 4; });
  EXPECT_TRUE(rendering.Entries().empty());
}

struct TReadBack {
  const char* Module;
  const char* Name;
  bool HasApocrypha;
};

std::string Books(bool apocrypha) {
  std::string books = "1";
  for (int book = 2; book <= 66; ++book) books += "," + std::to_string(book);
  if (apocrypha) books += ",67,68,69,70,71,72,77,78,79,80,81,82,83,84";
  return books;
}

// The library reads each file as a module of Unmapped-BCV layout with all
// its verses and books.
TEST_F(DebianModulesTest, LibraryReadsTheFiles) {
  const TReadBack cases[] = {{"engKJV2006eb", "King James Version", false},
                             {"engWEB2015eb", "World English Bible with Deuterocanon", true},
                             {"spaRV1909eb", "Reina Valera 1909", false}};
  for (const TReadBack& expected : cases) {
    test::TTempFolder home;
    home.Write(std::string("Bibles/") + expected.Module + ".txt", File(expected.Module).Bytes);
    std::string fileName = expected.Module;
    fileName[0] = static_cast<char>(std::toupper(fileName[0]));
    test::TProgramResult result = test::RunProgram(SOLVANE_CLI_BINARY, {"info", fileName + ".txt"},
                                                   {{{"SOLVANE_HOME", home.Path()}}});
    EXPECT_EQ(result.Status, 0) << result.Err;
    std::string head =
        "FileName=" + fileName + ".txt\nName=" + expected.Name +
        "\nTextColumn=3\nHasOT=1\nHasNT=1\nHasApocrypha=" + (expected.HasApocrypha ? "1" : "0") +
        "\nBooks=" + Books(expected.HasApocrypha) +
        "\nLines=" + std::to_string(Verses(expected.Module).size()) + "\n";
    EXPECT_EQ(result.Out.substr(0, head.size()), head) << expected.Module;
  }
}

}  // namespace
}  // namespace solvane
