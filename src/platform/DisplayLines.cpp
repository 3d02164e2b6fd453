/*
 * Adds up the display lines of the paragraphs before, at least one each, then the line's place in
 * its own: after one paragraph of three lines, the next one's second line is number 4.
 */
#include "platform/DisplayLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace solvane {

TDisplayLine DisplayLineOf(const QTextDocument& document, int position) {
  QTextBlock block = document.findBlock(position);
  if (!block.isValid()) block = document.lastBlock();
  // Called only for its effect of laying out the document this far.
  document.documentLayout()->blockBoundingRect(block);
  int number = 0;
  for (QTextBlock before = document.begin(); before != block; before = before.next())
    number += std::max(before.layout()->lineCount(), 1);
  QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  if (!line.isValid()) return {number, block.position()};
  return {number + line.lineNumber(), block.position() + line.textStart()};
}

}  // namespace solvane
