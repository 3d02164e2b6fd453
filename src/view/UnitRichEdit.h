#pragma once
// The rich edit of the four pages. In link mode a click on a reference
// reports the reference's text.

#include <QString>

#include "platform/RichEditBase.h"

namespace solvane {

class TSuperRichEdit : public TRichEditBase {
  Q_OBJECT

 public:
  using TRichEditBase::TRichEditBase;

  bool LinkMode = false;
  QString LinkText;
};

}  // namespace solvane
