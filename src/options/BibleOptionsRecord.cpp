// The options dialog and the current module: its controls are loaded from
// the module each time the dialog opens and stored into it on OK.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "library/Font.h"
#include "library/Language.h"
#include "library/Shelf.h"
#include "options/BibleOptionsForm.h"
#include "options/IntegerText.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "platform/UpDown.h"

namespace solvane {

namespace {

// The last item equal to `text`; the choice stays as it was when none is.
void SelectLast(QComboBox& list, const QString& text) {
  for (int index = list.count() - 1; index >= 0; --index) {
    if (list.itemText(index) == text) {
      list.setCurrentIndex(index);
      return;
    }
  }
}

// A module without titles of its own is offered those of a Russian
// interface; a shipped file of them is named so.
QString TitlesOffered(const RBible& bible) {
  if (!bible.TitlesLang.empty() || !LangRussian) return ToQString(bible.TitlesLang);
  return QStringLiteral("Russian");
}

void EnableAll(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}

}  // namespace

void TFormBibleOptions::showEvent(QShowEvent* event) {
  RunHandler([this] { FormActivate(); });
  QDialog::showEvent(event);
}

// The font list keeps its earlier choice when the private face is not in
// it; the titles list falls back to its first entry. Only OK stores what
// they offer.
void TFormBibleOptions::FormActivate() {
  const RBible& bible = CurrentBibleRecord();
  ComboBoxTitles->setCurrentIndex(0);
  SelectLast(*ComboBoxFont, ToQString(PrivateFont.Name));
  SelectLast(*ComboBoxTitles, TitlesOffered(bible));
  EditSize->setText(QString::number(PrivateFont.Size));
  EditSizeT->setText(QString::number(bible.TitlesSize));
  CheckBoxFont->setChecked(!bible.DefaultFont);
  CheckBoxTitles->setChecked(!bible.DefaultTitles);
  CheckBoxRightToLeft->setChecked(bible.RightToLeft);
}

void TFormBibleOptions::CheckBoxFontClick() {
  EnableAll({ComboBoxFont, LabelFont, EditSize, UpDown, LabelSize}, CheckBoxFont->isChecked());
}

void TFormBibleOptions::CheckBoxTitlesClick() {
  EnableAll({LabelTitles, ComboBoxTitles, EditSizeT, UpDownT, LabelSizeT},
            CheckBoxTitles->isChecked());
}

// Step by step, so that a size that is not a number leaves stored what came
// before it; a number is taken as far as a page can show it. An unticked group keeps its face,
// sizes and language in the record: they are offered again when it is ticked.
void TFormBibleOptions::OKBtnClick() {
  RBible& bible = CurrentBibleRecord();
  if (CheckBoxFont->isChecked()) {
    bible.FontName = PrivateFont.Name = ToUtf8(ComboBoxFont->currentText());
    bible.FontSize = PrivateFont.Size = FontSizeInRange(StrToInt(ToUtf8(EditSize->text())));
  }
  if (CheckBoxTitles->isChecked()) {
    bible.TitlesLang = ToUtf8(ComboBoxTitles->currentText());
    bible.TitlesSize = FontSizeInRange(StrToInt(ToUtf8(EditSizeT->text())));
  }
  bible.DefaultFont = !CheckBoxFont->isChecked();
  bible.DefaultTitles = !CheckBoxTitles->isChecked();
  bible.RightToLeft = CheckBoxRightToLeft->isChecked();
}

}  // namespace solvane
