/*
 * Makes the button a child of the given bar and appends it there, so the bar owns it and the
 * returned pointer is only for further set-up.
 */
#include "app/ToolBarButton.h"

#include <QToolBar>
#include <QToolButton>

#include "platform/ThemedIcon.h"

namespace solvane {

namespace {

constexpr QSize kToolButtonSize(24, 23);

}  // namespace

QToolButton* NewToolButton(QToolBar* bar, const char* name, const char* icon, bool checkable) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFixedSize(kToolButtonSize);
  if (icon) button->setIcon(ThemedIcon(icon));
  button->setCheckable(checkable);
  bar->addWidget(button);
  return button;
}

}  // namespace solvane
