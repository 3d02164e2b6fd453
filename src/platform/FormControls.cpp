#include "platform/FormControls.h"

#include <QAbstractButton>

namespace solvane {

void Caption(QAbstractButton* button, std::string_view english, std::string_view russian) {
  button->setText(Pick(english, russian));
}

void Hint(QWidget* control, std::string_view english, std::string_view russian) {
  QString hint = Pick(english, russian);
  control->setToolTip(hint);
  control->setStatusTip(hint);
  control->setAccessibleName(hint);
}

}  // namespace solvane
