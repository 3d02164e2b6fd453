#pragma once
// Where a position of a page's rich edit shows, for clicking on it, and the
// selection and the marks drawn over the page as pairs, for comparing.

#include <QPoint>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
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

// Where the line of `position` begins.
inline int LineStart(const TRichEditBase& edit, int position) {
  QTextBlock block = edit.document()->findBlock(position);
  QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  return block.position() + (line.isValid() ? line.textStart() : 0);
}

// The text the marks over the page cover, from the first position of the
// first to the last of the last, the paragraph break that ends it (marked
// so that the wash reaches the line's end) left out; {-1, -1} for none. A
// mark without a selection covers the line it stands in.
inline std::pair<int, int> MarkedText(const TRichEditBase& edit) {
  QList<QTextEdit::ExtraSelection> marks = edit.extraSelections();
  if (marks.isEmpty()) return {-1, -1};
  int start = edit.document()->characterCount(), end = 0;
  for (const QTextEdit::ExtraSelection& mark : marks) {
    const QTextCursor& cursor = mark.cursor;
    start = std::min(start, cursor.hasSelection() ? cursor.selectionStart()
                                                  : LineStart(edit, cursor.position()));
    end = std::max(end, cursor.selectionEnd());
  }
  if (end > start && edit.document()->characterAt(end - 1) == QChar::ParagraphSeparator) --end;
  return {start, end};
}

}  // namespace solvane::test
