// solvane-cli study: the home's study data listed, written out and merged in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/SampleHome.h"

namespace solvane {
namespace {

using TArgs = std::vector<std::string>;

// Runs the built command-line program on a temporary home and checks the text and exit status of
// its study subcommands. The fixture puts kJson into the home; tests import it, then list or
// export it, and kList is the listing expected back. State passes between runs through files, the
// home's study.sqlite or the database given with --db, so the order of runs within a test matters.
// In the raw string, \t and \n are JSON escapes for the program to decode.
constexpr const char* kJson = R"({"format": "solvane-study", "version": 1,
  "bookmarks": [{"book": 40, "chapter": 1, "verse": 1, "label": "start", "folder": "gospels"},
                {"book": 1, "chapter": 1, "verse": 2, "label": "void\tdeep"}],
  "highlights": [{"book": 1, "chapter": 1, "verse": 1, "lastVerse": 2, "colour": "orange"}],
  "notes": [{"book": 40, "chapter": 1, "verse": 1, "text": "generations\nof Jesus"}]})";

// The decoded tab and newline come out as spaces here, which keeps an entry on one line of
// tab-separated fields. The fourth field numbers entries per kind in order of import: the Genesis
// bookmark stands second in kJson, so it has 2 although it is listed first.
constexpr const char* kList =
    "1:1:1-2\tGenesis 1:1-2\thighlight\t1\torange\t\n"
    "1:1:2\tGenesis 1:2\tbookmark\t2\t\tvoid deep\n"
    "40:1:1\tMatthew 1:1\tbookmark\t1\tgospels\tstart\n"
    "40:1:1\tMatthew 1:1\tnote\t1\t\tgenerations of Jesus\n";

class StudyCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteSampleHome(home);
    json_ = home.Write("in/study.json", kJson);
  }

  test::TProgramResult Run(const TArgs& args) {
    return test::RunProgram(SOLVANE_CLI_BINARY, args);
  }

  void ExpectOutput(const TArgs& args, const std::string& out) {
    test::TProgramResult result = Run(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, out);
    EXPECT_EQ(result.Err, "");
  }

  void ExpectFailure(const TArgs& args, int status, const std::string& mentioned) {
    test::TProgramResult result = Run(args);
    EXPECT_EQ(result.Status, status);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find(mentioned), std::string::npos) << result.Err;
  }

  test::TTempHome home;
  std::string json_;
};

TEST_F(StudyCommandTest, AnImportIsListedInBibleOrderAndASecondAddsNothing) {
  ExpectOutput({"study", "import", json_}, "added 4 of 4 entries\n");
  EXPECT_TRUE(home.Exists("study.sqlite"));
  ExpectOutput({"study", "import", json_}, "added 0 of 4 entries\n");
  ExpectOutput({"study", "list"}, kList);
  // The note names no folder but shares its verse with the gospels bookmark, and is listed with
  // it.
  ExpectOutput({"study", "list", "--folder", "gospels"},
               "40:1:1\tMatthew 1:1\tbookmark\t1\tgospels\tstart\n"
               "40:1:1\tMatthew 1:1\tnote\t1\t\tgenerations of Jesus\n");
}

TEST_F(StudyCommandTest, ListingAndWritingOutMakeNoDatabase) {
  ExpectOutput({"study", "list"}, "");
  test::TProgramResult json = Run({"study", "export", "json"});
  EXPECT_EQ(json.Status, 0);
  EXPECT_NE(json.Out.find("\"bookmarks\": []"), std::string::npos) << json.Out;
  EXPECT_FALSE(home.Exists("study.sqlite"));
}

// The JSON names no ids, which are each database's own.
TEST_F(StudyCommandTest, AJsonExportImportedIntoAnotherDatabaseExportsTheSame) {
  Run({"study", "import", json_});
  std::string out = home.Path() + "out/export.json";
  home.MakeFolder("out");
  ExpectOutput({"study", "export", "json", "--out", out}, "");
  std::string other = home.Path() + "other.sqlite";
  ExpectOutput({"study", "import", out, "--db", other}, "added 4 of 4 entries\n");
  // One side went to standard output and the other to a file, so both ways out must give the same
  // bytes.
  ExpectOutput({"study", "export", "json", "--db", other}, home.Read("out/export.json"));
}

TEST_F(StudyCommandTest, AnRtfExportShowsTheModulesTextAndTheNotes) {
  Run({"study", "import", json_});
  std::string out = home.Path() + "gospels.rtf";
  ExpectOutput({"study", "export", "rtf", "Kjv.txt", "--folder", "gospels", "--out", out}, "");
  // Unlike the listing, the RTF keeps the note's line break.
  ExpectOutput({"rtf2text", out},
               "Bookmarks, highlights and notes\n\n"
               "Matthew 1:1 The book of the generation of Jesus Christ,\n"
               "Bookmark: start (gospels)\n"
               "generations\nof Jesus\n");
}

TEST_F(StudyCommandTest, FailuresAreOneLineAndMalformedCommandsAreUsage) {
  home.Write("bad.json", R"({"format": "solvane-study", "version": 9})");
  ExpectFailure({"study", "import", home.Path() + "bad.json"}, 1, "version 9 is of a newer");
  ExpectFailure({"study", "import", home.Path() + "missing.json"}, 1, "missing.json");
  // Written after the import cases, so that those fail on their JSON and not on the database.
  home.Write("study.sqlite", "not a database");
  ExpectFailure({"study", "list"}, 1, "is not a study database");
  // The broken database is still in place, so an unknown module has to be reported ahead of it.
  ExpectFailure({"study", "export", "rtf", "Nothing.txt"}, 1, "unknown module: Nothing.txt");
  // Status 2 marks a malformed command, 1 a failure of a well-formed one.
  for (const TArgs& args :
       {TArgs{"study"}, TArgs{"study", "remove"}, TArgs{"study", "export"},
        TArgs{"study", "export", "xml"}, TArgs{"study", "export", "rtf"},
        TArgs{"study", "import"}, TArgs{"study", "list", "--db"}, TArgs{"study", "list", "--x"},
        TArgs{"study", "list", "--folder", ""}})
    ExpectFailure(args, 2, "usage:");
}

}  // namespace
}  // namespace solvane
