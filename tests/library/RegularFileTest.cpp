/*
 * Checks which paths TRegularFile opens, and how much it reads when a file grows after it was
 * opened. OpenGrowAndRead turns each run into one string, so the growth cases form a plain table.
 * Opening special files could block, so those attempts run under a watchdog.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "library/RegularFile.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace solvane {
namespace {

constexpr uint64_t kLimit = 16;

// Opens `path` with the small limit, lets `grow` add bytes to the file,
// then reads: "refused", or the bytes read and whether the read failed.
std::string OpenGrowAndRead(const std::string& path, size_t grow) {
  TRegularFile file;
  if (!file.Open(path, kLimit)) return "refused";
  // Appending between Open and Read makes the size seen at Open out of date.
  std::ofstream(path, std::ios::binary | std::ios::app) << std::string(grow, '+');
  // The buffer is larger than the limit, so it is not what stops the read.
  std::string bytes(100, '\0');
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes + (file.Failed() ? "|failed" : "|whole");
}

struct TGrowthCase {
  std::string Content;
  size_t Grow;
  std::string Expected;
};

// At Open, 16 bytes pass and 17 are refused. After growth, 3 + 1000 bytes are read only up to 17,
// and that one byte too many marks the read as failed.
TEST(RegularFileTest, ReadsNoFurtherThanOneBytePastTheLimit) {
  const TGrowthCase cases[] = {
      {"", 0, "|whole"},
      {std::string(16, 'a'), 0, std::string(16, 'a') + "|whole"},
      {std::string(17, 'a'), 0, "refused"},
      {"abc", 13, "abc" + std::string(13, '+') + "|whole"},
      {"abc", 14, "abc" + std::string(14, '+') + "|failed"},
      {"abc", 1000, "abc" + std::string(14, '+') + "|failed"},
  };
  for (const TGrowthCase& c : cases) {
    test::TTempFolder folder;
    EXPECT_EQ(OpenGrowAndRead(folder.Write("x.txt", c.Content), c.Grow), c.Expected)
        << c.Content.size() << " + " << c.Grow;
  }
}

TEST(RegularFileTest, OpensOnlyARegularFileAndNeverWaits) {
  test::TTempFolder folder;
  std::string good = folder.Write("good.txt", "x");
  const std::pair<std::string, bool> cases[] = {
      {good, true},
      {test::MakeSymlink(good, folder.Path() + "link.txt"), true},
      {folder.Path() + "missing.txt", false},
      {folder.MakeFolder("folder.txt"), false},
      {test::MakeFifo(folder.Path() + "fifo.txt"), false},
      {test::MakeSymlink("/dev/zero", folder.Path() + "zero.txt"), false},
  };
  for (const auto& [path, opens] : cases) {
    test::TChildResult child =
        test::RunWithWatchdog([&] { return TRegularFile().Open(path) ? "opened" : "refused"; });
    // Opening a FIFO to read can wait for a writer, so a child that did not exit by itself is a
    // failure.
    ASSERT_TRUE(child.Exited) << path;
    EXPECT_EQ(child.Output, opens ? "opened" : "refused") << path;
  }
}

}  // namespace
}  // namespace solvane
