// The pages as a system without a wide window interface writes them, in
// the 8-bit text of the module's character set or of the system, and read
// back by our own reader: the letters must survive both ways.

#include <gtest/gtest.h>

#include <string>

#include "library/Charsets.h"
#include "library/CodePage.h"
#include "library/ModuleChange.h"
#include "library/pages/BiblePage.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;

class EightBitPagesTest : public TLibraryTest {
 protected:
  void TearDown() override {
    UnicodePlatform = true;
    SystemCodePage = kUtf8CodePage;
    TLibraryTest::TearDown();
  }

  // The text of Genesis 1:1 as the reader gets it from the Bible page.
  std::u16string ShownVerse(uint32_t systemCodePage, int charset, const std::string& verse) {
    home.WriteModule("m.txt", "#name\tM\r\n1\t1\t1\t" + verse + "\r\n");
    home.WriteUnitsIni("[M.txt]\r\nCharset=" + std::to_string(charset) + "\r\n");
    UnicodePlatform = false;
    SystemCodePage = systemCodePage;
    LibraryStartup();
    MakeModuleCurrent(test::ModuleIndex("M.txt"));
    std::u16string text = DocumentText(ReadRtf(BuildBiblePage(1, 1).Document));
    LibraryRelease();
    return text;
  }
};

TEST_F(EightBitPagesTest, TheModulesLettersSurviveOnTheSystemsOfTheirCodePage) {
  const struct {
    uint32_t System;
    int Charset;
    const char* Verse;
    std::u16string_view Shown;
  } cases[] = {
      {1251, 204, "\xD0\x92 \xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xB5", u" 1 В начале"},
      {1251, 1, "\xD0\x92 \xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xB5", u" 1 В начале"},
      {1252, 0, "cri\xC3\xB3 Dios", u" 1 crió Dios"},
      {1252, 1, "cri\xC3\xB3 Dios", u" 1 crió Dios"},
      // A Cyrillic module on a Western system: its own charset carries it.
      {1252, 204, "\xD0\x92 \xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xB5", u" 1 В начале"},
  };
  for (const auto& row : cases) {
    std::u16string shown = ShownVerse(row.System, row.Charset, row.Verse);
    EXPECT_EQ(shown.substr(0, row.Shown.size()), row.Shown)
        << "system " << row.System << ", charset " << row.Charset;
  }
}

TEST_F(EightBitPagesTest, TheSystemsTextUsesTheSystemsCodePage) {
  SystemCodePage = 1251;
  EXPECT_EQ(WideToSystem(u"Жж"), "\xC6\xE6");
  EXPECT_EQ(SystemToWide("\xC6\xE6"), u"Жж");
  EXPECT_EQ(CharsetToCodePage(kDefaultCharset), 1251u);
  SystemCodePage = kUtf8CodePage;
  EXPECT_EQ(WideToSystem(u"Жж"), "\xD0\x96\xD0\xB6");
  EXPECT_EQ(SystemToWide("\xD0\x96\xD0\xB6"), u"Жж");
}

}  // namespace
}  // namespace solvane
