#pragma once
// The lines of a document as its view shows them: a paragraph wrapped over
// three lines counts three, so the notes' line number is the line the user
// sees the caret on. A paragraph
// the view has not laid out yet counts one.

#include <QTextDocument>

namespace solvane {

struct TDisplayLine {
  int Number;  // from 0
  int Start;   // the position of its first character
};

// The line that holds `position`. The document is laid out up to that
// paragraph first, as showing the caret there does.
TDisplayLine DisplayLineOf(const QTextDocument& document, int position);

}  // namespace solvane
