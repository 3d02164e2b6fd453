/*
 * Builds the buttons once, with ids counted from 0, and later finds them by id to choose or name
 * them.
 */
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace solvane {

TRadioGroup::TRadioGroup(int count, QWidget* parent) : QGroupBox(parent), buttons_(this) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 2, 4, 4);
  layout->setSpacing(0);
  for (int index = 0; index < count; ++index) {
    auto* button = new QRadioButton(this);
    buttons_.addButton(button, index);
    layout->addWidget(button);
  }
}

void TRadioGroup::SetItemIndex(int index) {
  // An index without a button, such as -1, leaves the choice unchanged.
  if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

void TRadioGroup::SetItems(const QStringList& items) {
  // Surplus texts are ignored; buttons past the last text keep theirs.
  for (int index = 0; index < items.size(); ++index)
    if (QAbstractButton* button = buttons_.button(index)) button->setText(items[index]);
}

}  // namespace solvane
