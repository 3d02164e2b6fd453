// solvane-cli as a program: where it finds its home, what it leaves there,
// and how it reports files it cannot read.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/SampleHome.h"

namespace solvane {
namespace {

using TArgs = std::vector<std::string>;

class CliProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteSampleHome(home); }

  test::TProgramResult Run(const TArgs& args, test::TRunOptions options = {}) {
    return test::RunProgram(SOLVANE_CLI_BINARY, args, options);
  }

  test::TTempHome home;
};

TEST_F(CliProgramTest, HomeWithAndWithoutTrailingSeparator) {
  std::string withSlash = home.Path();
  std::string withoutSlash = withSlash.substr(0, withSlash.size() - 1);
  for (const std::string& value : {withSlash, withoutSlash}) {
    test::TProgramResult result = Run({"list"}, {{{"SOLVANE_HOME", value}}});
    EXPECT_EQ(result.Status, 0) << value;
    EXPECT_EQ(result.Out, test::SampleList()) << value;
    result = Run({"titles", "Rst.txt"}, {{{"SOLVANE_HOME", value}}});
    EXPECT_EQ(result.Out, test::SampleTitles(true)) << value;
  }
}

// Without SOLVANE_HOME, or with it empty, the home is the program's folder.
TEST_F(CliProgramTest, HomeIsTheProgramFolderOtherwise) {
  test::TTempFolder installed;
  std::string program = installed.Path() + "solvane-cli";
  std::filesystem::copy_file(SOLVANE_CLI_BINARY, program);
  chmod(program.c_str(), 0755);
  installed.Write("Bibles/beside.txt", "#name\tBeside the program\r\n");
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    test::TProgramResult result = test::RunProgram(program, {"list"}, {{{"SOLVANE_HOME", value}}});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, "Beside.txt\tBeside the program\t\t\t\t\t\n");
  }
}

// Every file of the home with its bytes and time of change.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Snapshot(
    const std::string& folder) {
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string path = entry.path().string();
    files[path] = {entry.is_regular_file() ? test::ReadWholeFile(path) : std::string(),
                   entry.last_write_time()};
  }
  return files;
}

const std::vector<TArgs> kEveryKindOfCall{{"list"},
                                          {"info", "Kjv.txt"},
                                          {"info", "Rst.txt"},
                                          {"titles", "Rst.txt"},
                                          {"titles", "Kjv.txt"},
                                          {"info", "Missing.txt"},
                                          {"bogus"},
                                          {}};

TEST_F(CliProgramTest, NeverWritesTheSettingsFiles) {
  auto before = Snapshot(home.Path());
  for (const TArgs& args : kEveryKindOfCall) Run(args);
  EXPECT_EQ(Snapshot(home.Path()), before);
}

TEST_F(CliProgramTest, NeverCreatesTheSettingsFiles) {
  std::filesystem::remove(home.Path() + "units.ini");
  std::filesystem::remove(home.Path() + "tools.ini");
  for (const TArgs& args : kEveryKindOfCall) Run(args);
  EXPECT_EQ(home.Entries(), (std::set<std::string>{"Bibles", "Titles"}));
}

// The shelf leaves the file out, but a user who names it learns why it is
// missing, by either of its names.
TEST_F(CliProgramTest, AModuleTheUserCannotReadIsNamedAsUnreadable) {
  chmod(home.ModulePath("kjv.txt").c_str(), 0);
  for (const TArgs& args :
       std::vector<TArgs>{{"info", "Kjv.txt"}, {"titles", "Kjv.txt"}, {"info", "kjv.txt"}}) {
    test::TProgramResult result = Run(args, {{}, true});
    EXPECT_EQ(result.Status, 1) << args[1];
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err,
              "solvane-cli: cannot read module file: " + home.ModulePath("kjv.txt") + "\n");
  }
  test::TProgramResult result = Run({"list"}, {{}, true});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out.find("Kjv.txt"), std::string::npos);
}

TEST_F(CliProgramTest, ATitlesFileTheUserCannotReadIsAFailure) {
  std::string titles = home.Path() + "Titles/ru.txt";
  chmod(titles.c_str(), 0);
  test::TProgramResult result = Run({"titles", "Rst.txt"}, {{}, true});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1);
  EXPECT_NE(result.Err.find(titles), std::string::npos) << result.Err;
}

void RedirectStandardOutput(int fd) {
  if (fd < 0 || dup2(fd, 1) < 0) _exit(125);
}

// Output that never reached its file is a failure. The cases: a device
// that is always full, a pipe whose reader has gone (with SIGPIPE ignored,
// as a caller may have it), and a file that stops growing at 64 KB while
// the output is larger.
TEST_F(CliProgramTest, OutputThatCannotBeWrittenIsAFailure) {
  std::string large = home.Write("large.txt", std::string(1 << 20, 'x') + "\n");
  struct TCase {
    std::string Label;
    TArgs Args;
    test::TPrepareChild Prepare;
    std::string Reason;
  };
  const std::vector<TCase> cases{
      {"full device",
       {"list"},
       [] { RedirectStandardOutput(open("/dev/full", O_WRONLY)); },
       "No space left on device"},
      {"closed pipe",
       {"info", "Kjv.txt"},
       [] {
         int fds[2];
         if (pipe(fds) != 0) _exit(125);
         close(fds[0]);
         RedirectStandardOutput(fds[1]);
         signal(SIGPIPE, SIG_IGN);
       },
       "Broken pipe"},
      {"file size limit",
       {"rtf2text", large},
       [] {
         rlimit limit{64 << 10, 64 << 10};
         if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
         signal(SIGXFSZ, SIG_IGN);
       },
       "File too large"},
  };
  for (const TCase& c : cases) {
    test::TProgramResult result = test::RunProgram(SOLVANE_CLI_BINARY, c.Args, {}, c.Prepare);
    EXPECT_EQ(result.Status, 1) << c.Label;
    EXPECT_EQ(result.Err, "solvane-cli: cannot write standard output: " + c.Reason + "\n")
        << c.Label;
  }
}

// Memory that runs out while a file is read is reported with the file's
// name. The address space of the program is cut below the size of the
// file, which is sparse, so that the case costs no disk and no time.
TEST_F(CliProgramTest, MemoryRunningOutNamesTheFileBeingRead) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
#endif
  constexpr uintmax_t kFileSize = uintmax_t{100} << 20;
  std::string module = home.WriteModule("big.txt", "#name\tBig\r\n" + std::string(10, '\r'));
  std::filesystem::resize_file(module, kFileSize);
  std::string notes = home.Write("big.rtf", "{\\rtf1 ");
  std::filesystem::resize_file(notes, kFileSize);
  auto limitMemory = [] {
    rlimit limit{64 << 20, 64 << 20};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
  };
  const std::vector<std::pair<TArgs, std::string>> cases{{{"info", "Big.txt"}, module},
                                                         {{"rtf2text", notes}, notes}};
  for (const auto& [args, path] : cases) {
    test::TProgramResult result = test::RunProgram(SOLVANE_CLI_BINARY, args, {}, limitMemory);
    EXPECT_EQ(result.Status, 1) << args[0];
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "solvane-cli: out of memory reading " + path + "\n");
  }
}

}  // namespace
}  // namespace solvane
