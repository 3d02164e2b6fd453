// rtf2text and rtfcopy through the built program.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/RunProgram.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

// Runs the built command-line program and checks its exit status, its two output streams and the
// files it leaves. Each test writes its input into the fixture's temporary home, passes the paths
// as arguments, then reads the result from disk or through a second run. The shared sample spells
// one Cyrillic letter two ways, as a code page 1251 byte and as a Unicode escape with a fallback
// character, so both ways of decoding must agree.
const char kNotes[] =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}}"
    "{\\colortbl;\\red0\\green0\\blue128;}"
    "\\f0\\fs24 Hello \\b world\\b0\\line second\\par"
    "\\qc\\cf1 \\'c6 and \\u1046?\\par"
    "{\\*\\unknown skipped}last}";

class RtfCommandsTest : public ::testing::Test {
 protected:
  test::TProgramResult Run(const std::vector<std::string>& args) {
    return test::RunProgram(SOLVANE_CLI_BINARY, args);
  }

  test::TTempHome home;
};

TEST_F(RtfCommandsTest, TextGivesOneLineEndPerParagraphAndLineBreak) {
  std::string path = home.Write("notes.rtf", kNotes);
  test::TProgramResult result = Run({"rtf2text", path});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out, "Hello world\nsecond\n\xD0\x96 and \xD0\x96\nlast\n");
  EXPECT_EQ(result.Err, "");
}

TEST_F(RtfCommandsTest, PlainTextFileReadsAsItsLines) {
  std::string path = home.Write("notes.txt", "one\r\ntwo\n");
  EXPECT_EQ(Run({"rtf2text", path}).Out, "one\ntwo\n");
}

TEST_F(RtfCommandsTest, CopyKeepsTextAndFormats) {
  std::string in = home.Write("notes.rtf", kNotes);
  std::string out = home.Path() + "copy.rtf";
  test::TProgramResult copied = Run({"rtfcopy", in, out});
  ASSERT_EQ(copied.Status, 0) << copied.Err;
  EXPECT_EQ(copied.Out, "");
  std::string written = test::ReadWholeFile(out);
  EXPECT_TRUE(written.starts_with("{\\rtf1")) << written;
  EXPECT_NE(written.find("\\red0\\green0\\blue128;"), std::string::npos) << written;
  EXPECT_NE(written.find("\\qc"), std::string::npos) << written;
  // The markup of the copy may differ from that of the input, so the two are compared by their
  // extracted text.
  EXPECT_EQ(Run({"rtf2text", out}).Out, Run({"rtf2text", in}).Out);

  std::string again = home.Path() + "again.rtf";
  ASSERT_EQ(Run({"rtfcopy", out, again}).Status, 0);
  EXPECT_EQ(test::ReadWholeFile(again), written);  // a second copy changes nothing
}

// Text that names no font is saved in the face new notes are typed in:
// the program-wide module font of tools.ini, Arial without one.
TEST_F(RtfCommandsTest, CopyGivesTextOfNoFontTheFaceOfNewNotes) {
  std::string in = home.Write("plain.rtf", "{\\rtf1\\ansi plain\\par}");
  std::string out = home.Path() + "copy.rtf";
  for (const auto& [toolsIni, face] :
       {std::pair{"", "Arial"}, std::pair{"[Application]\r\nFontName=Cardo\r\n", "Cardo"}}) {
    home.Write("tools.ini", toolsIni);
    // The second pass writes over the copy made by the first, so a file left unchanged would show
    // the wrong face.
    ASSERT_EQ(Run({"rtfcopy", in, out}).Status, 0);
    EXPECT_EQ(test::ReadWholeFile(out),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fnil\\fcharset0 " +
                  std::string(face) +
                  ";}}\r\n{\\colortbl;}\r\n{\\*\\generator Solvane;}\r\n"
                  "\\pard\\ql \\plain\\f0\\fs24 plain\\par\r\n}\r\n");
  }
}

TEST_F(RtfCommandsTest, FailuresNameWhatFailed) {
  std::string in = home.Write("notes.rtf", kNotes);
  // The text in mentioned may be just a part of the error output. Status 1 stands for a command
  // that was tried and failed, 2 for a wrong command line, and an empty path counts as wrong.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string mentioned;
  } cases[] = {
      {{"rtf2text", home.Path() + "missing.rtf"}, 1, "missing.rtf"},
      {{"rtfcopy", in, home.Path() + "no/folder/out.rtf"},
       1,
       "solvane-cli: Unable to write to " + home.Path() +
           "no/folder/out.rtf: No such file or directory\n"},
      {{"rtfcopy", in}, 2, "usage"},
      {{"rtf2text"}, 2, "usage"},
      {{"rtf2text", ""}, 2, "usage"},
      {{"rtfcopy", in, ""}, 2, "usage"},
      {{"rtfcopy", "", home.Path() + "out.rtf"}, 2, "usage"},
  };
  for (const Case& c : cases) {
    test::TProgramResult result = Run(c.args);
    EXPECT_EQ(result.Status, c.status) << c.args[0];
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find(c.mentioned), std::string::npos) << result.Err;
  }
}

TEST_F(RtfCommandsTest, ARefusedWriteGivesTheSystemsReason) {
  std::string in = home.Write("notes.rtf", kNotes);
  std::string out = home.MakeFolder("shut") + "/copy.rtf";
  // Mode 0555 takes away the right to create files but leaves the folder readable, so its entries
  // can still be listed below.
  chmod((home.Path() + "shut").c_str(), 0555);
  test::TProgramResult result =
      test::RunProgram(SOLVANE_CLI_BINARY, {"rtfcopy", in, out}, {{}, true});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err, "solvane-cli: Unable to write to " + out + ": Permission denied\n");
  // A failed copy must leave no partial or temporary file behind.
  EXPECT_EQ(home.Entries("shut"), std::set<std::string>{});
}

}  // namespace
}  // namespace solvane
