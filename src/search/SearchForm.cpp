/*
 * Builds a fixed-size dialog in code and turns its controls into a TSearchOptions. The constructor
 * places the controls, then FormCreate disables the search button and has ApplyLanguage fill in
 * the texts. From then on each edit of the query passes through EditChange, which decides whether
 * the button can be pressed. Options reads the controls afresh at each call and keeps no copy,
 * while the query itself is read straight from Edit.
 */
#include "search/SearchForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "library/ActiveVerse.h"
#include "library/CodePage.h"
#include "library/Language.h"
#include "library/TextHelpers.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "platform/RadioGroup.h"

namespace solvane {

namespace {

struct TTextPair {
  const char* English;
  const char* Russian;
};

// Options casts the chosen row to TSearchKind, so the rows must stay in the order of its values.
constexpr TTextPair kTypeTexts[] = {
    {"&Any word", "&Любое слово"}, {"&Every word", "&Каждое слово"}, {"&Phrase", "&Фраза"}};

// The row number itself becomes TSearchOptions::Range: Gospels, the fourth row, gives 3.
// Reordering the rows changes what a choice searches.
constexpr TTextPair kRangeTexts[] = {
    {"Entire &Bible", "Вся &Библия"},   {"&Old Testament", "&Ветхий Завет"},
    {"&New Testament", "&Новый Завет"}, {"&Gospels", "&Евангелия"},
    {"Epist&les", "&Послания"},         {"Cu&rrent book", "&Открытая книга"}};

template <size_t N>
QStringList Texts(const TTextPair (&pairs)[N]) {
  QStringList texts;
  for (const TTextPair& pair : pairs) texts.append(Pick(pair.English, pair.Russian));
  return texts;
}

}  // namespace

// 336 pixels wide: the texts of both languages must fit in the fonts of
// this desktop.
TSearchForm::TSearchForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SearchForm");
  setFixedSize(336, 250);
  Edit = Placed(new QLineEdit(this), "Edit", {8, 8, 320, 24});
  RadioGroupType =
      Placed(new TRadioGroup(std::size(kTypeTexts), this), "RadioGroupType", {8, 41, 152, 89});
  RadioGroupType->SetItemIndex(1);
  GroupBoxOption = Placed(new QGroupBox(this), "GroupBoxOption", {8, 137, 152, 65});
  // The boxes are children of the group, so their positions count from its corner, not the
  // dialog's.
  CheckBoxWhole = Placed(new QCheckBox(GroupBoxOption), "CheckBoxWhole", {8, 20, 140, 19});
  CheckBoxCase = Placed(new QCheckBox(GroupBoxOption), "CheckBoxCase", {8, 41, 140, 19});
  RadioGroupRange =
      Placed(new TRadioGroup(std::size(kRangeTexts), this), "RadioGroupRange", {168, 41, 160, 161});
  RadioGroupRange->SetItemIndex(0);
  OKButton = Placed(new QPushButton(this), "OKButton", {127, 214, 82, 27});
  OKButton->setDefault(true);
  // Escape closes the dialog as Cancel, which QDialog does of itself.
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(Edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
  // This comes last because ApplyLanguage writes to the controls made above.
  FormCreate();
}

void TSearchForm::FormCreate() {
  // textChanged comes only with a change, so the empty edit's state has to be set here.
  OKButton->setEnabled(false);
  ApplyLanguage();
}

// A query needs more than two bytes of the system's code page once the
// blanks around it are gone.
void TSearchForm::EditChange() {
  std::string query = WideToSystem(ToUtf16View(Edit->text()));
  // The count is of bytes, not letters: "ab" gives 2 and leaves the button disabled, while two
  // Cyrillic letters in UTF-8 give 4 and enable it.
  OKButton->setEnabled(TrimBlanks(query).size() > 2);
}

TSearchOptions TSearchForm::Options() const {
  TSearchOptions options;
  options.Kind = static_cast<TSearchKind>(RadioGroupType->ItemIndex());
  options.Range = RadioGroupRange->ItemIndex();
  options.CaseSensitive = CheckBoxCase->isChecked();
  options.WholeWords = CheckBoxWhole->isChecked();
  // Filled in whatever the range, with the book open at the time of the call.
  options.CurrentBook = ActiveVerse.Book;
  return options;
}

void TSearchForm::ApplyLanguage() {
  setWindowTitle(Pick(" Bible Search", " Поиск по Библии"));
  RadioGroupType->setTitle(Pick("Search Type ", " Тип поиска "));
  RadioGroupRange->setTitle(Pick("Range ", " Область поиска "));
  GroupBoxOption->setTitle(Pick("Options ", " Параметры "));
  RadioGroupType->SetItems(Texts(kTypeTexts));
  RadioGroupRange->SetItems(Texts(kRangeTexts));
  CheckBoxWhole->setText(Pick("&Whole words", "&Слово целиком"));
  CheckBoxCase->setText(Pick("&Case sensitive", "&Регистр"));
  OKButton->setText(Pick("Search", "Искать"));
  AccessibleName(Edit, "Words to search for", "Искомые слова");
}

}  // namespace solvane
