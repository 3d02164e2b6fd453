// The place the window shows: named in the module's own titles above the
// page and in the window's title, and kept where it was when the page is
// shown again for a change of font, options, language or encoding.

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "view/PlaceHeading.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Book 43 with two chapters; chapter 1 holds 120 verses, more than a page.
std::string Module(const std::string& name) {
  std::string module = "#name\t" + name + "\r\n";
  for (int verse = 1; verse <= 120; ++verse)
    module += "43\t1\t" + std::to_string(verse) + "\tVerse " + std::to_string(verse) + ".\r\n";
  return module + "43\t2\t1\tThe next chapter.\r\n";
}

class PlaceShownTest : public TWindowTest {
 protected:
  TSuperRichEdit& Page() { return Control<TSuperRichEdit>("RichEditBible"); }

  // How far below the top of the view the verse's line lies.
  int VerseTop(int verse) { return PointAt(Page(), Page().LineIndex(verse - 1)).y(); }

  void JumpTo(int verse) {
    ActiveVerse = {43, 1, static_cast<uint8_t>(verse)};
    Windows.MainForm->GotoActiveVerse();
  }
};

TEST_F(PlaceShownTest, TheHeadingAndTheTitleNameTheChapterInTheModulesTitles) {
  const struct {
    const char* Case;
    std::string UnitsIni;
    QString Heading;
  } cases[] = {
      {"English titles", "", "John 1"},
      {"the module's own titles", "[kjv.txt]\r\nDefaultTitles=0\r\nTitlesLang=ru\r\n",
       "От Иоанна 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    home.WriteModule("kjv.txt", Module("King James"));
    home.WriteTitles("ru.txt", "43\tОт Иоанна\r\n");
    home.WriteUnitsIni(c.UnitsIni);
    StartShown();
    auto& heading = Control<TPlaceHeading>("PlaceHeading");
    EXPECT_EQ(heading.text(), c.Heading);
    EXPECT_EQ(heading.accessibleName(), c.Heading);
    EXPECT_EQ(Windows.MainForm->windowTitle(),
              c.Heading + " - King James - The Solvane Zedaz Idazo");
    Control<QListWidget>("ListBoxCh").setCurrentRow(1);
    EXPECT_EQ(heading.text(), c.Heading.chopped(1) + "2");
    TearDown();
    SetUp();
  }
}

TEST_F(PlaceShownTest, AJumpShowsTheVerseInTheUpperPartOfThePage) {
  home.WriteModule("kjv.txt", Module("King James"));
  StartShown();
  for (int verse : {90, 40, 60}) {
    JumpTo(verse);
    EXPECT_GE(VerseTop(verse), 0) << verse;
    EXPECT_LT(VerseTop(verse), Page().viewport()->height() / 3) << verse;
  }
}

// The reader has clicked verse 50 and scrolled on; each change shows the
// page again with the verse marked and the same verse at the top.
TEST_F(PlaceShownTest, AChangeOfLooksShowsThePageAgainInPlace) {
  const struct {
    const char* Change;
    std::function<void()> Make;
  } changes[] = {
      {"font",
       [this] {
         dialogs->FontChoice = QFont("Liberation Serif", 15);
         Control<QAction>("EditFontCmd").trigger();
       }},
      {"Bible options",
       [this] {
         dialogs->OnModal = [](QDialog& form) {
           form.show();
           form.findChild<QPushButton*>("OKBtn")->click();
           form.hide();
         };
         QTest::mouseClick(&Control<QToolButton>("ToolButtonOptions"), Qt::LeftButton);
       }},
      {"interface language", [this] { Control<QAction>("miRussian").trigger(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Change);
    home.WriteModule("kjv.txt", Module("King James"));
    StartShown();
    JumpTo(50);
    QTest::mouseClick(Page().viewport(), Qt::LeftButton, {},
                      PointAt(Page(), Page().LineIndex(49) + 4));
    Page().verticalScrollBar()->setValue(Page().verticalScrollBar()->value() + 30);
    int top = Page().ParagraphAtTop().Paragraph;
    ASSERT_GT(top, 40);
    change.Make();
    EXPECT_EQ(ActiveVerse.Verse, 50);
    EXPECT_EQ(Page().VerseHolding(SelectionOf(Page()).first)->Verse, 50);
    EXPECT_EQ(Page().ParagraphAtTop().Paragraph, top);
    EXPECT_EQ(Control<TPlaceHeading>("PlaceHeading").text(), "John 1");
    TearDown();
    SetUp();
  }
}

TEST_F(PlaceShownTest, AnEncodingChosenShowsThePageAgainInPlace) {
  home.WriteModule("kjv.txt", Module("King James"));
  Start(1251);
  Windows.MainForm->resize(900, 600);
  Windows.MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Windows.MainForm));
  JumpTo(70);
  int top = Page().ParagraphAtTop().Paragraph;
  ASSERT_GT(top, 60);
  Control<QAction>("CharsetItem204").trigger();
  EXPECT_EQ(ActiveVerse.Verse, 70);
  EXPECT_EQ(Page().VerseHolding(SelectionOf(Page()).first)->Verse, 70);
  EXPECT_EQ(Page().ParagraphAtTop().Paragraph, top);
}

}  // namespace
}  // namespace solvane::test
