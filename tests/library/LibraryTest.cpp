/*
 * Checks what starting and ending the library do to its global state: the fonts, the current
 * module index, the title tables and the shelf. Tests that need a module write its file before
 * LibraryStartup, because that call builds the shelf.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/Library.h"
#include "library/Titles.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

class LibraryTest : public test::TLibraryTest {};

TEST_F(LibraryTest, StartupMakesNewFontsAndAFreshShelf) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n");
  // Stale values are planted in the globals first, so the checks fail if startup merely leaves
  // them alone.
  DefaultBibleFont.Name = "Left over";
  PrivateFont.Size = 30;
  CurrentBible = 4;
  NationalTitles[1] = u"Left over";
  LibraryStartup();
  EXPECT_EQ(DefaultBibleFont.Name, "MS Sans Serif");
  EXPECT_EQ(DefaultBibleFont.Size, 8);
  EXPECT_FALSE(DefaultBibleFont.Bold);
  EXPECT_EQ(PrivateFont.Name, "MS Sans Serif");
  EXPECT_EQ(PrivateFont.Size, 8);
  EXPECT_EQ(CurrentBible, 0);
  EXPECT_EQ(NationalTitles[1], u"");
  ASSERT_NE(Shelf, nullptr);
  EXPECT_EQ(Shelf->Count(), 1);
}

TEST_F(LibraryTest, EndWritesTheSettingsAndFreesEverything) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n");
  LibraryStartup();
  test::MakeCurrent("Kjv.txt").Compare = true;
  NationalTitles[1] = u"National";
  LibraryEnd();
  EXPECT_EQ(Shelf, nullptr);
  EXPECT_EQ(NationalTitles[1], u"");
  // Only the national titles are cleared at the end; the English ones must outlive the shelf.
  EXPECT_EQ(EnglishTitles[1], u"Genesis");
  EXPECT_NE(home.Read("units.ini").find("Compare=1"), std::string::npos);
}

TEST_F(LibraryTest, EndWithAnEmptyShelfWritesNothing) {
  LibraryStartup();
  EXPECT_NO_THROW(LibraryEnd());
  EXPECT_EQ(Shelf, nullptr);
  // With no module on the shelf, no settings file is even created.
  EXPECT_FALSE(home.Exists("units.ini"));
}

TEST_F(LibraryTest, ApplyModuleFontCopiesThePrivateFont) {
  home.WriteModule("kjv.txt", "#name\tKJV\r\n");
  home.WriteUnitsIni("[Kjv.txt]\r\nDefaultFont=0\r\nFontName=Cardo\r\nFontSize=17\r\n");
  LibraryStartup();
  ApplyModuleFont();
  EXPECT_EQ(PrivateFont.Name, "Cardo");
  EXPECT_EQ(PrivateFont.Size, 17);
  // The module's own font goes to PrivateFont alone, and the shared default keeps its startup
  // value.
  EXPECT_EQ(DefaultBibleFont.Name, "MS Sans Serif");
}

}  // namespace
}  // namespace solvane
