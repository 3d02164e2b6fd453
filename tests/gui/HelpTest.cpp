// The Help menu's web pages and the About box.

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "WindowTest.h"
#include "app/AboutBox.h"

namespace solvane::test {
namespace {

using THelpTest = TWindowTest;

// The addresses are collected in one list in the order they are asked for. Comparing the whole
// list also catches a page opened twice or not at all.
TEST_F(THelpTest, EachItemOpensItsPageInTheLanguageOfTheInterface) {
  TMainForm& form = Start();
  for (const char* name : {"miSBPage", "miDownloadPage", "miHome"})
    Control<QAction>(name).trigger();
  // Switches the language between two equal rounds. The first and third addresses must change with
  // it, and the download page stays the same.
  form.miRussianClick();
  for (const char* name : {"miSBPage", "miDownloadPage", "miHome"})
    Control<QAction>(name).trigger();
  EXPECT_EQ(
      dialogs->Addresses,
      QStringList({"https://solvane.example.org/", "https://solvane.example.org/zips/",
                   "https://makers.example.org/", "https://solvane.example.org/index.cfm?lang=rus",
                   "https://solvane.example.org/zips/", "https://makers.example.net/"}));
}

TEST_F(THelpTest, TheHintsNameThePagesTheDownloadPageWithoutItsSlash) {
  Start();
  EXPECT_EQ(Control<QAction>("miSBPage").statusTip(), " https://solvane.example.org/");
  // The hint leaves out the final slash that the address opened by the same item has.
  EXPECT_EQ(Control<QAction>("miDownloadPage").statusTip(), " https://solvane.example.org/zips");
  EXPECT_EQ(Control<QAction>("miHome").statusTip(), " https://makers.example.org/");
  EXPECT_EQ(Control<QAction>("miHelpAbout").statusTip(), " Show program information");
}

TEST_F(THelpTest, TheAboutBoxFollowsTheLanguageWhileHidden) {
  TMainForm& form = Start();
  // The language changes before the box has been shown, so its texts must be set while it is
  // hidden.
  form.miRussianClick();
  Control<QAction>("miHelpAbout").trigger();
  // The box is recorded by name here, so the test can go on and read its labels.
  EXPECT_EQ(dialogs->ModalForms, QStringList{"AboutBox"});
  TAboutBox& box = *Windows.AboutBox;
  EXPECT_EQ(box.windowTitle(), " О программе");
  EXPECT_EQ(box.findChild<QLabel*>("LabelVersion")->text(), "Версия 0.07 ( Январь 2007 )");
  // This label keeps its English text in the Russian interface.
  EXPECT_EQ(box.findChild<QLabel*>("Label1")->text(), "The Solvane Zedaz Idazo");
  form.miEnglishClick();
  EXPECT_EQ(box.windowTitle(), " About");
  EXPECT_EQ(box.findChild<QLabel*>("LabelVersion")->text(), "Version 0.07 ( January 2007 )");
}

TEST_F(THelpTest, EnterAndEscapeCloseTheAboutBox) {
  Start();
  TAboutBox& box = *Windows.AboutBox;
  // The same box is shown again for the second key, so closing it must leave it fit to be
  // reopened.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, key);
    EXPECT_FALSE(box.isVisible()) << key;
    // Enter counts as rejected too, so the result does not tell which key closed the box.
    EXPECT_EQ(box.result(), QDialog::Rejected);
  }
}

}  // namespace
}  // namespace solvane::test
