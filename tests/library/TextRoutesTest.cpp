/*
 * Checks how module text travels to RTF and to wide strings, depending on two globals:
 * UnicodePlatform and the charset of the current module. The fixture starts the library with one
 * module and makes it current; the tests then switch those globals and call the routes directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/Charsets.h"
#include "library/TextRoutes.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

const char kZhe[] = "\xD0\x96\xD0\xB6";  // Cyrillic capital and small zhe, UTF-8

class TextRoutesTest : public test::TLibraryTest {
 protected:
  void SetUp() override {
    // The module file has to exist before LibraryStartup, and the library has to run before a
    // module can be current. The file is ru.txt, but the module is named Ru.txt.
    home.WriteModule("ru.txt", "#name\tRU\r\n");
    LibraryStartup();
    test::MakeCurrent("Ru.txt");
  }
  void UseCharset(uint8_t charset) { CurrentBibleRecord().Charset = charset; }
};

TEST_F(TextRoutesTest, UnicodeInterfaceEscapesWhateverTheCharset) {
  for (uint8_t charset : {1, 0, 204, 128}) {
    UseCharset(charset);
    // RTF takes the code in decimal: 0x0416 is 1046 and 0x0436 is 1078. The ? is the substitute
    // for readers without Unicode.
    EXPECT_EQ(ModuleTextForRtf(kZhe), "\\u1046?\\u1078?");
    EXPECT_EQ(ModuleTextToWide(kZhe), u"\x0416\x0436");
    // Braces and backslashes pass unchanged, so the argument may already hold RTF markup.
    EXPECT_EQ(WideForRtf(u"{\\b \x0416}"), "{\\b \\u1046?}");
  }
}

TEST_F(TextRoutesTest, TextThatIsNotUtf8IsEmptyOnEveryRoute) {
  for (bool unicode : {true, false}) {
    UnicodePlatform = unicode;
    UseCharset(204);
    EXPECT_EQ(ModuleTextForRtf("1\t\xC6\xE6"), "");
    EXPECT_EQ(ModuleTextToWide("\xC6\xE6"), u"");
  }
}

TEST_F(TextRoutesTest, EmptyTextGivesEmptyOutput) {
  for (bool unicode : {true, false}) {
    UnicodePlatform = unicode;
    UseCharset(204);
    EXPECT_EQ(ModuleTextForRtf(""), "");
    EXPECT_EQ(ModuleTextToWide(""), u"");
    EXPECT_EQ(WideForRtf(u""), "");
  }
}

TEST_F(TextRoutesTest, EightBitRoutesUseTheCodePageOfTheModule) {
  UnicodePlatform = false;
  UseCharset(204);
  EXPECT_EQ(ModuleTextForRtf(kZhe), "\xC6\xE6");
  EXPECT_EQ(ModuleTextForRtf("\xE4\xB8\xAD"), "?");  // no such character in 1251
  EXPECT_EQ(ModuleTextForRtf("plain {text}"), "plain {text}");
  // The code page's bytes come back through the system code page, which
  // here is UTF-8 and does not read them.
  EXPECT_EQ(ModuleTextToWide(kZhe), u"\xFFFD\xFFFD");
  EXPECT_EQ(ModuleTextToWide("plain"), u"plain");
  // WideForRtf goes through the system code page, not the module's: charset 204 is still set, yet
  // the result is UTF-8.
  EXPECT_EQ(WideForRtf(u"\x0416"), "\xD0\x96");
  UseCharset(1);
  EXPECT_EQ(ModuleTextForRtf(kZhe), kZhe);
  EXPECT_EQ(ModuleTextToWide(kZhe), u"\x0416\x0436");
}

TEST_F(TextRoutesTest, TheCharsetIsReadWhenTheRouteRuns) {
  UnicodePlatform = false;
  UseCharset(161);
  EXPECT_EQ(ModuleTextForRtf("\xCE\xA9"), "\xD9");  // Omega in 1253
  UseCharset(204);
  EXPECT_EQ(ModuleTextForRtf("\xCE\xA9"), "?");
}

}  // namespace
}  // namespace solvane
