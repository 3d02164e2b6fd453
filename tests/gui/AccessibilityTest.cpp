// What a screen reader announces for the controls of the main window and
// its dialogs, in either language.

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "options/BibleOptionsForm.h"

namespace solvane::test {
namespace {

// Asks Qt's accessibility layer what it would announce for a control, and treats a control without
// an interface as having no name. One test walks the whole widget tree under the main window and
// collects the controls that have focus but no name; the other looks closely at a single combo
// box. Both run once per language, and the switch to Russian comes after the window is built, so
// the names have to follow it.
QString AnnouncedName(QObject* control) {
  QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(control);
  return announced ? announced->text(QAccessible::Name) : QString();
}

// Every control the keyboard can reach, shown now or not, by its path of
// object or class names.
std::vector<std::string> NamelessControls(QWidget* root) {
  std::vector<std::string> nameless;
  for (QWidget* control : root->findChildren<QWidget*>()) {
    // A name made of blanks alone counts as no name.
    if (control->focusPolicy() == Qt::NoFocus || !AnnouncedName(control).trimmed().isEmpty())
      continue;
    std::string path;
    // The walk goes from the control up to the root, so each step is put in front. An unnamed
    // QLineEdit in PanelLeft directly under the root gives "/PanelLeft/QLineEdit".
    for (QObject* step = control; step && step != root; step = step->parent())
      path = "/" +
             (step->objectName().isEmpty() ? std::string(step->metaObject()->className())
                                           : step->objectName().toStdString()) +
             path;
    nameless.push_back(path);
  }
  return nameless;
}

class AccessibilityTest : public TWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AccessibilityTest, EveryControlTheKeyboardReachesHasAName) {
  AddModule("kjv.txt", "King James", "KJV");
  TMainForm& form = Start();
  // The parameter is true for Russian.
  if (GetParam()) form.miRussianClick();
  // The dialogs are the window's children.
  EXPECT_EQ(NamelessControls(&form), std::vector<std::string>{});
}

TEST_P(AccessibilityTest, AComboBoxIsAnnouncedByItsPurposeWithItsChoiceAsValue) {
  TMainForm& form = Start();
  if (GetParam()) form.miRussianClick();
  auto& box = *Windows.FormBibleOptions->findChild<QComboBox*>("ComboBoxFont");
  ASSERT_GT(box.count(), 0);
  box.setCurrentIndex(0);
  QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(&box);
  EXPECT_EQ(announced->text(QAccessible::Name), GetParam() ? "Название шрифта" : "Font name");
  EXPECT_EQ(announced->text(QAccessible::Value), box.currentText());
  EXPECT_EQ(announced->role(), QAccessible::ComboBox);
  ASSERT_EQ(announced->childCount(), 1);
  // The only child has to be the list of choices. The cast gives both sides the same pointer type
  // for the comparison.
  EXPECT_EQ(announced->child(0)->object(), static_cast<QObject*>(box.view()));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibilityTest, ::testing::Values(false, true),
                         [](const auto& language) {
                           return std::string(language.param ? "Russian" : "English");
                         });

}  // namespace
}  // namespace solvane::test
