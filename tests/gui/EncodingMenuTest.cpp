// The Encoding menu, built only where the window interface takes 8-bit
// text: its items, the check mark on the module's set, and the page shown
// again in the set chosen.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <array>

#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// The UTF-8 bytes of the verse that the tests expect on the page as "В начале".
constexpr char kCyrillicVerse[] = "\xD0\x92 \xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xB5";

// Each test starts the window itself, because the argument of Start decides whether the menu is
// filled: without one it stays empty, with 1251 it gets its items. Module and unit files have to
// be written before that call.
class EncodingMenuTest : public TWindowTest {
 protected:
  QMenu& Menu() { return Control<QMenu>("miCharset"); }

  // Gathers every checked item instead of stopping at the first, so two check marks at once would
  // fail a test.
  QStringList Checked() {
    QStringList names;
    for (QAction* item : Menu().actions())
      if (item->isChecked()) names << item->objectName();
    return names;
  }

  void Choose(const char* name) { Control<QAction>(name).trigger(); }

  QString Page() { return Control<TSuperRichEdit>("RichEditBible").Text(); }
};

TEST_F(EncodingMenuTest, AWideWindowInterfaceHasNoEncodingMenu) {
  AddModule("kjv.txt", "King James");
  Start();
  // The visibility is asked of the menu's action, which is its entry in the menu bar. The QMenu
  // itself counts as visible only while it is popped up.
  EXPECT_FALSE(Menu().menuAction()->isVisible());
  EXPECT_TRUE(Menu().actions().isEmpty());
}

TEST_F(EncodingMenuTest, FifteenItemsInTableOrderWithTheModulesSetChecked) {
  AddModule("a.txt", "Alpha");
  AddModule("b.txt", "Beta");
  // The sections spell the file names with a capital, although the files are written in lower
  // case. The settings must be found all the same.
  home.WriteUnitsIni("[A.txt]\r\nCharset=204\r\n[B.txt]\r\nCharset=0\r\n");
  Start(1251);
  EXPECT_TRUE(Menu().menuAction()->isVisible());
  QStringList texts, names;
  for (QAction* item : Menu().actions()) {
    texts << item->text();
    names << item->objectName();
    EXPECT_TRUE(item->isCheckable() && item->isEnabled() && item->shortcut().isEmpty());
  }
  // The rows go by their English names, not by number: Arabic comes first with 178 and Western
  // European last with 0. The number in an object name is the Charset value the item sets.
  EXPECT_EQ(texts, QStringList({"Arabic", "Baltic", "Central European", "Chinese Simplified",
                                "Chinese Traditional", "Cyrillic", "Default", "Greek", "Hebrew",
                                "Japanese", "Korean (Johab)", "Korean (Wansung)", "Thai", "Turkish",
                                "Western European"}));
  EXPECT_EQ(names.first(), "CharsetItem178");
  EXPECT_EQ(names.last(), "CharsetItem0");
  EXPECT_EQ(Checked(), QStringList({"CharsetItem204"}));
  // The second module of the menu is Beta with Charset=0, so the mark must move from 204 to 0.
  Control<QMenu>("miBibles").actions().at(1)->trigger();
  EXPECT_EQ(Checked(), QStringList({"CharsetItem0"}));
}

// A set no row has shows no check mark until one is chosen.
TEST_F(EncodingMenuTest, TheChosenSetShowsTheChapterAgainInIt) {
  home.WriteModule("ru.txt", std::string("#name\tRu\r\n1\t1\t1\t") + kCyrillicVerse +
                                 "\r\n2\t2\t1\tExodus two\r\n");
  home.WriteUnitsIni("[Ru.txt]\r\nCharset=7\r\n");
  Start(1251);
  EXPECT_TRUE(Checked().isEmpty());
  Choose("CharsetItem0");
  // The conversion works by letters and not by bytes: "В начале" has seven letters in fourteen
  // bytes and gives seven question marks.
  EXPECT_EQ(Page(), " 1 ? ??????");  // Western European has no Cyrillic letters
  EXPECT_EQ(CurrentBibleRecord().Charset, 0);
  // Leaves the first book before the set is changed, so that a jump back to the start would be
  // noticed. Row 1 is Exodus, and row 1 of its chapters is chapter 2.
  Control<QListWidget>("ListBoxBook").setCurrentRow(1);
  Control<QListWidget>("ListBoxCh").setCurrentRow(1);
  Choose("CharsetItem204");
  EXPECT_EQ(Checked(), QStringList({"CharsetItem204"}));
  EXPECT_EQ(CurrentBibleRecord().Charset, 204);
  // English titles: the same chapter, shown again.
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter}), (std::array<uint8_t, 2>{2, 2}));
  EXPECT_EQ(Page(), " 1 Exodus two");
  // The set chosen in Exodus holds for the whole module: Genesis, unreadable before, now shows its
  // letters.
  Control<QListWidget>("ListBoxBook").setCurrentRow(0);
  EXPECT_EQ(Page(), " 1 В начале");
}

TEST_F(EncodingMenuTest, WithNationalTitlesTheListIsRefilledAndThePlaceStays) {
  home.WriteModule("ru.txt", std::string("#name\tRu\r\n1\t1\t1\t") + kCyrillicVerse +
                                 "\r\n2\t2\t1\tExodus two\r\n");
  // Only Genesis gets a national title. It has five letters, hence the five question marks while
  // Charset is 0.
  home.WriteTitles("ru.txt", "1\t\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5\r\n");
  home.WriteUnitsIni("[Ru.txt]\r\nCharset=0\r\nDefaultTitles=0\r\nTitlesLang=ru\r\n");
  Start(1251);
  // Titles, like module text, reach the list through the module's code page.
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").item(0)->text(), "?????");
  Control<QListWidget>("ListBoxBook").setCurrentRow(1);
  Control<QListWidget>("ListBoxCh").setCurrentRow(1);
  // The second round chooses the set already in use, which must keep the place and the titles too.
  for (const char* item : {"CharsetItem204", "CharsetItem204"}) {
    Choose(item);
    EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
              (std::array<uint8_t, 3>{2, 2, 1}));
    EXPECT_EQ(Control<QListWidget>("ListBoxBook").item(0)->text(), "Бытие");
    // The row must survive the refilling of the list, or the list would no longer match the
    // chapter on the page.
    EXPECT_EQ(Control<QListWidget>("ListBoxBook").currentRow(), 1);
    EXPECT_EQ(Page(), " 1 Exodus two");
  }
  Control<QListWidget>("ListBoxBook").setCurrentRow(0);
  EXPECT_EQ(Page(), " 1 В начале");
}

}  // namespace
}  // namespace solvane::test
