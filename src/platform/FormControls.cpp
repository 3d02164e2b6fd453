/*
 * Puts the text picked for the current interface language on a control. Nothing is remembered, so
 * a switch of language needs these calls again.
 */
#include "platform/FormControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace solvane {

void Caption(QAbstractButton* button, std::string_view english, std::string_view russian) {
  button->setText(Pick(english, russian));
}

void AccessibleName(QWidget* control, std::string_view english, std::string_view russian) {
  QString name = Pick(english, russian);
  control->setAccessibleName(name);
  // The list and the edit field are widgets of their own, so each is given the name as well.
  if (auto* box = qobject_cast<QComboBox*>(control)) {
    box->view()->setAccessibleName(name);
    if (box->lineEdit()) box->lineEdit()->setAccessibleName(name);
  }
}

void Hint(QWidget* control, std::string_view english, std::string_view russian) {
  QString hint = Pick(english, russian);
  control->setToolTip(hint);
  control->setStatusTip(hint);
  AccessibleName(control, english, russian);
}

}  // namespace solvane
