#pragma once
// What the forms do for each of their controls: place it by hand, as
// designed, and give it the text of the interface language.

#include <QRect>
#include <QString>
#include <string_view>

#include "library/Language.h"
#include "platform/QtText.h"

namespace solvane {

template <typename Widget>
Widget* Placed(Widget* widget, const char* name, QRect geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

inline QString Pick(std::string_view english, std::string_view russian) {
  return ToQString(PickLang(english, russian));
}

}  // namespace solvane
