// The Compare command from the tool bar and the Compare tab: the choice of
// modules, their loading with the label showing, and the page they give.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "compare/CompareForm.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Notes where the label is each time it shows.
class TShowWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ShownOn << static_cast<QWidget*>(watched)->parentWidget();
    return false;
  }
  QList<QWidget*> ShownOn;
};

class CompareTest : public TWindowTest {
 protected:
  // Three modules in this shelf order; Beta lacks Genesis, Gamma writes its
  // numbers with leading zeros.
  TMainForm& StartShown(const std::string& unitsIni = "") {
    home.WriteModule("a.txt", "#name\tAlpha\r\n1\t1\t1\tAlpha one\r\n1\t1\t2\tAlpha two\r\n");
    home.WriteModule("b.txt", "#name\tBeta\r\n40\t1\t1\tBeta Matthew\r\n");
    home.WriteModule("c.txt", "#name\tGamma\r\n1\t01\t01\tGamma one\r\n1\t1\t002\tGamma two\r\n");
    home.WriteUnitsIni(unitsIni);
    home.Write("tools.ini", "[Application]\r\nFileName=A.txt\r\n");
    return TWindowTest::StartShown();
  }

  // The tool button, then the check marks set and the dialog closed with
  // the button named.
  void Compare(const std::vector<bool>& marks, const char* button = "OKBtn") {
    dialogs->OnModal = [=](QDialog& form) {
      auto* list = form.findChild<QListWidget*>("CheckListBox");
      for (size_t row = 0; row < marks.size(); ++row)
        list->item(static_cast<int>(row))->setCheckState(marks[row] ? Qt::Checked : Qt::Unchecked);
      auto* close = form.findChild<QPushButton*>(button);
      QTest::mouseClick(close, Qt::LeftButton);
    };
    dialogs->ModalResults = {std::string(button) == "OKBtn" ? QDialog::Accepted
                                                            : QDialog::Rejected};
    QTest::mouseClick(&Control<QToolButton>("ToolButtonCompare"), Qt::LeftButton);
  }

  // Paragraph breaks as "|", to read them in a failure.
  QString Page() { return Control<TSuperRichEdit>("RichEditCompare").Text().replace("\r", "|"); }
  int CurrentPage() { return Control<QTabWidget>("PageControl").currentIndex(); }
};

// With no module marked the page is as built, and a line below its heading
// says why, with a link that opens the Compare options.
TEST_F(CompareTest, WithNoModuleMarkedAHintLinksToTheOptions) {
  StartShown();
  QTest::mouseClick(&Control<QTabBar>("qt_tabwidget_tabbar"), Qt::LeftButton, {},
                    Control<QTabBar>("qt_tabwidget_tabbar").tabRect(kComparePage).center());
  ASSERT_EQ(CurrentPage(), kComparePage);
  auto& hint = Control<QLabel>("CompareHint");
  EXPECT_TRUE(hint.isVisible());
  EXPECT_EQ(Page(), "Genesis 1:1|");
  EXPECT_TRUE(hint.text().startsWith("No translation is marked for comparison."));
  EXPECT_GT(hint.y(), 0) << "below the heading";
  bool opened = false;
  dialogs->OnModal = [&opened](QDialog& form) {
    opened = form.objectName() == "CompareForm";
    auto* list = form.findChild<QListWidget*>("CheckListBox");
    list->item(0)->setCheckState(Qt::Checked);
    QTest::mouseClick(form.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  };
  dialogs->ModalResults = {QDialog::Accepted};
  // The link is the end of the line.
  QTest::mouseClick(&hint, Qt::LeftButton, {}, QPoint(hint.width() - 4, hint.height() / 2));
  EXPECT_TRUE(opened);
  EXPECT_FALSE(hint.isVisible());
  EXPECT_EQ(Page(), "Genesis 1:1||Alpha|Alpha one|");
  Control<QAction>("miRussian").trigger();
  EXPECT_TRUE(hint.text().startsWith("Для сравнения не отмечен ни один перевод."));
}

TEST_F(CompareTest, TheMarkedModulesShowTheVerseAndAMissingOneThePlaceholder) {
  StartShown();
  Compare({true, true, true});
  EXPECT_EQ(CurrentPage(), kComparePage);
  EXPECT_EQ(Page(), "Genesis 1:1||Alpha|Alpha one||Beta|--||Gamma|Gamma one|");
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(Shelf->Get(index).Compare) << index;
  // The marks are shown again the next time.
  dialogs->OnModal = [](QDialog& form) {
    auto* list = form.findChild<QListWidget*>("CheckListBox");
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->text(), "Beta");
  };
  QTest::mouseClick(&Control<QToolButton>("ToolButtonCompare"), Qt::LeftButton);
}

TEST_F(CompareTest, CancelKeepsThePageAndOkWithoutMarksShowsTheHeadingAlone) {
  StartShown("[A.txt]\r\nCompare=1\r\n");
  Compare({true, false, false});
  ASSERT_EQ(Page(), "Genesis 1:1||Alpha|Alpha one|");
  Compare({false, true, true}, "CancelBtn");
  EXPECT_EQ(Page(), "Genesis 1:1||Alpha|Alpha one|");
  EXPECT_FALSE(Shelf->Get(1).Compare);
  Compare({false, false, false});
  EXPECT_EQ(Page(), "Genesis 1:1|");
}

TEST_F(CompareTest, TheCompareTabRebuildsThePageForTheVerseClicked) {
  StartShown("[B.txt]\r\nCompare=1\r\n[C.txt]\r\nCompare=1\r\n");
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  QTest::mouseClick(bible.viewport(), Qt::LeftButton, {}, PointAt(bible, bible.LineIndex(1) + 4));
  ASSERT_EQ(ActiveVerse.Verse, 2);
  auto& tabs = Control<QTabWidget>("PageControl");
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {},
                    tabs.tabBar()->tabRect(kComparePage).center());
  EXPECT_EQ(Page(), "Genesis 1:2||Beta|--||Gamma|Gamma two|");
  EXPECT_TRUE(dialogs->ModalForms.isEmpty());
}

TEST_F(CompareTest, TheCompareTabShowsTheVerseTheKeyboardReached) {
  StartShown("[C.txt]\r\nCompare=1\r\n");
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  bible.setFocus();
  QTest::keyClick(&bible, Qt::Key_Down);
  ASSERT_EQ(ActiveVerse.Verse, 2);
  auto& tabs = Control<QTabWidget>("PageControl");
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {},
                    tabs.tabBar()->tabRect(kComparePage).center());
  EXPECT_EQ(Page(), "Genesis 1:2||Gamma|Gamma two|");
}

TEST_F(CompareTest, TheLabelShowsOverThePageWhileModulesLoad) {
  StartShown("[B.txt]\r\nCompare=1\r\n");
  auto& label = Control<QLabel>("StaticTextLoading");
  TShowWatcher watcher;
  label.installEventFilter(&watcher);
  ASSERT_FALSE(Shelf->Get(1).Loaded);
  Compare({false, true, false});
  EXPECT_EQ(watcher.ShownOn, QList<QWidget*>{&Control<TSuperRichEdit>("RichEditCompare")});
  EXPECT_TRUE(Shelf->Get(1).Loaded);
  EXPECT_FALSE(label.isVisible());
  EXPECT_EQ(label.text(), "Loading...");
  // Loaded modules load no more: the label stays hidden.
  Compare({false, true, false});
  EXPECT_EQ(watcher.ShownOn.size(), 1);
}

TEST_F(CompareTest, ARightToLeftModuleAlignsEveryEntryRight) {
  StartShown("[A.txt]\r\nRightToLeft=1\r\n");
  Compare({true, true, true});
  QTextDocument* page = Control<TSuperRichEdit>("RichEditCompare").document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
    EXPECT_TRUE(block.blockFormat().alignment() & Qt::AlignRight) << block.text().toStdString();
}

}  // namespace
}  // namespace solvane::test
