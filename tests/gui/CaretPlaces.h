#pragma once
// Where a position of a page's rich edit shows, for clicking on it, and the
// selection as a pair, for comparing.

#include <QPoint>
#include <QTextCursor>
#include <utility>

#include "platform/RichEditBase.h"

namespace solvane::test {

// The caret's place in front of `position`, in the viewport's pixels.
inline QPoint PointAt(const TRichEditBase& edit, int position) {
  QTextCursor cursor(edit.document());
  cursor.setPosition(position);
  return edit.cursorRect(cursor).center();
}

inline std::pair<int, int> SelectionOf(const TRichEditBase& edit) {
  int start = 0, end = 0;
  edit.GetSel(start, end);
  return {start, end};
}

}  // namespace solvane::test
