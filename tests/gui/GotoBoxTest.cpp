// Go to a reference: Ctrl+L, the tool bar button and the Bible menu open
// the box; Enter opens the verse typed, or tells in the status bar why
// there is none; the book names are offered while a reference is typed.

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <array>

#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "view/GotoBox.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Drives the reference box through the real main window: a test starts the window on the small
// module below, opens the box by shortcut, button or menu, sends keys to its edit field, then
// reads the outcome from ActiveVerse, the lists, the page and the status bar. The gaps in the
// module matter as much as its verses: Genesis stops at 1:2, Psalm 23 at verse 4, and Revelation
// is absent, so the refusal cases depend on them. Adding a verse here can turn an expected refusal
// into a jump.
constexpr char kModule[] =
    "#name\tKing James\r\n"
    "1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n"
    "1\t1\t2\tAnd the earth was without form.\r\n"
    "19\t23\t1\tThe LORD is my shepherd; I shall not want.\r\n"
    "19\t23\t2\tHe maketh me to lie down in green pastures.\r\n"
    "19\t23\t3\tHe restoreth my soul.\r\n"
    "19\t23\t4\tYea, though I walk through the valley of the shadow of death.\r\n"
    "40\t1\t1\tThe book of the generation of Jesus Christ.\r\n"
    "40\t3\t16\tAnd Jesus, when he was baptized, went up straightway.\r\n";

// The Russian names as SWORD's locale file gives them.
constexpr char kRussianLocale[] =
    "[Meta]\nName=ru\nEncoding=UTF-8\n[Text]\nGenesis=Бытие\nPsalms=Псалтирь\n"
    "Matthew=От Матфея\n[Book Abbrevs]\nМФ=Matt\nПС=Ps\n";

class GotoBoxTest : public TWindowTest {
 protected:
  // Hides the base method of the same name, hence the qualified call at the end. Both files have
  // to be on disk before that call starts the window.
  TMainForm& StartShown() {
    home.WriteModule("kjv.txt", kModule);
    home.Write("sword/locales.d/ru-utf8.conf", kRussianLocale);
    return TWindowTest::StartShown();
  }

  QWidget& Box() { return Control<TGotoBox>("GotoBox"); }
  QLineEdit& Edit() { return Control<QLineEdit>("EditGoto"); }

  // Key by key, also letters that have no key of their own here.
  void Keys(const QString& text) {
    // Each letter travels as the event's text under Key_unknown, because the edit field inserts
    // the text and not the key code; this is what lets Cyrillic through. Events go straight to the
    // field, whichever widget has the focus.
    for (QChar letter : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(&Edit(), &press);
      QApplication::sendEvent(&Edit(), &release);
    }
  }

  // Adds to what the field holds, or replaces the selected part, since nothing is cleared first.
  void Type(const QString& text) {
    Keys(text);
    QTest::keyClick(&Edit(), Qt::Key_Return);
  }

  // Ctrl+L, the reference typed, and Enter.
  void GoTo(const QString& reference) {
    QTest::keyClick(Windows.MainForm, Qt::Key_L, Qt::ControlModifier);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Box().isVisible());
    // The box can open with an earlier reference still in it, so the field is emptied to make the
    // result depend on the argument alone.
    Edit().clear();
    Type(reference);
  }

  std::array<uint8_t, 3> Place() {
    return {ActiveVerse.Book, ActiveVerse.Chapter, ActiveVerse.Verse};
  }
  // The list must have a current item, as the pointer is used unchecked.
  QString Selected(const char* list) { return Control<QListWidget>(list).currentItem()->text(); }
  // The line of the Bible page the jump selected.
  int SelectedLine() {
    auto& bible = Control<TSuperRichEdit>("RichEditBible");
    int start = 0, end = 0;
    bible.GetSel(start, end);
    return end - start == 1 ? bible.LineFromChar(start) : -1;
  }
  QString Message() { return Control<QStatusBar>("StatusBar").currentMessage(); }

  // Built after the base class, whose home it reads, and before the test body, so the variable is
  // set when the window starts.
  TScopedEnv swordPath{"SWORD_PATH", home.Path() + "sword"};
};

TEST_F(GotoBoxTest, CtrlLOpensTheBoxAndEnterOpensTheVerse) {
  StartShown();
  QTest::keyClick(Windows.MainForm, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(Box().isVisible());
  EXPECT_TRUE(Edit().hasFocus());
  // Lower case, a short name and a space in place of the colon are all accepted: book 19, chapter
  // 23, verse 4.
  Type("ps 23 4");
  EXPECT_FALSE(Box().isVisible());
  EXPECT_EQ(Place(), (std::array<uint8_t, 3>{19, 23, 4}));
  EXPECT_EQ(Selected("ListBoxBook"), "Psalms");
  EXPECT_EQ(Selected("ListBoxCh"), "23");
  EXPECT_EQ(Control<QTabWidget>("PageControl").currentIndex(), kBiblePage);
  EXPECT_TRUE(Control<TSuperRichEdit>("RichEditBible").Text().startsWith(" 1 The LORD is"));
  EXPECT_EQ(SelectedLine(), 3) << "the line of verse 4";

  // Escape closes the box and moves nothing.
  QTest::keyClick(Windows.MainForm, Qt::Key_L, Qt::ControlModifier);
  Keys("Gen 1:2");
  QTest::keyClick(&Edit(), Qt::Key_Escape);
  EXPECT_FALSE(Box().isVisible());
  EXPECT_EQ(Place(), (std::array<uint8_t, 3>{19, 23, 4}));
}

TEST_F(GotoBoxTest, TheToolBarButtonAndTheBibleMenuOpenItWithTheLastReferenceSelected) {
  StartShown();
  GoTo("Mt 3:16");
  ASSERT_EQ(Place(), (std::array<uint8_t, 3>{40, 3, 16}));
  Control<QToolButton>("ToolButtonGoto").click();
  ASSERT_TRUE(Box().isVisible());
  EXPECT_EQ(Edit().selectedText(), "Mt 3:16");
  // Closed so that the visibility check after the menu command proves that the command opened it.
  Box().close();
  QList<QAction*> items = Control<QMenu>("miBibles").actions();
  // One module, a separator, Go to Reference, another separator and three study commands make 7.
  ASSERT_EQ(items.size(), 7);  // the study commands follow
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "&Go to Reference...\tCtrl+L");
  items[2]->trigger();
  EXPECT_TRUE(Box().isVisible());
  // No clearing is needed: the old reference is selected, so the first letter replaces it.
  Type("Gen 1:2");
  EXPECT_EQ(Place(), (std::array<uint8_t, 3>{1, 1, 2}));
  EXPECT_EQ(SelectedLine(), 1);
}

TEST_F(GotoBoxTest, AReferenceThatNamesNoVerseIsToldAndMovesNothing) {
  StartShown();
  GoTo("Mt 3:16");
  // Each row fails at a different step: a missing chapter, a missing verse, a known book the
  // module lacks, and a name that matches no book.
  const struct {
    const char* Typed;
    const char* Message;
  } refused[] = {
      {"Gen 9:1", "Genesis has no chapter 9 in this module"},
      {"Ps 23:5", "Psalms 23 has no verse 5 in this module"},
      {"Rev 1", "This module has no Revelation"},
      {"Nowhere 1", "No book is named so: Nowhere 1"},
  };
  // Taken after the jump to Matthew 3:16, so every refusal is compared with that page.
  QString page = Control<TSuperRichEdit>("RichEditBible").Text();
  for (const auto& row : refused) {
    GoTo(row.Typed);
    EXPECT_EQ(Message(), row.Message);
    EXPECT_TRUE(Box().isVisible()) << row.Typed;
    EXPECT_EQ(Edit().selectedText(), row.Typed) << "left to be mended";
    EXPECT_EQ(Place(), (std::array<uint8_t, 3>{40, 3, 16})) << row.Typed;
    EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Text(), page);
  }
}

TEST_F(GotoBoxTest, TheBookNamesAreOfferedAsTheReferenceIsTyped) {
  StartShown();
  QTest::keyClick(Windows.MainForm, Qt::Key_L, Qt::ControlModifier);
  Keys("ma");
  auto& completer = *Edit().completer();
  ASSERT_TRUE(completer.popup()->isVisible());
  QStringList offered;
  // setCurrentRow returns false past the last match, which ends the loop.
  for (int row = 0; completer.setCurrentRow(row); ++row) offered << completer.currentCompletion();
  // Only the books of the module, in the Bible's order.
  EXPECT_EQ(offered, QStringList{"Matthew"});
  // Choosing the name waits for the chapter.
  QTest::keyClick(completer.popup(), Qt::Key_Down);
  QTest::keyClick(completer.popup(), Qt::Key_Return);
  EXPECT_TRUE(Box().isVisible());
  // The completed text may arrive only after further events, so the test waits for it. The
  // trailing space lets the chapter follow directly, giving "Matthew 3:16".
  EXPECT_TRUE(QTest::qWaitFor([&] { return Edit().text() == "Matthew "; }))
      << Edit().text().toStdString();
  Type("3:16");
  EXPECT_EQ(Place(), (std::array<uint8_t, 3>{40, 3, 16}));
}

TEST_F(GotoBoxTest, ARussianReaderTypesAndIsOfferedRussianNames) {
  StartShown();
  Control<QAction>("miRussian").trigger();
  QTest::keyClick(Windows.MainForm, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Control<QLabel>("LabelGoto").text(), "&Перейти к:");
  EXPECT_EQ(Edit().accessibleName(), "Ссылка");
  Keys("От");
  auto& completer = *Edit().completer();
  ASSERT_TRUE(completer.popup()->isVisible());
  EXPECT_EQ(completer.currentCompletion(), "От Матфея");
  Edit().clear();
  Type("Пс 23:4");
  EXPECT_EQ(Place(), (std::array<uint8_t, 3>{19, 23, 4}));
  // The book and chapter 1 are found, but the module's Genesis 1 has only verses 1 and 2, so the
  // refusal concerns the verse.
  GoTo("Бытие 1:9");
  EXPECT_EQ(Message(), "Genesis 1: нет стиха 9 в этом модуле");
}

TEST_F(GotoBoxTest, WithoutModulesCtrlLOpensNothing) {
  // Start is used here because this fixture's StartShown would write a module.
  TMainForm& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(Box().isVisible());
  EXPECT_FALSE(Control<QToolButton>("ToolButtonGoto").isEnabled());
}

}  // namespace
}  // namespace solvane::test
