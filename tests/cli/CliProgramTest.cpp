// solvane-cli as a program: where it finds its home, what it leaves there,
// and how it reports files it cannot read.

#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST_F(CliProgramTest, AModuleTheUserCannotReadIsUnknown) {
  chmod(home.ModulePath("kjv.txt").c_str(), 0);
  test::TProgramResult result = Run({"info", "Kjv.txt"}, {{}, true});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_NE(result.Err.find("Kjv.txt"), std::string::npos);
  result = Run({"list"}, {{}, true});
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

}  // namespace
}  // namespace solvane
