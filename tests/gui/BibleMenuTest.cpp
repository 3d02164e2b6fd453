// The Bible menu: every module once, in "More" levels when the screen is
// short, the check mark on the current module.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

#include "WindowTest.h"
#include "library/Shelf.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

class TBibleMenuTest : public TWindowTest {
 protected:
  // Modules named so that the shelf keeps the order of their numbers.
  void AddModules(int count) {
    for (int i = 1; i <= count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "M%03d", i);
      AddModule(std::string(name) + ".txt", name, std::string("A") + name);
    }
  }

  int PerLevel(TMainForm& form) {
    int screen = QGuiApplication::primaryScreen()->geometry().height();
    return screen / (form.menuBar()->sizeHint().height() + 3);
  }

  // The menu as text: a level per line, "More" or the module names; the
  // items after Go to Reference are the study commands.
  static QStringList Levels(QMenu* menu) {
    QStringList levels;
    while (menu) {
      QStringList items;
      QMenu* next = nullptr;
      for (QAction* item : menu->actions()) {
        if (item->objectName() == "miBookmark") break;
        items << item->text();
        if (item->menu() && item->menu()->objectName() == "miMore") next = item->menu();
      }
      levels << items.join(' ');
      menu = next;
    }
    return levels;
  }

  static QString Names(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i) names << QString::asprintf("M%03d", i);
    return names.join(' ');
  }

  QList<QAction*> CheckedItems(QMenu* menu) {
    QList<QAction*> checked;
    for (QAction* item : menu->actions()) {
      if (item->isChecked()) checked << item;
      if (item->menu()) checked << CheckedItems(item->menu());
    }
    return checked;
  }
};

TEST_F(TBibleMenuTest, ALongShelfContinuesInMoreSubmenus) {
  // Enough modules for two full levels and a short third one.
  AddModules(80);
  TMainForm& form = Start();
  int p = PerLevel(form);
  ASSERT_LT(2 * (p + 1), 80) << "the offscreen screen is expected to be short";
  ASSERT_GE(3 * (p + 1), 80);
  // The top level ends with a separator and Go to Reference.
  QStringList expected{"More " + Names(1, p + 1) + "  &Go to Reference...\tCtrl+L ",
                       "More " + Names(p + 2, 2 * p + 2), Names(2 * p + 3, 80)};
  EXPECT_EQ(Levels(&Control<QMenu>("miBibles")), expected);
}

TEST_F(TBibleMenuTest, ItemsShowTheAbbreviationAndCarryTheShelfIndex) {
  AddModules(2);
  AddModule("x.txt", "Zed & Co");
  Start();
  QList<QAction*> items = Control<QMenu>("miBibles").actions();
  // With a separator and Go to Reference, a separator and the study commands.
  ASSERT_EQ(items.size(), 9);
  EXPECT_EQ(items[4]->objectName(), "miGoto");
  EXPECT_EQ(items[6]->objectName(), "miBookmark");
  EXPECT_EQ(items[7]->objectName(), "miHighlight");
  EXPECT_EQ(items[8]->objectName(), "miNote");
  EXPECT_EQ(items[0]->statusTip(), "AM001");
  EXPECT_EQ(items[2]->text(), "Zed && Co");
  EXPECT_TRUE(items[2]->statusTip().isEmpty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->data().toInt(), i);
  EXPECT_EQ(CheckedItems(&Control<QMenu>("miBibles")), QList<QAction*>{items[0]});
}

TEST_F(TBibleMenuTest, ChoosingAModuleInASubmenuMovesTheCheckMarkThere) {
  AddModules(80);
  home.Write("tools.ini", "[Application]\r\nFileName=M002.txt\r\n");
  Start();
  QMenu* top = &Control<QMenu>("miBibles");
  QMenu* last = top->actions().at(0)->menu()->actions().at(0)->menu();
  QAction* chosen = last->actions().back();
  EXPECT_EQ(CheckedItems(top).size(), 1);
  chosen->trigger();
  EXPECT_EQ(CheckedItems(top), QList<QAction*>{chosen});
  EXPECT_EQ(CurrentBibleRecord().FileName, "M080.txt");
  EXPECT_TRUE(CurrentBibleRecord().Loaded);
}

TEST_F(TBibleMenuTest, TheChosenModuleIsShownWithItsOwnBooks) {
  AddModule("m001.txt", "M001");
  home.WriteModule("m002.txt", "#name\tM002\r\n#copyright\tmine\r\n40\t1\t1\tThe book\r\n");
  Start();
  Control<QMenu>("miBibles").actions().at(1)->trigger();
  EXPECT_EQ(Windows.MainForm->windowTitle(), "Matthew 1 - M002 - The Solvane Zedaz Idazo");
  EXPECT_EQ(Control<QLabel>("StatusPanel3").text(), " mine");
  EXPECT_TRUE(Control<QRadioButton>("RadioButtonNT").isChecked());
  EXPECT_FALSE(Control<QRadioButton>("RadioButtonOT").isEnabled());
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").item(0)->text(), "Matthew");
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Text(), " 1 The book");
}

// The window shows the module chosen, empty, not the text of the one before.
TEST_F(TBibleMenuTest, AModuleWhoseFileIsGoneIsReportedAndStaysChosen) {
  AddModules(2);
  Start();
  std::filesystem::remove(home.ModulePath("M002.txt"));
  Control<QMenu>("miBibles").actions().at(1)->trigger();
  EXPECT_EQ(CurrentBibleRecord().FileName, "M002.txt");
  ASSERT_EQ(dialogs->Messages.size(), 1);
  EXPECT_EQ(dialogs->Messages[0].toStdString(),
            "cannot read module file: " + home.ModulePath("M002.txt"));
  EXPECT_EQ(Windows.MainForm->windowTitle(), "M002 - The Solvane Zedaz Idazo");
  EXPECT_EQ(Control<QListWidget>("ListBoxBook").count(), 0);
  EXPECT_EQ(Control<QListWidget>("ListBoxCh").count(), 0);
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Text(), "");
}

}  // namespace
}  // namespace solvane::test
