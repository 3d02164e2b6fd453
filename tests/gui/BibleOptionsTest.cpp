// The Bible options dialog as a person works it: opened from the tool bar
// or the Tools menu, its controls set, OK or Cancel, and what the window
// and units.ini show afterwards.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <functional>

#include "WindowTest.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "options/BibleOptionsForm.h"
#include "options/IntegerText.h"
#include "platform/SystemFacts.h"
#include "support/FontCopy.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// An installed face other than the program's default one, so that the page
// shows whether the private font is in use.
constexpr char kFace[] = "DejaVu Serif";

// Tab-separated book, chapter, verse and text. Genesis has two chapters so that a test can leave
// chapter 1 and see whether the place is kept, and a second book gives the book list a second row.
constexpr char kGenesis[] =
    "1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n"
    "1\t2\t1\tThus the heavens and the earth were finished.\r\n"
    "2\t1\t1\tNow these are the names.\r\n";

// Each test writes its module and ini files first, then calls StartShown, then drives the dialog
// through OpenOptions. A test that does not press OK queues QDialog::Rejected in ModalResults
// before it opens the dialog.
class BibleOptionsTest : public TWindowTest {
 protected:
  void AddKjv() { home.WriteModule("kjv.txt", std::string("#name\tKing James\r\n") + kGenesis); }

  // The dialog opened from the tool bar; `work` sets its controls as the
  // user does. The scripted dialogs do not show the form: the case shows
  // it, so that it loads its controls, and closes it as a real run would.
  void OpenOptions(const std::function<void(QDialog&)>& work) {
    // The callback is held by value because it stays installed after this call, until the next
    // OpenOptions or a test replaces it. A test that opens another kind of dialog must set its own
    // first.
    dialogs->OnModal = [work](QDialog& form) {
      form.show();
      work(form);
      form.hide();
    };
    // The click is delivered before mouseClick returns, so the dialog has been worked and closed
    // by then. Callers can check the results on the next line.
    QTest::mouseClick(&Control<QToolButton>("ToolButtonOptions"), Qt::LeftButton);
  }

  // Finds a control by type and object name. Asking for QWidget reaches controls whose exact class
  // does not matter to the test.
  template <typename Widget>
  static Widget& In(QDialog& form, const char* name) {
    auto* widget = form.findChild<Widget*>(name);
    // An ASSERT macro needs a function returning void, and this one returns a reference, so a
    // misspelt name throws with that name instead of being dereferenced as null.
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }

  static void Tick(QDialog& form, const char* box, bool ticked) {
    // Qt signals a toggle only when the state changes, so ticking a box that is already ticked
    // triggers nothing.
    In<QCheckBox>(form, box).setChecked(ticked);
  }
  static void Type(QDialog& form, const char* edit, const QString& text) {
    auto& field = In<QLineEdit>(form, edit);
    // Without the selection the keys would be added to the size already loaded, "14" after "12"
    // giving "1214". An empty text sends no keys and leaves the field as it was.
    field.selectAll();
    QTest::keyClicks(&field, text);
  }
  static void Choose(QDialog& form, const char* list, const QString& item) {
    auto& combo = In<QComboBox>(form, list);
    int index = combo.findText(item);
    // findText gives -1 for an item that is missing or differs in case. The assertion leaves only
    // this helper, so the caller's later steps still run.
    ASSERT_GE(index, 0) << item.toStdString() << " is not offered";
    combo.setCurrentIndex(index);
  }
  // The handler runs inside click(), so the storing is over and the form's result can be read as
  // soon as this returns.
  static void PressOK(QDialog& form) { In<QPushButton>(form, "OKBtn").click(); }

  static QStringList Items(const QComboBox& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.itemText(i);
    return texts;
  }

  // The private font chosen as a person chooses it.
  static void ChoosePrivateFont(QDialog& form, const QString& face, const QString& size) {
    // The tick has to come first: the size field is disabled while the box is unticked, and a
    // disabled field takes no keys.
    Tick(form, "CheckBoxFont", true);
    Choose(form, "ComboBoxFont", face);
    Type(form, "EditSize", size);
  }

  // Face and size of the verse text on the Bible page.
  std::pair<QString, qreal> PageFont() {
    // textCursor() hands out a copy, so moving it leaves the page's own caret and selection alone.
    QTextCursor cursor = Control<TSuperRichEdit>("RichEditBible").textCursor();
    // The format read is that of the character before the position. In " 1 Thus" position 5
    // follows the "h", which is past the verse number and inside the verse text.
    cursor.setPosition(5);
    QTextCharFormat format = cursor.charFormat();
    // value(0) gives an empty name when the format has no family, so a comparison fails instead of
    // reading past the list.
    return {format.fontFamilies().toStringList().value(0), format.fontPointSize()};
  }

  bool RightAligned(const char* page) {
    QTextDocument* document = Control<TSuperRichEdit>(page).document();
    // An empty document still has one block, whose alignment would otherwise pass for that of a
    // filled page.
    if (document->isEmpty()) return false;
    // One block that is not right-aligned is enough to fail the whole page.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
      if (!(block.blockFormat().alignment() & Qt::AlignRight)) return false;
    return true;
  }

  // The end of a run and the start of the next, units.ini in between.
  TMainForm& Restart() {
    // The windows are destroyed here, so references to controls taken earlier are dead afterwards.
    // PageFont and RightAligned look their control up on each call for that reason.
    DestroyWindows();
    LibraryEnd();
    return StartShown();
  }
};

// The font is checked three times: right after OK, after going to another module and back, and
// after a restart. The middle check shows that the font belongs to the module and is not just left
// over on the page.
TEST_F(BibleOptionsTest, APrivateFontShowsAtOnceAndSurvivesAModuleSwitchAndARestart) {
  AddKjv();
  AddModule("web.txt", "World English");
  StartShown();
  QStringList fonts;
  EnumFontNames(fonts);
  // Stops here with a clear cause on a machine without the face, before the dialog fails to offer
  // it.
  ASSERT_TRUE(fonts.contains(kFace));
  OpenOptions([](QDialog& form) {
    ChoosePrivateFont(form, kFace, "14");
    PressOK(form);
  });
  EXPECT_EQ(PageFont(), std::make_pair(QString(kFace), qreal(14)));

  // The menu lists King James at 0 and World English at 1.
  auto modules = Control<QMenu>("miBibles").actions();
  modules.at(1)->trigger();
  EXPECT_NE(PageFont().first, kFace) << "World English has no private font";
  modules.at(0)->trigger();
  EXPECT_EQ(PageFont(), std::make_pair(QString(kFace), qreal(14)));

  Restart();
  EXPECT_EQ(PageFont(), std::make_pair(QString(kFace), qreal(14)));
  // The key is the reverse of the check box: a ticked private font is written as DefaultFont=0.
  // The match also requires it to be the first key of the section.
  EXPECT_NE(home.Read("units.ini").find("[Kjv.txt]\r\nDefaultFont=0\r\n"), std::string::npos)
      << home.Read("units.ini");
}

// Twice a billion points would not fit the page's size field.
TEST_F(BibleOptionsTest, ATypedSizeIsTakenAsFarAsAPageShowsIt) {
  AddKjv();
  StartShown();
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxTitles", true);
    // This is 2 to the 30th, which still reads as a 32-bit integer, but its double, 2147483648, is
    // one more than int32_t can hold.
    ChoosePrivateFont(form, kFace, "1073741824");
    Type(form, "EditSizeT", "-3");
    PressOK(form);
  });
  // The huge size is cut to 1638 on the page.
  EXPECT_EQ(PageFont(), std::make_pair(QString(kFace), qreal(1638)));
  // "-3" is a valid integer, so no error is reported, and the size is raised to 1.
  EXPECT_EQ(CurrentBibleRecord().TitlesSize, 1);
}

TEST_F(BibleOptionsTest, UntickingReturnsToTheDefaultFontAndKeepsTheFaceAndSizeForLater) {
  AddKjv();
  home.WriteUnitsIni("[Kjv.txt]\r\nDefaultFont=0\r\nFontName=DejaVu Serif\r\nFontSize=14\r\n");
  StartShown();
  // Makes sure the private font is in use to begin with, or the return to the default would prove
  // nothing.
  ASSERT_EQ(PageFont().first, kFace);
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxFont", false);
    PressOK(form);
  });
  EXPECT_EQ(PageFont(), std::make_pair(QString::fromStdString(DefaultBibleFont.Name),
                                       qreal(DefaultBibleFont.Size)));
  // Unticking changes only the flag. Face and size stay in the record, which is what lets the
  // second opening below show them again.
  const RBible& bible = CurrentBibleRecord();
  EXPECT_TRUE(bible.DefaultFont);
  EXPECT_EQ(bible.FontName, kFace);
  EXPECT_EQ(bible.FontSize, 14);

  // Offered again, and enabled again once ticked.
  dialogs->ModalResults = {QDialog::Rejected};
  // The controls are filled from the record even while they are disabled, and ticking the box
  // enables them at once, with no need for OK.
  OpenOptions([](QDialog& form) {
    EXPECT_FALSE(In<QCheckBox>(form, "CheckBoxFont").isChecked());
    EXPECT_FALSE(In<QComboBox>(form, "ComboBoxFont").isEnabled());
    EXPECT_EQ(In<QComboBox>(form, "ComboBoxFont").currentText(), kFace);
    EXPECT_EQ(In<QLineEdit>(form, "EditSize").text(), "14");
    Tick(form, "CheckBoxFont", true);
    EXPECT_TRUE(In<QComboBox>(form, "ComboBoxFont").isEnabled());
  });
}

// Tahoma is not installed here, so it stands for a face the list lacks.
TEST_F(BibleOptionsTest, AFaceThatIsNotInstalledLeavesTheFontListAsItWas) {
  AddKjv();
  AddModule("web.txt", "World English");
  home.WriteUnitsIni(
      "[Kjv.txt]\r\nDefaultFont=0\r\nFontName=Tahoma\r\nFontSize=14\r\n"
      "[Web.txt]\r\nDefaultFont=0\r\nFontName=DejaVu Serif\r\nFontSize=12\r\n");
  StartShown();
  QStringList shown;
  auto look = [&shown](QDialog& form) {
    shown << In<QComboBox>(form, "ComboBoxFont").currentText();
  };
  // Two queued results for the first two openings, which press no button. The third opening ends
  // by OK.
  dialogs->ModalResults = {QDialog::Rejected, QDialog::Rejected};
  OpenOptions(look);
  auto modules = Control<QMenu>("miBibles").actions();
  modules.at(1)->trigger();
  OpenOptions(look);
  modules.at(0)->trigger();
  OpenOptions([&](QDialog& form) {
    look(form);
    PressOK(form);
  });
  // The first opening finds no Tahoma and nothing is selected. World English then selects DejaVu
  // Serif, and back on King James the missing Tahoma leaves that selection standing, so OK stores
  // DejaVu Serif for King James.
  EXPECT_EQ(shown, QStringList({"", kFace, kFace}));
  EXPECT_EQ(CurrentBibleRecord().FontName, kFace) << "the face the list showed";
  EXPECT_EQ(PageFont(), std::make_pair(QString(kFace), qreal(14)));
}

TEST_F(BibleOptionsTest, RightToLeftAlignsTheBibleAndSearchPagesToTheRight) {
  AddKjv();
  StartShown();
  // Rules out a page that was right-aligned before the box was ticked.
  ASSERT_FALSE(RightAligned("RichEditBible"));
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxRightToLeft", true);
    PressOK(form);
  });
  EXPECT_TRUE(RightAligned("RichEditBible"));
  // Replaces the options callback, since the next dialog is the search form. "earth" occurs in two
  // of the verses, and the result page must not be empty, as RightAligned is false for an empty
  // one.
  dialogs->OnModal = [](QDialog& form) { In<QLineEdit>(form, "Edit").setText("earth"); };
  QTest::keyClick(Windows.MainForm, Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(dialogs->ModalForms.last(), "SearchForm");
  EXPECT_TRUE(RightAligned("RichEditSearch"));
}

// Unlike the font list, which keeps its last selection when the wanted face is missing, the titles
// list goes back to its first entry.
TEST_F(BibleOptionsTest, ATitlesFileThatIsGoneLeavesTheFirstEntrySelected) {
  AddKjv();
  home.WriteTitles("russian.txt", "1\tБытие\r\n");
  home.WriteTitles("German.txt", "1\tGenesis\r\n");
  AddModule("web.txt", "World English");
  // King James names a language whose file exists, World English one that has no file.
  home.WriteUnitsIni(
      "[Kjv.txt]\r\nDefaultTitles=0\r\nTitlesLang=Russian\r\n"
      "[Web.txt]\r\nDefaultTitles=0\r\nTitlesLang=Latin\r\n");
  StartShown();
  std::vector<std::pair<QStringList, QString>> shown;
  auto look = [&shown](QDialog& form) {
    auto& titles = In<QComboBox>(form, "ComboBoxTitles");
    QStringList items;
    for (int i = 0; i < titles.count(); ++i) items << titles.itemText(i);
    shown.emplace_back(items, titles.currentText());
  };
  dialogs->ModalResults = {QDialog::Rejected, QDialog::Rejected};
  OpenOptions(look);
  Control<QMenu>("miBibles").actions().at(1)->trigger();
  // The record still says Latin, so the German shown by the second opening comes from the list and
  // not from the stored value.
  ASSERT_EQ(CurrentBibleRecord().TitlesLang, "Latin");
  OpenOptions(look);
  const QStringList items{"German", "Russian"};
  EXPECT_EQ(shown,
            (std::vector<std::pair<QStringList, QString>>{{items, "Russian"}, {items, "German"}}));
}

// The shipped Russian titles are offered on a Russian interface to a module
// with none of its own, and stored only by OK.
TEST_F(BibleOptionsTest, ARussianInterfaceOffersTheRussianTitlesUntilOKStoresThem) {
  AddKjv();
  home.WriteTitles("German.txt", "1\tGenesis\r\n");
  home.WriteTitles("Russian.txt", "1\tБытие\r\n");
  TMainForm& form = StartShown();
  std::vector<QString> offered;
  auto look = [&offered](QDialog& form) {
    offered.push_back(In<QComboBox>(form, "ComboBoxTitles").currentText());
  };
  dialogs->ModalResults = {QDialog::Rejected, QDialog::Rejected};
  OpenOptions(look);
  // Only the interface language changes between the two openings: the same module is offered
  // German, the first entry, and then Russian.
  form.miRussianClick();
  OpenOptions(look);
  EXPECT_EQ(offered, (std::vector<QString>{"German", "Russian"}));
  // Two cancelled openings have left the record empty, so an offered language is not yet a stored
  // one.
  EXPECT_EQ(CurrentBibleRecord().TitlesLang, "");
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxTitles", true);
    PressOK(form);
  });
  EXPECT_EQ(CurrentBibleRecord().TitlesLang, "Russian");
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").item(0)->text(), "Бытие");
}

TEST_F(BibleOptionsTest, NationalTitlesChosenFillTheBookListAndKeepThePlace) {
  AddKjv();
  home.WriteTitles("russian.txt", "1\tБытие\r\n2\tИсход\r\n");
  StartShown();
  // Rows count from 0, so row 1 is chapter 2. Starting away from chapter 1 makes a lost place
  // visible.
  Control<QListWidget>("ListBoxCh").setCurrentRow(1);
  ASSERT_EQ(ActiveVerse.Chapter, 2);
  // No language is chosen here: with a single titles file its entry is already the selected one.
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxTitles", true);
    Type(form, "EditSizeT", "12");
    PressOK(form);
  });
  auto& books = Control<QListWidget>("ListBoxBook");
  EXPECT_EQ(books.item(0)->text(), "Бытие");
  EXPECT_EQ(books.item(1)->text(), "Исход");
  EXPECT_EQ(CurrentBibleRecord().TitlesLang, "Russian");
  EXPECT_EQ(CurrentBibleRecord().TitlesSize, 12);
  EXPECT_EQ(books.font().pointSize(), 9) << "the list's size changes with the module only";
  // Book 1 and chapter 2 as before the dialog, which the two lists show as rows 0 and 1.
  EXPECT_EQ((std::array{ActiveVerse.Book, ActiveVerse.Chapter}), (std::array<uint8_t, 2>{1, 2}));
  EXPECT_EQ(books.currentRow(), 0);
  EXPECT_EQ(Control<QListWidget>("ListBoxCh").currentRow(), 1);
}

// The choice is stored even with nothing to choose from, and the book list goes on showing the
// default names.
TEST_F(BibleOptionsTest, WithoutTitlesFilesNationalTitlesStoreAnEmptyLanguage) {
  AddKjv();
  StartShown();
  OpenOptions([](QDialog& form) {
    EXPECT_EQ(In<QComboBox>(form, "ComboBoxTitles").count(), 0);
    Tick(form, "CheckBoxTitles", true);
    PressOK(form);
  });
  EXPECT_FALSE(CurrentBibleRecord().DefaultTitles);
  EXPECT_EQ(CurrentBibleRecord().TitlesLang, "");
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").item(0)->text(), "Genesis");
}

// Edit is the field that gets the bad text. Box names its group and serves only to pick the
// expected values.
struct TBadSizeCase {
  const char* Box;
  const char* Edit;
};

class BibleOptionsBadSizeTest : public BibleOptionsTest,
                                public ::testing::WithParamInterface<TBadSizeCase> {};

// The steps before the failing one are kept, those after it are not, and
// the dialog still closes as OK with the window refreshed.
TEST_P(BibleOptionsBadSizeTest, ASizeThatIsNotANumberIsReportedAndEndsTheStoring) {
  AddKjv();
  home.WriteTitles("German.txt", "1\tGenesis\r\n");
  StartShown();
  Control<QListWidget>("ListBoxCh").setCurrentRow(1);
  ASSERT_EQ(ActiveVerse.Chapter, 2);
  const RBible& bible = CurrentBibleRecord();
  // Copied by value because `bible` is a reference and will show whatever the dialog stores.
  const int32_t fontSize = bible.FontSize, titlesSize = bible.TitlesSize;
  auto& page = Control<TSuperRichEdit>("RichEditBible");
  // A marker text that only a refresh can replace, since the chapter itself does not change.
  page.setPlainText("before the refresh");
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxTitles", true);
    ChoosePrivateFont(form, kFace, "14");
    // Overwrites one of the two sizes and leaves the other valid, so the storing stops at a known
    // step.
    Type(form, GetParam().Edit, "1 4");
    Tick(form, "CheckBoxRightToLeft", true);
    PressOK(form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
  });
  EXPECT_EQ(dialogs->Messages, QStringList("'1 4' is not a valid integer value"));
  // The expectations follow the storing order: font face, font size, titles language, titles size,
  // then the three boxes. A bad font size leaves the new face but the old size and no language. A
  // bad titles size comes after 14 and "German" are stored. Neither case reaches the boxes.
  bool fontFailed = std::string(GetParam().Box) == "CheckBoxFont";
  EXPECT_EQ(bible.FontName, kFace);
  EXPECT_EQ(bible.FontSize, fontFailed ? fontSize : 14);
  // The font in use must agree with the record, whether the new size was stored or not.
  EXPECT_EQ(PrivateFont.Size, bible.FontSize);
  EXPECT_EQ(bible.TitlesLang, fontFailed ? "" : "German");
  EXPECT_EQ(bible.TitlesSize, titlesSize);
  EXPECT_TRUE(bible.DefaultFont);
  EXPECT_TRUE(bible.DefaultTitles);
  EXPECT_FALSE(bible.RightToLeft);
  EXPECT_EQ(page.Text(), " 1 Thus the heavens and the earth were finished.") << "the refresh ran";
  EXPECT_EQ(ActiveVerse.Chapter, 2);
}

INSTANTIATE_TEST_SUITE_P(EachSizeField, BibleOptionsBadSizeTest,
                         ::testing::Values(TBadSizeCase{"CheckBoxFont", "EditSize"},
                                           TBadSizeCase{"CheckBoxTitles", "EditSizeT"}));

TEST_F(BibleOptionsTest, CancelChangesNothingAndRefreshesNothing) {
  AddKjv();
  StartShown();
  Control<QListWidget>("ListBoxCh").setCurrentRow(1);
  dialogs->ModalResults = {QDialog::Rejected};
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxRightToLeft", true);
    ChoosePrivateFont(form, kFace, "14");
  });
  EXPECT_FALSE(CurrentBibleRecord().RightToLeft);
  EXPECT_TRUE(CurrentBibleRecord().DefaultFont);
  // Holds only as long as a new module's face is not DejaVu Serif.
  EXPECT_NE(CurrentBibleRecord().FontName, kFace);
  EXPECT_EQ(ActiveVerse.Chapter, 2);
}

TEST_F(BibleOptionsTest, EachGroupIsEnabledExactlyWhileItsBoxIsTicked) {
  AddKjv();
  StartShown();
  dialogs->ModalResults = {QDialog::Rejected};
  OpenOptions([](QDialog& form) {
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"CheckBoxFont", {"ComboBoxFont", "LabelFont", "EditSize", "UpDown", "LabelSize"}},
        {"CheckBoxTitles",
         {"LabelTitles", "ComboBoxTitles", "EditSizeT", "UpDownT", "LabelSizeT"}}};
    for (const auto& [box, controls] : groups) {
      // Starting with false sets a known state whatever the form loaded, and the order then covers
      // both enabling and disabling.
      for (bool ticked : {false, true, false}) {
        Tick(form, box, ticked);
        for (const char* control : controls)
          EXPECT_EQ(In<QWidget>(form, control).isEnabled(), ticked) << box << " " << control;
      }
    }
  });
}

TEST_F(BibleOptionsTest, TheSizeArrowsStepWhatIsTypedAndStopAtTheEndsOfTheRange) {
  AddKjv();
  StartShown();
  dialogs->ModalResults = {QDialog::Rejected};
  OpenOptions([](QDialog& form) {
    Tick(form, "CheckBoxFont", true);
    auto& edit = In<QLineEdit>(form, "EditSize");
    QStringList shown;
    // Types a start value, presses the key the given number of times and notes the text that
    // results.
    auto step = [&](const char* typed, Qt::Key key, int times) {
      Type(form, "EditSize", typed);
      for (int i = 0; i < times; ++i) QTest::keyClick(&edit, key);
      shown << edit.text();
    };
    // 99 goes to 100 and stays there for the other two presses. Likewise 1 goes down to 0 and
    // stays.
    step("99", Qt::Key_Up, 3);
    step("1", Qt::Key_Down, 3);
    // No key press: this only sets 15 as the start for the arrow buttons.
    step("15", Qt::Key_Up, 0);
    // The buttons step as the keys do; a text that is no number is stepped
    // from the last position.
    auto arrows = In<QWidget>(form, "UpDown").findChildren<QToolButton*>();
    // Guards the two indexed accesses below. The first button steps up, the second down.
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    shown << edit.text();
    Type(form, "EditSize", "abc");
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    shown << edit.text();
    // The up button takes 15 to 16. "abc" is no number, so the down button steps from that last 16
    // and gives 15.
    EXPECT_EQ(shown, QStringList({"100", "0", "15", "16", "15"}));
  });
}

TEST_F(BibleOptionsTest, TheMenuItemOpensTheDialogAsTheToolButtonDoes) {
  AddKjv();
  StartShown();
  dialogs->ModalResults = {QDialog::Rejected};
  Control<QAction>("miBibleOptions").trigger();
  // Comparing the whole list also shows that just one dialog was opened.
  EXPECT_EQ(dialogs->ModalForms, QStringList("FormBibleOptions"));
}

TEST_F(BibleOptionsTest, TheListsOfferTheInstalledFontsAndTheTitlesFilesSorted) {
  AddKjv();
  home.WriteTitles("russian.txt", "");
  home.WriteTitles("German.TXT", "");
  home.WriteTitles("alt.rtf", "");
  StartShown();
  QStringList fonts;
  EnumFontNames(fonts);
  fonts.sort(Qt::CaseInsensitive);
  // The form is read without being opened, so its lists must be filled by the time the window has
  // started.
  auto& form = *Windows.FormBibleOptions;
  EXPECT_EQ(Items(In<QComboBox>(form, "ComboBoxFont")), fonts);
  // The extension matches in either case, other extensions are left out, the first letter is shown
  // as a capital, and an empty file is listed too.
  EXPECT_EQ(Items(In<QComboBox>(form, "ComboBoxTitles")), QStringList({"German", "Russian"}));
}

// Liberation Mono of a second foundry, which Qt tells apart from the first,
// and a face whose name starts in lower case.
TEST_F(BibleOptionsTest, BothFontListsHoldEachFaceOnceByItsFamilyInOneOrder) {
  // The copies must exist before StartShown, which fills both lists, and last until the end of the
  // test.
  TFontCopy twin("Twin");
  TFontCopy lowerCase("Lowr", "fairground Mono");
  AddKjv();
  StartShown();
  QStringList faces = Items(In<QComboBox>(*Windows.FormBibleOptions, "ComboBoxFont"));
  EXPECT_EQ(Items(Control<QComboBox>("FontName")), faces);
  EXPECT_EQ(faces.count("Liberation Mono"), 1) << faces.join(", ").toStdString();
  // Qt marks families of the same name by adding the foundry in brackets, as in "Liberation Mono
  // [Twin]". Such names must not reach the lists.
  EXPECT_EQ(faces.filter(" [").size(), 0) << faces.join(", ").toStdString();
  // Together with the next check this requires an order that ignores case: by character code the
  // lower-case "f" would come after "L".
  EXPECT_LT(faces.indexOf("DejaVu Serif"), faces.indexOf("fairground Mono"));
  EXPECT_LT(faces.indexOf("fairground Mono"), faces.indexOf("Liberation Mono"));
  OpenOptions([](QDialog& form) {
    ChoosePrivateFont(form, "Liberation Mono", "14");
    PressOK(form);
  });
  EXPECT_EQ(CurrentBibleRecord().FontName, "Liberation Mono");
  EXPECT_EQ(PageFont().first, "Liberation Mono");
}

// The box widths are part of the expectation because they change with the language along with the
// texts.
struct TLanguageCase {
  bool Russian;
  int FontBoxWidth;
  int TitlesBoxWidth;
  std::vector<QString> Texts;  // caption, the boxes, labels, Cancel, OK
};

class BibleOptionsLanguageTest : public BibleOptionsTest,
                                 public ::testing::WithParamInterface<TLanguageCase> {};

TEST_P(BibleOptionsLanguageTest, TheDialogSpeaksTheInterfaceLanguage) {
  AddKjv();
  StartShown();
  // Sets the language directly and applies it to all windows, so the form's texts are checked
  // without opening it.
  LangRussian = GetParam().Russian;
  Windows.MainForm->ApplyLanguageToAll();
  auto& form = *Windows.FormBibleOptions;
  // The texts are gathered in the order of TLanguageCase::Texts, and a control added here needs
  // its entry at the same place in both cases.
  std::vector<QString> texts{form.windowTitle()};
  for (const char* box : {"CheckBoxFont", "CheckBoxTitles", "CheckBoxRightToLeft"})
    texts.push_back(In<QCheckBox>(form, box).text());
  for (const char* label : {"LabelFont", "LabelSize", "LabelSizeT", "LabelTitles"})
    texts.push_back(In<QLabel>(form, label).text());
  for (const char* button : {"CancelBtn", "OKBtn"})
    texts.push_back(In<QPushButton>(form, button).text());
  EXPECT_EQ(texts, GetParam().Texts);
  EXPECT_EQ(In<QCheckBox>(form, "CheckBoxFont").width(), GetParam().FontBoxWidth);
  EXPECT_EQ(In<QCheckBox>(form, "CheckBoxTitles").width(), GetParam().TitlesBoxWidth);
}

// The spaces at the start of the caption and the end of a label are compared too.
const TLanguageCase kEnglish{
    false,
    106,
    112,
    {" Bible options", "Private font  ", "National titles", "Right-to-left language",
     "Font :", "Size :", "Size :", "Language :", "Cancel", "OK"}};
const TLanguageCase kRussian{true,
                             132,
                             126,
                             {" Настройки", "Особый шрифт  ", "Названия книг ", "С права на лево",
                              "Шрифт :", "Размер :", "Размер :", "Язык :", "Отмена", "OK"}};

INSTANTIATE_TEST_SUITE_P(BothLanguages, BibleOptionsLanguageTest,
                         ::testing::Values(kEnglish, kRussian));

// An empty Value means that the text must be refused.
struct TIntegerCase {
  const char* Text;
  std::optional<int32_t> Value;
};

class StrToIntTest : public ::testing::TestWithParam<TIntegerCase> {};

TEST_P(StrToIntTest, ReadsAWholeNumberOrSaysWhyNot) {
  const TIntegerCase& c = GetParam();
  if (c.Value) {
    EXPECT_EQ(StrToInt(c.Text), *c.Value);
  } else {
    // Written out instead of using EXPECT_THROW because the message is checked as well, and it
    // must quote the text unchanged.
    try {
      StrToInt(c.Text);
      ADD_FAILURE() << '"' << c.Text << "\" was read";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(c.Text) + "' is not a valid integer value");
    }
  }
}

// Leading spaces are accepted but trailing ones are not. "$" introduces hexadecimal, so $1F is 16
// + 15 = 31. The last text is all digits but too large for int32_t, and it gets the same message
// as a text that is no number.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest,
                         ::testing::Values(TIntegerCase{"15", 15}, TIntegerCase{"  15", 15},
                                           TIntegerCase{"-3", -3}, TIntegerCase{"$1F", 31},
                                           TIntegerCase{"15 ", std::nullopt},
                                           TIntegerCase{"", std::nullopt},
                                           TIntegerCase{"14pt", std::nullopt},
                                           TIntegerCase{"99999999999", std::nullopt}));

}  // namespace
}  // namespace solvane::test
