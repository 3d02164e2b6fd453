// The search dialog: when its Search button may be pressed, Escape, and the
// choices that outlive a change of language.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WindowTest.h"
#include "platform/RadioGroup.h"
#include "search/SearchForm.h"

namespace solvane::test {
namespace {

// Types each character as a key press, Cyrillic ones too.
void Type(QWidget* widget, const QString& text) {
  // Each character goes out as its own key click with an unknown key code; only the text of the
  // event carries it, so a letter with no key on the test's keyboard can still be typed.
  for (QChar character : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), {});
}

class SearchFormTest : public TWindowTest {
 protected:
  // Each call starts the window, so a test calls this once and keeps the reference.
  TSearchForm& Form() {
    Start();
    return *Windows.SearchForm;
  }
};

TEST_F(SearchFormTest, SearchNeedsMoreThanTwoBytesBesideTheBlanks) {
  TSearchForm& form = Form();
  EXPECT_FALSE(form.OKButton->isEnabled());
  // Blanks count only between other characters: " a b " leaves "a b", three bytes, and enables the
  // button, while "  ab \t" leaves two bytes and does not.
  const struct {
    const char* Typed;
    bool Enabled;
  } cases[] = {{"ab", false},
               {"abc", true},
               {"  ab \t", false},
               {" a b ", true},
               // Two letters of Cyrillic are four bytes of UTF-8, the system's code page.
               {"\u0431\u044b", true},
               {"\u0431", false}};
  for (const auto& row : cases) {
    // The edit is emptied so that a row is judged by its own text and not added to the row before.
    form.Edit->clear();
    Type(form.Edit, QString::fromUtf8(row.Typed));
    EXPECT_EQ(form.OKButton->isEnabled(), row.Enabled) << row.Typed;
  }
}

TEST_F(SearchFormTest, EscapeClosesWithoutSearchingAndKeepsTheQuery) {
  TSearchForm& form = Form();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClicks(form.Edit, "beginning");
  // The key goes to the edit, so Escape has to reach the dialog from the control that holds the
  // typing.
  QTest::keyClick(form.Edit, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(form.Edit->text(), "beginning");
  EXPECT_TRUE(form.OKButton->isEnabled());
}

TEST_F(SearchFormTest, EnterPressesSearchOnlyWhenItIsEnabled) {
  TSearchForm& form = Form();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClicks(form.Edit, "ab");
  // "ab" is two bytes, one short, so Return must leave the dialog open; the "c" typed next makes
  // three and the same key accepts.
  QTest::keyClick(form.Edit, Qt::Key_Return);
  EXPECT_TRUE(form.isVisible());
  QTest::keyClicks(form.Edit, "c");
  QTest::keyClick(form.Edit, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(SearchFormTest, ALanguageChangeRenamesTheItemsAndKeepsTheChoices) {
  TSearchForm& form = Form();
  EXPECT_EQ(form.RadioGroupType->ItemIndex(), 1);
  EXPECT_EQ(form.RadioGroupRange->ItemIndex(), 0);
  // The button at position 3 among the children is also item 3 of the group, which ItemIndex
  // confirms after the language change.
  form.RadioGroupRange->findChildren<QRadioButton*>().at(3)->click();
  form.CheckBoxWhole->click();
  Control<QAction>("miRussian").trigger();
  EXPECT_EQ(form.windowTitle(), " Поиск по Библии");
  EXPECT_EQ(form.RadioGroupRange->ItemIndex(), 3);
  EXPECT_EQ(form.RadioGroupRange->findChildren<QRadioButton*>().at(3)->text(), "&Евангелия");
  EXPECT_EQ(form.RadioGroupType->title(), " Тип поиска ");
  EXPECT_EQ(form.OKButton->text(), "Искать");
  EXPECT_TRUE(form.CheckBoxWhole->isChecked());
  // Going back to English shows that the texts are replaced in both directions while the chosen
  // index stays at 3.
  Control<QAction>("miEnglish").trigger();
  EXPECT_EQ(form.RadioGroupRange->findChildren<QRadioButton*>().at(3)->text(), "&Gospels");
  EXPECT_EQ(form.RadioGroupRange->ItemIndex(), 3);
}

}  // namespace
}  // namespace solvane::test
