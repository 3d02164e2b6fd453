/*
 * Lets the user tick the modules that take part in a comparison. The constructor adds one row per
 * shelf module, so a row number is also a shelf index, and the copying in both directions relies
 * on that. Showing the dialog copies the modules' Compare flags into the check boxes. OK copies
 * the boxes back and then accepts, while Cancel leaves the flags as they were.
 */
#include "compare/CompareForm.h"

#include <QListWidget>
#include <QPushButton>

#include "library/Shelf.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"

namespace solvane {

// 336 pixels wide, so that the full names of real translations fit this
// desktop's fonts.
TCompareForm::TCompareForm(QWidget* parent) : QDialog(parent) {
  setObjectName("CompareForm");
  setFixedSize(336, 218);
  CheckListBox = new QListWidget(this);
  CheckListBox->setObjectName("CheckListBox");
  CheckListBox->setGeometry(8, 8, 321, 165);
  OKBtn = new QPushButton(this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setGeometry(88, 184, 74, 25);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(175, 184, 75, 25);
  // The flags are stored before accept(), so a handler of the dialog's accepted signal already
  // sees the new choice.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

// The shelf does not change while the program runs: the list is filled once.
void TCompareForm::FormCreate() {
  for (int index = 0; index < Shelf->Count(); ++index) {
    auto* item = new QListWidgetItem(ToQString(Shelf->Get(index).Name), CheckListBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    // An item without a check state is drawn without a box; the real state comes from FormShow.
    item->setCheckState(Qt::Unchecked);
  }
  ApplyLanguage();
}

void TCompareForm::showEvent(QShowEvent* event) {
  // Ticks abandoned with Cancel are overwritten here at the next showing.
  FormShow();
  QDialog::showEvent(event);
}

void TCompareForm::FormShow() {
  for (int index = 0; index < CheckListBox->count(); ++index)
    CheckListBox->item(index)->setCheckState(Shelf->Get(index).Compare ? Qt::Checked
                                                                       : Qt::Unchecked);
}

void TCompareForm::OKBtnClick() {
  for (int index = 0; index < CheckListBox->count(); ++index)
    Shelf->Get(index).Compare = CheckListBox->item(index)->checkState() == Qt::Checked;
}

void TCompareForm::ApplyLanguage() {
  setWindowTitle(Pick(" Compare Options", " Сравнение"));
  OKBtn->setText(Pick("OK", "OK"));
  CancelBtn->setText(Pick("Cancel", "Отмена"));
  AccessibleName(CheckListBox, "Translations to compare", "Переводы для сравнения");
}

}  // namespace solvane
