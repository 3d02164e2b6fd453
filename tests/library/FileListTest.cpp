/*
 * Checks which names a wildcard mask finds, in what order they come back, and how an extension is
 * cut off. Before each test the fixture fills a temporary Bibles folder with eight files and one
 * subfolder, and Mask turns a bare pattern into a full path inside it. The expected lists are
 * exact, so they fix both the matches and the sorting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/FileList.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

using TNames = std::vector<std::string>;

class FileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"kjv.txt", "KJV2.TXT", "notes.Txt", "readme.md", "x.txt.bak", "a.b.txt", ".txt", "txt"})
      folder.Write(std::string("Bibles/") + name, "#name\tx\r\n");
    // A folder is listed like a file, so folder.txt turns up in the expected lists.
    folder.MakeFolder("Bibles/folder.txt");
  }
  std::string Mask(const std::string& pattern) const { return folder.Path() + "Bibles/" + pattern; }

  test::TTempFolder folder;
};

TEST_F(FileListTest, MatchesTheExtensionInAnyCaseAndSortsByName) {
  // Capitals sort before small letters, and "txt" is left out because it has no dot.
  EXPECT_EQ(FindFiles(Mask("*.txt")),
            (TNames{".txt", "KJV2.TXT", "a.b.txt", "folder.txt", "kjv.txt", "notes.Txt"}));
}

TEST_F(FileListTest, WildcardsOfTheMask) {
  EXPECT_EQ(FindFiles(Mask("k*")), (TNames{"KJV2.TXT", "kjv.txt"}));
  EXPECT_EQ(FindFiles(Mask("???.txt")), (TNames{"a.b.txt", "kjv.txt"}));
  EXPECT_EQ(FindFiles(Mask("*.t?t")),
            (TNames{".txt", "KJV2.TXT", "a.b.txt", "folder.txt", "kjv.txt", "notes.Txt"}));
  // Of the nine entries only readme.md lacks "txt" in its name.
  EXPECT_EQ(FindFiles(Mask("*txt*")).size(), 8u);
  EXPECT_EQ(FindFiles(Mask("README.MD")), (TNames{"readme.md"}));
  EXPECT_EQ(FindFiles(Mask("*.t")), TNames{});
}

TEST_F(FileListTest, AMissingFolderGivesNoNames) {
  EXPECT_EQ(FindFiles(folder.Path() + "Missing/*.txt"), TNames{});
  TNames list{"kept"};
  ListFiles(folder.Path() + "Missing/*.txt", list, true);
  EXPECT_EQ(list, TNames{"kept"});
}

TEST_F(FileListTest, ListFilesAppendsUpFirstNamesWithOrWithoutExtension) {
  TNames list{"kept"};
  ListFiles(Mask("*.txt"), list, true);
  // Sorting happens before the first letter is raised: "A.b.txt" still stands where "a.b.txt" did,
  // after "KJV2.TXT".
  EXPECT_EQ(list,
            (TNames{"kept", ".txt", "KJV2.TXT", "A.b.txt", "Folder.txt", "Kjv.txt", "Notes.Txt"}));
  list.clear();
  ListFiles(Mask("*.txt"), list, false);
  EXPECT_EQ(list, (TNames{"", "KJV2", "A.b", "Folder", "Kjv", "Notes"}));
}

TEST(DropExtensionTest, DropsFromTheLastDot) {
  EXPECT_EQ(DropExtension("a.b.txt"), "a.b");
  EXPECT_EQ(DropExtension("kjv.txt"), "kjv");
  EXPECT_EQ(DropExtension("noext"), "noext");
  EXPECT_EQ(DropExtension(".txt"), "");
  EXPECT_EQ(DropExtension("trailing."), "trailing");
}

}  // namespace
}  // namespace solvane
