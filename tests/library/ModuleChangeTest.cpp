/*
 * Checks that making a module current also brings in its text, its private font and its national
 * titles, and what remains when its file cannot be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "library/Errors.h"
#include "library/ModuleChange.h"
#include "library/Titles.h"
#include "support/Child.h"
#include "support/SampleHome.h"

namespace solvane {
namespace {

class ModuleChangeTest : public test::TLibraryTest {
 protected:
  void SetUp() override { test::WriteSampleHome(home); }
};

TEST_F(ModuleChangeTest, LoadsTheTextThePrivateFontAndTheNationalTitles) {
  LibraryStartup();
  int rst = FindBible("Rst.txt");
  MakeModuleCurrent(rst);
  EXPECT_EQ(CurrentBible, rst);
  EXPECT_TRUE(CurrentBibleRecord().Loaded);
  EXPECT_EQ(CurrentBibleRecord().Lines[43].size(), 1u);
  EXPECT_EQ(PrivateFont.Name, "Cardo");
  EXPECT_EQ(PrivateFont.Size, 14);
  EXPECT_EQ(EncodeUtf8(CurrentTitles()[1]), test::kGenesisRu);
}

// The file was readable when the shelf was made and is not any more.
TEST_F(ModuleChangeTest, AModuleThatCannotBeReadStaysCurrentWithoutLines) {
  LibraryStartup();
  int kjv = FindBible("Kjv.txt");
  // Permissions are taken away only after startup, so the module is already on the shelf when its
  // text is asked for.
  chmod(home.ModulePath("kjv.txt").c_str(), 0);
  // Permission bits do not stop a superuser, so the load has to run without privileges.
  test::TChildResult child = test::RunUnprivileged([&] {
    try {
      MakeModuleCurrent(kjv);
      return std::string("loaded");
    } catch (const ELibraryError& error) {
      // The error comes after the switch: the output joins the message, the new current index and
      // a line count of 0.
      return std::string(error.what()) + "|" + std::to_string(CurrentBible) + "|" +
             std::to_string(CurrentBibleRecord().Lines[1].size());
    }
  });
  ASSERT_TRUE(child.Exited);
  EXPECT_EQ(child.Output, "cannot read module file: " + home.ModulePath("kjv.txt") + "|" +
                              std::to_string(kjv) + "|0");
}

}  // namespace
}  // namespace solvane
