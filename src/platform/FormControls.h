#pragma once
// What the forms do for each of their controls: place it by hand, as
// designed, and give it the text of the interface language.

#include <QRect>
#include <QString>
#include <string_view>

#include "library/Language.h"
#include "platform/QtText.h"

class QAbstractButton;
class QWidget;

namespace solvane {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

template <typename Widget>
Widget* Placed(Widget* widget, const char* name, QRect geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

inline QString Pick(std::string_view english, std::string_view russian) {
  return ToQString(PickLang(english, russian));
}

void Caption(QAbstractButton* button, std::string_view english, std::string_view russian);

// What a screen reader announces for a control that shows no text of its
// own, such as an edit field, a list or a spin button; a combo box's list
// and edit field are announced by the same name.
void AccessibleName(QWidget* control, std::string_view english, std::string_view russian);

// An icon-only control is announced by its hint.
void Hint(QWidget* control, std::string_view english, std::string_view russian);

}  // namespace solvane
