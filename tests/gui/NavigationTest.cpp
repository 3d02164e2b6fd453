// The left panel worked as a person works it: the testament buttons, the
// book and chapter lists with the mouse and the keyboard, and the chapter
// that each choice shows on the Bible page.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <functional>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/Titles.h"
#include "platform/QtText.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// A module line: book, chapter, verse and text.
std::string Line(int book, int chapter, int verse, const std::string& text) {
  // The tabs and the CRLF are the module file's format: Line(1, 5, 1, "five") gives
  // "1\t5\t1\tfive\r\n".
  return std::to_string(book) + "\t" + std::to_string(chapter) + "\t" + std::to_string(verse) +
         "\t" + text + "\r\n";
}

// Puts a small module of the test's own on disk, starts the window on it, and then works the lists
// and buttons with real clicks and keys. The tests compare ActiveVerse, the lists and the page's
// text, which shows a verse 1 of "one" as " 1 one".
class NavigationTest : public TWindowTest {
 protected:
  TMainForm& StartShown(const std::string& module) {
    home.WriteModule("kjv.txt", "#name\tKing James\r\n#copyright\tPublic Domain\r\n" + module);
    return TWindowTest::StartShown();
  }

  QStringList Items(const char* list) {
    QStringList items;
    auto& widget = Control<QListWidget>(list);
    for (int row = 0; row < widget.count(); ++row) items.append(widget.item(row)->text());
    return items;
  }

  QString Page() { return Control<TSuperRichEdit>("RichEditBible").Text(); }

  void ClickItem(const char* list, int row) {
    auto& widget = Control<QListWidget>(list);
    // The item's box is in the coordinates of the list's viewport, so the click goes to the
    // viewport and not to the list. The row has to exist.
    QRect box = widget.visualItemRect(widget.item(row));
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, box.center());
  }

  void ClickButton(const char* name) {
    auto& button = Control<QRadioButton>(name);
    // Aims near the left edge, where the round mark is; in a wide button the centre may lie beyond
    // the text, where a radio button takes no click.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
  }

  // Checked and enabled, for OT, NT and All.
  std::string Buttons() {
    // Two characters a button: "-dxe-d" reads OT off and disabled, NT checked and enabled, All off
    // and disabled.
    std::string state;
    for (const char* name : {"RadioButtonOT", "RadioButtonNT", "RadioButtonALL"}) {
      auto& button = Control<QRadioButton>(name);
      state += button.isChecked() ? 'x' : '-';
      state += button.isEnabled() ? 'e' : 'd';
    }
    return state;
  }
};

TEST_F(NavigationTest, TheModuleDecidesTheButtonsTheListAndTheFirstBook) {
  // The books are given out of order, because the list must sort them: 40, 67, 1 come out as
  // Genesis, Tobit, Matthew, with book 67 between the testaments. In these cases a testament
  // without books has its button disabled, and All is enabled only where both are present.
  const struct {
    const char* Case;
    std::vector<int> Books;
    std::string Buttons;
    QStringList Titles;
  } cases[] = {
      {"New Testament only", {41, 40}, "-dxe-d", {"Matthew", "Mark"}},
      {"Old Testament and deuterocanonical", {67, 2, 1}, "xe-d-d", {"Genesis", "Exodus", "Tobit"}},
      {"both testaments", {40, 67, 1}, "-e-exe", {"Genesis", "Tobit", "Matthew"}},
      {"deuterocanonical only", {68, 67}, "-d-d-d", {"Tobit", "Judith"}},
  };
  for (const auto& row : cases) {
    std::string module;
    for (int book : row.Books) module += Line(book, 1, 1, "Book " + std::to_string(book));
    StartShown(module);
    EXPECT_EQ(Buttons(), row.Buttons) << row.Case;
    EXPECT_EQ(Items("ListBoxBook"), row.Titles) << row.Case;
    EXPECT_EQ(Control<QListWidget>("ListBoxBook").currentRow(), 0) << row.Case;
    int first = TitleToBook(ToUtf16View(row.Titles[0]));
    EXPECT_EQ(ActiveVerse.Book, first) << row.Case;
    EXPECT_EQ(Page(), " 1 Book " + QString::number(first) + "") << row.Case;
    // Each case writes the same kjv.txt, so the window and the library of the last case must go
    // before the next start.
    DestroyWindows();
    LibraryRelease();
  }
}

TEST_F(NavigationTest, TheWindowShowsTheModulesNameCopyrightAndTitleSize) {
  StartShown(Line(1, 1, 1, "x"));
  EXPECT_EQ(Windows.MainForm->windowTitle(), "Genesis 1 - King James - The Solvane Zedaz Idazo");
  EXPECT_EQ(Control<QLabel>("StatusPanel3").text(), " Public Domain");
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").font().pointSize(), 9);
}

TEST_F(NavigationTest, NationalTitlesSetTheListsSizeAndTheSameTitleOpensTheHigherBook) {
  // Books 1 and 2 get one title, and book 3, missing from the file, keeps its default, Leviticus.
  // The settings' section is spelled Kjv.txt and still applies to kjv.txt.
  home.WriteTitles("xx.txt", "1\tTwin\r\n2\tTwin\r\n");
  home.WriteUnitsIni("[Kjv.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\nTitlesSize=14\r\n");
  StartShown(Line(1, 1, 1, "first") + Line(2, 1, 1, "second") + Line(3, 1, 1, "third"));
  EXPECT_EQ(Items("ListBoxBook"), QStringList({"Twin", "Twin", "Leviticus"}));
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").font().pointSize(), 14);
  // Leaves row 0 first, so that the next click is a change of book. The title there is shared, and
  // book 2 opens although the row is the first.
  ClickItem("ListBoxBook", 2);
  ClickItem("ListBoxBook", 0);
  EXPECT_EQ(ActiveVerse.Book, 2);
  EXPECT_EQ(Page(), " 1 second");
}

TEST_F(NavigationTest, TheTestamentButtonsFilterTheListAndOpenItsFirstBook) {
  StartShown(Line(1, 1, 1, "Genesis") + Line(1, 2, 1, "Genesis two") + Line(40, 1, 1, "Matthew") +
             Line(67, 1, 1, "Tobit"));
  // Moves to chapter 2 so that the button has to bring the chapter back to 1.
  ClickItem("ListBoxCh", 1);
  ASSERT_EQ(ActiveVerse.Chapter, 2);
  ClickButton("RadioButtonNT");
  EXPECT_TRUE(Control<QRadioButton>("RadioButtonNT").isChecked());
  EXPECT_EQ(Items("ListBoxBook"), QStringList({"Matthew"}));
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
            (std::array<uint8_t, 3>{40, 1, 1}));
  EXPECT_EQ(Page(), " 1 Matthew");
  ClickButton("RadioButtonOT");
  EXPECT_EQ(Items("ListBoxBook"), QStringList({"Genesis", "Tobit"}));
  EXPECT_EQ(ActiveVerse.Book, 1);
  EXPECT_EQ(Items("ListBoxCh"), QStringList({"1", "2"}));
  // A click on the button already checked changes nothing.
  ClickItem("ListBoxCh", 1);
  ClickButton("RadioButtonOT");
  EXPECT_EQ(ActiveVerse.Chapter, 2);
  EXPECT_EQ(Page(), " 1 Genesis two");
}

TEST_F(NavigationTest, TheChapterListFollowsTheBooksHighestChapter) {
  StartShown(Line(1, 1, 1, "one") + Line(1, 5, 1, "five") + Line(1, 2, 1, "two") +
             Line(2, 5, 1, "Exodus five") + Line(3, 1, 1, "Leviticus"));
  EXPECT_EQ(Items("ListBoxCh"), QStringList({"1", "2", "3", "4", "5"}));
  ClickItem("ListBoxCh", 4);
  EXPECT_EQ(ActiveVerse.Chapter, 5);
  EXPECT_EQ(Page(), " 1 five");
  ClickItem("ListBoxCh", 2);
  EXPECT_EQ(Page(), "");  // no lines name chapter 3
  // Exodus also ends at chapter 5. Comparing the item's address shows that the list was kept,
  // where equal texts could come from a list filled again.
  QListWidgetItem* kept = Control<QListWidget>("ListBoxCh").item(4);
  ClickItem("ListBoxBook", 1);
  EXPECT_EQ(Control<QListWidget>("ListBoxCh").item(4), kept) << "rebuilt for the same count";
  EXPECT_EQ(Control<QListWidget>("ListBoxCh").currentRow(), 0);
  EXPECT_EQ(ActiveVerse.Chapter, 1);
  ClickItem("ListBoxBook", 2);
  EXPECT_EQ(Items("ListBoxCh"), QStringList({"1"}));
  EXPECT_EQ(Page(), " 1 Leviticus");
}

TEST_F(NavigationTest, TheKeyboardMovesThroughBothLists) {
  StartShown(Line(1, 1, 1, "Genesis one") + Line(2, 1, 1, "Exodus one") +
             Line(2, 2, 1, "Exodus two"));
  auto& books = Control<QListWidget>("ListBoxBook");
  books.setFocus();
  QTest::keyClick(&books, Qt::Key_Down);
  EXPECT_EQ(ActiveVerse.Book, 2);
  EXPECT_EQ(Page(), " 1 Exodus one");
  auto& chapters = Control<QListWidget>("ListBoxCh");
  chapters.setFocus();
  QTest::keyClick(&chapters, Qt::Key_End);
  EXPECT_EQ(ActiveVerse.Chapter, 2);
  EXPECT_EQ(Page(), " 1 Exodus two");
}

TEST_F(NavigationTest, AClickOnTheSelectedBookOrChapterOpensItAgain) {
  StartShown(Line(1, 1, 1, "one") + Line(1, 1, 2, "two") + Line(1, 5, 1, "five") +
             Line(2, 1, 1, "Exodus"));
  ClickItem("ListBoxCh", 4);
  ASSERT_EQ(Page(), " 1 five");
  // Row 0 is already current, so the list reports no change of row; the click itself must open
  // chapter 1 again.
  ClickItem("ListBoxBook", 0);
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse}),
            (std::array<uint8_t, 3>{1, 1, 1}));
  EXPECT_EQ(Control<QListWidget>("ListBoxCh").currentRow(), 0);
  EXPECT_EQ(Page(), " 1 one\r 2 two");

  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  // Four characters into the second line, inside " 2 two", so the click makes verse 2 active and
  // the next one has something to reset.
  QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, bible.LineIndex(1) + 4));
  ASSERT_EQ(ActiveVerse.Verse, 2);
  ClickItem("ListBoxCh", 0);
  EXPECT_EQ(ActiveVerse.Verse, 1);
  auto& tabs = Control<QTabWidget>("PageControl");
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {},
                    tabs.tabBar()->tabRect(kComparePage).center());
  EXPECT_TRUE(Control<TSuperRichEdit>("RichEditCompare").Text().startsWith("Genesis 1:1\r"));
}

// Each render loads the Bible page once; a choice that rendered twice, or
// not at all, would show in the count of loads.
TEST_F(NavigationTest, EachClickAndEachKeyInTheListsRendersTheChapterOnce) {
  TMainForm& form = StartShown(Line(1, 1, 1, "one") + Line(1, 2, 1, "two") +
                               Line(2, 1, 1, "Exodus") + Line(2, 2, 1, "Exodus two"));
  QSignalSpy loads(&Control<TSuperRichEdit>("RichEditBible"), &QTextEdit::textChanged);
  form.RenderChapter();
  // One render may signal more than one change of text, so the number is measured here and not
  // assumed to be one.
  const qsizetype perRender = loads.count();
  // With a count of 0 each comparison below would hold even if nothing were rendered.
  ASSERT_GT(perRender, 0);
  auto key = [this](const char* list, Qt::Key key) {
    auto& widget = Control<QListWidget>(list);
    widget.setFocus();
    QTest::keyClick(&widget, key);
  };
  // The choices run in this order and each starts where the last one ended: Genesis 2, Exodus 1,
  // then Exodus 2 by key, and back to Genesis 1, since a new book opens at its first chapter.
  const struct {
    const char* Choice;
    std::function<void()> Make;
    QString Shown;
  } choices[] = {
      {"a click on another chapter", [&] { ClickItem("ListBoxCh", 1); }, " 1 two"},
      {"a click on the chapter selected", [&] { ClickItem("ListBoxCh", 1); }, " 1 two"},
      {"a click on another book", [&] { ClickItem("ListBoxBook", 1); }, " 1 Exodus"},
      {"a click on the book selected", [&] { ClickItem("ListBoxBook", 1); }, " 1 Exodus"},
      {"the key to the next chapter", [&] { key("ListBoxCh", Qt::Key_Down); }, " 1 Exodus two"},
      {"the key to the book before", [&] { key("ListBoxBook", Qt::Key_Up); }, " 1 one"},
  };
  for (const auto& choice : choices) {
    loads.clear();
    choice.Make();
    EXPECT_EQ(loads.count(), perRender) << choice.Choice;
    EXPECT_EQ(Page(), choice.Shown) << choice.Choice;
  }
}

TEST_F(NavigationTest, ANewDefaultFontShowsTheChapterInIt) {
  StartShown(Line(1, 1, 1, "x"));
  dialogs->FontChoice = QFont("Liberation Serif", 17);
  Control<QAction>("EditFontCmd").trigger();
  QTextCursor cursor = Control<TSuperRichEdit>("RichEditBible").textCursor();
  // charFormat describes the character before the cursor: at 3 in " 1 x" that is the blank after
  // the verse number.
  cursor.setPosition(3);
  EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList().value(0), "Liberation Serif");
  EXPECT_EQ(cursor.charFormat().fontPointSize(), 17);
}

}  // namespace
}  // namespace solvane::test
