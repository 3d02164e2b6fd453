// A change of how the page looks that refills the book list (Bible Options
// with national titles, an encoding that decodes them) shows the chapter
// once, records no move in the history and keeps the place.

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <array>
#include <functional>

#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "view/PlaceHeading.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Every page shown is a document of its own made for the page.
class TPagesShown : public QObject {
 public:
  // Counting starts when the filter is installed, so the object is made only after the clicks that
  // set up the place; pages shown earlier are not counted.
  explicit TPagesShown(QObject& page) { page.installEventFilter(this); }
  int Count = 0;

 protected:
  // Qt sends ChildAdded at the moment a parent is set. A document still under construction would
  // fail the cast, so the count relies on finished documents being given to the page. Returning
  // false lets the page handle its event as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded &&
        qobject_cast<QTextDocument*>(static_cast<QChildEvent*>(event)->child()))
      ++Count;
    return false;
  }
};

class TRenderOnceTest : public TWindowTest {
 protected:
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
  // the list. The row counts from 0 and must exist.
  void ClickRow(const char* list, int row) {
    auto& widget = Control<QListWidget>(list);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                      widget.visualItemRect(widget.item(row)).center());
  }
};

TEST_F(TRenderOnceTest, AChangeThatRefillsTheBookListShowsThePageOnceInPlace) {
  const struct {
    const char* Change;
    std::optional<uint32_t> CodePage;
    std::function<void(TScriptedDialogs&)> Make;
  } changes[] = {
      {"Bible Options OK with national titles", std::nullopt,
       [this](TScriptedDialogs& dialogs) {
         // The hook runs while RunModal has the form shown. The click on OKBtn runs the form's own
         // handler; the result RunModal returns comes from its queue, which is empty here and so
         // gives Accepted.
         dialogs.OnModal = [](QDialog& form) {
           form.show();
           form.findChild<QCheckBox*>("CheckBoxTitles")->setChecked(true);
           form.findChild<QPushButton*>("OKBtn")->click();
           form.hide();
         };
         QTest::mouseClick(&Control<QToolButton>("ToolButtonOptions"), Qt::LeftButton);
       }},
      {"an encoding of national titles", 1251,
       [this](TScriptedDialogs&) { Control<QAction>("CharsetItem204").trigger(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Change);
    // Two books of two chapters let the test stand at 2:2, away from the first row of both lists,
    // so a refill that fell back to the start would show.
    home.WriteModule("ru.txt",
                     "#name\tRu\r\n1\t1\t1\tGenesis one\r\n1\t2\t1\tGenesis two\r\n"
                     "2\t1\t1\tExodus one\r\n2\t2\t1\tExodus two\r\n");
    // Only book 1 has a title here, so the heading of book 2 is expected to read the same before
    // and after the change.
    home.WriteTitles("ru.txt", "1\t\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5\r\n");
    home.WriteUnitsIni("[Ru.txt]\r\nCharset=0\r\nDefaultTitles=0\r\nTitlesLang=ru\r\n");
    TMainForm& form = Start(change.CodePage);
    form.resize(900, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Two moves from 1:1: the book click leads to 2:1 and the chapter click to 2:2. Back must
    // therefore give 2:1 and then 1:1, which is chapter 1 both times.
    ClickRow("ListBoxBook", 1);
    ClickRow("ListBoxCh", 1);
    ASSERT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter}), (std::array<uint8_t, 2>{2, 2}));
    QString heading = Control<TPlaceHeading>("PlaceHeading").text();

    TPagesShown shown(Control<TSuperRichEdit>("RichEditBible"));
    change.Make(*dialogs);
    EXPECT_EQ(shown.Count, 1);
    EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter}), (std::array<uint8_t, 2>{2, 2}));
    EXPECT_EQ(Control<TPlaceHeading>("PlaceHeading").text(), heading);
    EXPECT_EQ(Control<QListWidget>("ListBoxBook").currentRow(), 1);
    EXPECT_EQ(Control<QListWidget>("ListBoxCh").currentRow(), 1);

    // Back goes through the two clicks and no further: the refill was no move.
    auto& back = Control<QAction>("BackCmd");
    for (int chapter : {1, 1}) {
      ASSERT_TRUE(back.isEnabled());
      back.trigger();
      EXPECT_EQ(ActiveVerse.Chapter, chapter);
    }
    EXPECT_EQ(ActiveVerse.Book, 1);
    EXPECT_FALSE(back.isEnabled());
    // The next case needs a new window and home. SetUp follows so that the framework's own
    // TearDown after the last case has something to pair with.
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace solvane::test
