#pragma once
// What the format bar changes in the notes: the selected text, or with
// nothing selected the attributes of text without a format of its own. A
// change to those marks the notes modified without the control's change
// event, so the caller shows the modified state again.

#include <QString>

#include "platform/RichEditBase.h"

namespace solvane {

class TNotesTextAttributes {
 public:
  explicit TNotesTextAttributes(TRichEditBase& notes);

  TCharStyle Style() const;
  void SetStyle(TCharStyle style);
  void SetFace(const QString& face);
  void SetSize(int points);

 private:
  void SetDefaults(const TCharAttributes& defaults);

  TRichEditBase& notes_;
  bool selected_;
};

}  // namespace solvane
